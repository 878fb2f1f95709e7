// The unit AI: which skill it picks, whom it picks, where it stops, and the
// facing search.
#include <gtest/gtest.h>

#include <map>

#include "BattleTestWorld.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/UnitAIControler.h"
#include "game/framework/GlobalConst.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

namespace {

// Each test sets one attacker against enemies, usually replaces its skills through
// AIWorld::Skills(), and then calls the AI's Idle(), ChooseAction(), SearchTarget() and AIDo() by
// hand, so game time never steps. ChooseAction() comes before SearchTarget(), because the skill is
// chosen first and the enemy after it. Random choices are seeded, repeated many times and compared
// as counts or shares. A FakeSkill is the short form of a skill row, from which Skills() fills the
// tables that the attacker reads. The facing search is asked of UnitManager directly.
struct FakeSkill {
    int Id;
    wh::ESkillType Type;
    bool General;
};

/// Two armies facing each other; the attacker's skills replaced by `skills`, all ready.
struct AIWorld : BattleTestWorld {
    // The layer given must not be 2, which is the enemy's.
    explicit AIWorld(int attackerLayer = 1) {
        Mine = &Group(attackerLayer);
        Theirs = &Group(2);
        Attacker = Spawn(101, Mine, {0, 0, 0});
        // Both group AIs are made before the targets are set, because the target is stored in the
        // AI; making one afterwards would lose it.
        for (PlayerGroup* g : {Mine, Theirs})
            g->GroupAI = std::make_unique<GroupAIBase>(g);
        Mine->GroupAI->groupTarget = GroupHandle(Theirs);
        Theirs->GroupAI->groupTarget = GroupHandle(Mine);
        Mine->SetAttackTarget(Theirs);
    }
    // Replaces all the attacker's skills, so it can be called at any time after the spawn. The
    // order of the list is kept in the tables, and the choice of skill depends on it.
    void Skills(const std::vector<FakeSkill>& skills) {
        BattleUnitData& d = *Attacker->BattleData;
        d.SkillLevels = {};
        d.SkillDatas = {};
        d.AttackCD = {};
        // Both vectors get their full size before any address is taken. Growing them inside the
        // loop could move the elements and leave the tables pointing at freed memory.
        Rows.resize(skills.size());
        Levels.resize(skills.size());
        for (std::size_t i = 0; i < skills.size(); ++i) {
            Rows[i].ID = std::uint32_t(skills[i].Id);
            Rows[i].SkillType = skills[i].Type;
            Rows[i].SkillTarget = wh::ESkillTargetEnum::Enemy;
            Rows[i].NeedTarget = true;
            Rows[i].isGeneralAttack = skills[i].General ? 1 : 0;
            Levels[i].SkillID = skills[i].Id;
            d.SkillDatas.Set(skills[i].Id, &Rows[i]);
            d.SkillLevels.Set(skills[i].Id, &Levels[i]);
            // No cooldown left, so the skill is ready at once.
            d.AttackCD.Set(skills[i].Id, 0.0f);
        }
    }
    UnitAIControler& AI() { return *Attacker->AIControler.Get(); }
    PlayerGroup* Mine = nullptr;
    PlayerGroup* Theirs = nullptr;
    NPCUnit* Attacker = nullptr;
    // The attacker's tables point into these two vectors, so change their size only through
    // Skills(), which fills the tables again.
    std::vector<wh::SkillData> Rows;
    std::vector<wh::SkillLevel> Levels;
};

} // namespace

TEST(UnitAI, SpecialSkillOnlyWhenItComesAfterEveryReadyGeneralAttack) {
    const wh::ESkillType P = wh::ESkillType::Passive;
    // The same special skill 2 is never picked while general attack 3 comes after it, and is the
    // only pick once it stands last. On its own it has no general attack to wait for.
    const struct {
        std::vector<FakeSkill> Skills;
        std::map<int, bool> Allowed; ///< id -> may be picked
    } cases[] = {
        {{{1, P, true}, {2, P, false}, {3, P, true}}, {{1, true}, {3, true}}},
        {{{1, P, true}, {3, P, true}, {2, P, false}}, {{2, true}}},
        {{{2, P, false}}, {{2, true}}},
    };
    for (const auto& c : cases) {
        AIWorld w;
        w.Spawn(101, w.Theirs, {0, 0, 1.5f});
        ASSERT_TRUE(w.Attacker->AIControler.Get());
        w.Skills(c.Skills);
        BattleRandom::Seed(3);
        std::map<int, int> picks;
        for (int i = 0; i < 200; ++i) {
            // Idle() comes first in each round so that ChooseAction() chooses anew and does not
            // carry on from the Route of the round before.
            w.AI().Idle();
            w.AI().ChooseAction();
            ASSERT_EQ(w.AI().NowAction(), EAIAction::Route);
            ++picks[w.AI().nowSkiliLevel->SkillID];
        }
        // Any pick outside the allowed ids fails here; the second loop checks the reverse, that
        // each allowed id does come up. An even split of 200 rounds over two skills gives about
        // 100 each, far above 40.
        for (const auto& [id, n] : picks)
            EXPECT_TRUE(c.Allowed.count(id)) << "picked " << id;
        for (const auto& [id, ok] : c.Allowed)
            EXPECT_GT(picks[id], 40) << "never picked " << id;
    }
}

TEST(UnitAI, TheLocalPlayersUnitsLeaveActiveSkillsToTheButtons) {
    // The skill and the enemy are the same in both runs, so only the layer can explain a different
    // action.
    for (int layer : {GlobalConst::LAYER_PLAYER, 1}) {
        AIWorld w(layer);
        w.Spawn(101, w.Theirs, {0, 0, 1.5f});
        w.Skills({{5, wh::ESkillType::Active, false}});
        w.AI().ChooseAction();
        EXPECT_EQ(w.AI().NowAction(), layer == GlobalConst::LAYER_PLAYER ? EAIAction::None : EAIAction::Route)
            << "layer " << layer;
        // Out of the fight, even the layer that has just chosen the skill must choose nothing.
        w.Attacker->ChangeBattleState(EBattleState::Moving);
        w.AI().Idle();
        w.AI().ChooseAction();
        EXPECT_EQ(w.AI().NowAction(), EAIAction::None) << "outside a fight, layer " << layer;
    }
}

TEST(UnitAI, TheEnemyPickIsOneOfTheThreeNearest) {
    const struct {
        int Enemies;
        // The shares fit a draw over three places in which the last enemy also takes the places
        // left over: with two enemies, the nearer gets one place and the farther gets two. From
        // the fourth enemy on the share is 0.
        std::vector<double> Share; ///< expected share of each enemy, nearest first
    } cases[] = {{1, {1.0}},
                 {2, {1.0 / 3, 2.0 / 3}},
                 {3, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
                 {5, {1.0 / 3, 1.0 / 3, 1.0 / 3, 0, 0}}};
    for (const auto& c : cases) {
        AIWorld w;
        w.Skills({{1, wh::ESkillType::Passive, true}});
        std::vector<NPCUnit*> enemies;
        // Listed farthest first, so the pick has to sort them.
        for (int i = c.Enemies - 1; i >= 0; --i)
            enemies.insert(enemies.begin(), w.Spawn(101, w.Theirs, {0, 0, 4.0f + 3.0f * float(i)}));
        BattleRandom::Seed(11);
        std::map<NPCUnit*, int> picks;
        // With 3000 draws a share of 1/3 has a standard deviation of about 0.009, so the tolerance
        // of 0.04 is more than four of them wide.
        const int draws = 3000;
        for (int i = 0; i < draws; ++i) {
            w.AI().Idle();
            w.AI().ChooseAction();
            w.AI().SearchTarget();
            ++picks[w.AI().mTarget()];
        }
        // Inserting at the front while spawning from far to near leaves enemies[0] the nearest, at
        // 4, with the others 3 apart behind it.
        for (int i = 0; i < c.Enemies; ++i)
            EXPECT_NEAR(double(picks[enemies[std::size_t(i)]]) / draws, c.Share[std::size_t(i)], 0.04)
                << c.Enemies << " enemies, enemy " << i;
    }
}

TEST(UnitAI, TheArenaChiefIsNoTargetWhileItHasSoldiers) {
    AIWorld w;
    w.Skills({{1, wh::ESkillType::Passive, true}});
    // The chief stands at 2 and the soldier at 9, so a choice by distance alone would take the
    // chief.
    NPCUnit* chief = w.Spawn(11, w.Theirs, {0, 0, 2}, 0, 1, true);
    NPCUnit* soldier = w.Spawn(101, w.Theirs, {0, 0, 9});
    for (int i = 0; i < 50; ++i) {
        w.AI().Idle();
        w.AI().ChooseAction();
        w.AI().SearchTarget();
        EXPECT_EQ(w.AI().mTarget(), soldier);
    }
    // No step follows, so the search must pass over the dead soldier at once, before its body has
    // gone.
    soldier->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    w.AI().Idle();
    w.AI().ChooseAction();
    w.AI().SearchTarget();
    EXPECT_EQ(w.AI().mTarget(), chief) << "once alone it is fair game";
}

TEST(UnitAI, AWalkStopsExactlyAtReachPlusHalfTheTargetsWidth) {
    AIWorld w;
    w.Skills({{1, wh::ESkillType::Passive, true}});
    NPCUnit* enemy = w.Spawn(101, w.Theirs, {0, 0, 20});
    w.AI().ChooseAction();
    w.AI().SearchTarget();
    ASSERT_EQ(w.AI().NowAction(), EAIAction::Move);
    // Reach is measured to the target's edge: with a Distance of 2 and a width of 1, for example,
    // the walk stops 2.5 from its centre.
    const float stop = w.Attacker->BattleData->Distance + enemy->Size().x / 2.0f;
    EXPECT_FLOAT_EQ(w.AI().nowDistance, stop);
    const glm::vec3 from = w.Attacker->GetTransform().Position();
    // The enemy is moved instead of the attacker, which puts the gap exactly on either side of the
    // limit without any walking.
    enemy->GetTransform().SetPosition(from + glm::vec3(0, 0, stop + 0.01f));
    w.AI().AIDo();
    EXPECT_EQ(w.AI().NowAction(), EAIAction::Move) << "just beyond reach it keeps walking";
    // Exactly at the limit counts as arrived, so the comparison must include equality.
    enemy->GetTransform().SetPosition(from + glm::vec3(0, 0, stop));
    w.AI().AIDo();
    EXPECT_EQ(w.AI().NowAction(), EAIAction::Target);
    // Each AIDo() goes one stage further: the call before reached Target, and this one gives the
    // attacker its target and moves on to Action.
    w.AI().AIDo();
    EXPECT_EQ(w.Attacker->mAttTarget.Get(), enemy);
    EXPECT_EQ(w.AI().NowAction(), EAIAction::Action);
}

TEST(UnitAI, TheFacingSearchComparesHeadingsTheShortWayRound) {
    AIWorld w;
    // Degrees in one radian: the headings are thought of in radians, while the transform and
    // Spawn() take degrees.
    constexpr float Deg = 57.29578f;
    w.Attacker->GetTransform().SetEulerAngles({0, 0.1f * Deg, 0});
    // Plain subtraction gives 6.1 for this unit and 0.9 for the other, and would pick the wrong
    // one. Going round through zero, 6.1 becomes 2 pi - 6.1, about 0.18.
    NPCUnit* acrossZero = w.Spawn(101, w.Theirs, {5, 0, 0}, 6.2f * Deg);
    w.Spawn(101, w.Theirs, {6, 0, 0}, 1.0f * Deg);
    EXPECT_EQ(UnitManager::Instance().FindClosestAngleEnemy(*w.Attacker), acrossZero)
        << "0.1 and 6.2 are 0.18 apart";
    // Without a group target the search answers with the asking unit itself, not null, so a null
    // check does not reveal that nobody was found.
    w.Mine->GroupAI->groupTarget.Reset();
    EXPECT_EQ(UnitManager::Instance().FindClosestAngleEnemy(*w.Attacker), w.Attacker);
}

TEST(UnitAI, EqualWholeDistancesKeepTheArmysOrder) {
    AIWorld w;
    w.Skills({{1, wh::ESkillType::Passive, true}});
    // Both 4 units away in whole numbers; the exact distances would put the second first.
    NPCUnit* first = w.Spawn(101, w.Theirs, {0, 0, 4.9f});
    // Cutting off the fraction makes both distances 4, whereas rounding would make them 5 and 4.
    // The tie must keep the army's order, so the first gets the nearer one's 1/3 and this one 2/3;
    // sorting by exact distance would swap the shares.
    NPCUnit* second = w.Spawn(101, w.Theirs, {0, 0, 4.1f});
    BattleRandom::Seed(5);
    std::map<NPCUnit*, int> picks;
    for (int i = 0; i < 3000; ++i) {
        w.AI().Idle();
        w.AI().ChooseAction();
        w.AI().SearchTarget();
        ++picks[w.AI().mTarget()];
    }
    EXPECT_NEAR(picks[first] / 3000.0, 1.0 / 3, 0.04) << "the one listed first counts as the nearer";
    EXPECT_NEAR(picks[second] / 3000.0, 2.0 / 3, 0.04);
}
