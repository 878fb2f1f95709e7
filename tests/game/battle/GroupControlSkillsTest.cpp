// The group skills of each battle side as the registry runs them: the
// computer sides' own casts (and the player's where it has no button), the
// side being fought, the aims, cooldown cuts on kills, the bonus a joining
// unit gets, and that nothing of one match's sides reaches the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestWorld.h"
#include "engine/core/SceneObject.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/EmbattlePoint.h"
#include "game/battle/GroupAIBase.h"
#include "game/battle/GroupControl.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageID.h"
#include "game/skills/GroupSkillControlFixture.h"

namespace game::test {
namespace {

using wh::ESkillType;
using wh::GlobalConst;
using wh::GroupSkillType;
using Levels = GroupControl::SkillLevels;

// A level set holding one skill. The tests later see the pair as a single level id, skill * 1000 +
// level: skill 3 at level 2 is reported as 3002, at level 1 as 3001.
Levels One(std::uint32_t id, int level = 1) {
    Levels l;
    l.Set(id, level);
    return l;
}

/// A kind that kills every unit of the side it is cast at.
class Wipe : public GroupSkillBase {
public:
    explicit Wipe(std::map<int, int>& casts) : Casts_(casts) {}

protected:
    // Counts the cast under the attacking layer, then deals each unit of the target side far more
    // damage than it has HP. The victims are held in a vector of their own, so deaths that change
    // the registry's lists cannot upset the loop.
    bool Start() override {
        ++Casts_[AttackerLayer()];
        const std::vector<NPCUnit*> victims = GroupControl::Instance()->GetAllPlayer(TargetLayer());
        for (NPCUnit* u : victims) u->Damage(100000000, AttackerLayer(), nullptr, nullptr);
        return true;
    }

private:
    // Owned by the test body. The factory builds the skill objects, so the test holds no pointer
    // to them and reads the casts from this map instead.
    std::map<int, int>& Casts_;
};

class SideSkills : public GroupSkillControlFixture {
protected:
    void SetUp() override {
        GroupSkillControlFixture::SetUp();
        GroupSkillSides::SetCurrent(nullptr); // the registry is the sides from its first army on
    }
    void TearDown() override {
        R().ClearGroup(); // the sides' skills end while their rows still exist
        GroupSkillControlFixture::TearDown();
    }
    GroupControl& R() { return W.Registry(); }
    // The game type is held in two places, the test world and the player data. Both are set
    // together so that no code under test sees one without the other.
    void SetType(EGameType type) {
        W.SetGameType(type);
        PlayerData::Instance()->GameType = type;
    }

    /// An army of `units` soldiers on `layer`, set up with `skills`.
    PlayerGroup& Side(int layer, int units = 1, const Levels& skills = {}, int level = 1) {
        // Each call makes a further army, even on a layer that already has one; tests with several
        // armies on a side rely on this.
        PlayerGroup& g = W.RegisteredGroup(layer, skills);
        // Only the first army of a layer sets up the side's control. Skills passed with a later
        // army of the same layer therefore do not reach InitGroupSkill here.
        if (!R().Control(layer)) R().InitGroupSkill(layer, skills); // before its units join
        for (int i = 0; i < units; ++i)
            EXPECT_TRUE(W.Spawn(101, &g, {float(layer) * 5.0f, 0, float(i) * 2.0f}, 0, level));
        // A plain base AI serves as the holder of the army's target. It has to exist before Fights
        // is called on the army, which writes through it unchecked.
        g.GroupAI = std::make_unique<GroupAIBase>(&g);
        // Chosen after the units have joined, since the aim tests compare their result with the
        // army's flag soldier.
        g.UpdateFlagSoldier();
        return g;
    }
    // Sets one direction only: the target does not fight back unless a second call says so. An
    // army made with RegisteredGroup alone needs its GroupAI assigned first.
    static void Fights(PlayerGroup& g, PlayerGroup* target) { g.GroupAI->groupTarget = GroupHandle(target); }
};

// ---- casting on their own ---------------------------------------------------------------

TEST_F(SideSkills, WhoCastsOnItsOwnDependsOnTheGameTypeAndThePlay) {
    struct Case {
        const char* What;
        EGameType Type;
        EGamePlayState State;
        bool PlayerCasts;
        bool OpponentCasts;
    };
    const Case cases[] = {
        {"arena: the player casts by button only", EGameType::PVP, EGamePlayState::OnPlay, false, true},
        {"chapter level: the player's side casts too", EGameType::Level, EGamePlayState::OnPlay, true, true},
        {"endless: always in play", EGameType::Endless, EGamePlayState::OnLoad, true, true},
        {"arena still loading: nobody", EGameType::PVP, EGamePlayState::OnLoad, false, false},
        {"arena won: nobody", EGameType::PVP, EGamePlayState::OnWin, false, false},
    };
    auto& row = Skill(3, 2, GroupSkillType::ArrowRain);
    row.CD = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetType(c.Type);
        Match.state = c.State;
        // Made anew for each case, so the count below covers this case's casts alone.
        MessageLog used({MessageID::UI_UPDATE_GROUPSKILLUSE});
        PlayerGroup& own = Side(0, 1, One(3, 2));
        PlayerGroup& foe = Side(1, 2, One(3, 2));
        Fights(own, &foe);
        Fights(foe, &own);
        R().AutoUseGroupSkill();
        EXPECT_EQ(R().Control(0)->RunningSkills().size(), c.PlayerCasts ? 1u : 0u);
        EXPECT_EQ(R().Control(1)->RunningSkills().size(), c.OpponentCasts ? 1u : 0u);
        // An ASSERT rather than an EXPECT, because the next check reads the first logged message
        // and must not run on an empty log.
        ASSERT_EQ(used.Count(MessageID::UI_UPDATE_GROUPSKILLUSE), c.PlayerCasts ? 1 : 0)
            << "only the player's side reports its automatic casts";
        if (c.PlayerCasts) {
            EXPECT_EQ(used.Seen[0].second.GetOr<std::uint32_t>(0, 0), 3002u);
        }
        if (c.OpponentCasts) {
            EXPECT_EQ(R().Control(1)->RunningSkills().front()->TargetLayer(), 0);
        }
        // Ends both sides and their running skills. Without it, Side would find the old controls
        // in the next case and the running counts would carry over.
        R().ClearGroup();
    }
}

TEST_F(SideSkills, TheFixedStepCastsOnlyWhileTheBattleIsNotPaused) {
    auto& row = Skill(3, 1, GroupSkillType::ArrowRain);
    row.CD = 10;
    // Long enough for the one cast to stay in the running list through the later steps, while the
    // cooldown of 10 holds back a second one.
    row.LifeTime = 100;
    PlayerGroup& own = Side(0, 1, One(3));
    PlayerGroup& foe = Side(1, 1, One(3));
    Fights(foe, &own);
    W.Step(3);
    EXPECT_TRUE(R().Control(1)->RunningSkills().empty()) << "paused until the first resume";
    R().OnPause(false);
    W.Step(3);
    EXPECT_EQ(R().Control(1)->RunningSkills().size(), 1u);
    EXPECT_GT(Log.FixedTicks, 0) << "the side's running skills tick in the fixed step";
    EXPECT_TRUE(R().Control(0)->RunningSkills().empty()) << "not the player's side in the arena";
    R().OnPause(true);
    // Taken after the pause begins. An unchanged count after more steps shows that a pause also
    // freezes skills already running, not just new casts.
    const int ticks = Log.FixedTicks;
    W.Step(3);
    EXPECT_EQ(Log.FixedTicks, ticks);
}

TEST_F(SideSkills, ACastThatWipesOutASideMidWalkSkipsItAndNoOtherSide) {
    std::map<int, int> casts;
    // Makes Wipe the skill built for this type, so a real cast by the registry kills a whole side
    // in the middle of its walk over the sides.
    GroupSkillFactory::RegisterActive(GroupSkillType::Thunder,
                                      [&](const wh::GroupSkillUpgradeData& row, const GroupSkillTarget& target,
                                          int attacker, int targetLayer, const GroupSkillFactory::StartCallback& cb) {
                                          return GroupSkillBase::Create<Wipe>(row, target, attacker, targetLayer, cb,
                                                                              casts);
                                      });
    Skill(7, 1, GroupSkillType::Thunder).CD = 10;
    PlayerGroup& own = Side(0);
    PlayerGroup& a = Side(1, 1, One(7));
    PlayerGroup& b = Side(2, 1, One(7));
    PlayerGroup& c = Side(3, 1, One(7));
    Fights(a, &b);
    Fights(b, &c);
    Fights(c, &a);
    Fights(own, &a);
    // In layer order: 1 casts at 2 and wipes it out before its turn, 2 is skipped, then 3 casts at
    // 1, which has already had its turn. Side 0 has no skill and nobody targets it, so 0 and 3 are
    // left.
    R().AutoUseGroupSkill();
    EXPECT_EQ(casts, (std::map<int, int>{{1, 1}, {3, 1}})) << "2 fell to 1's cast; 3 still had its turn";
    EXPECT_EQ(R().LifePlayer(), (std::vector<int>{0, 3}));
}

TEST_F(SideSkills, TheButtonCastsOnlyWhileTheMatchPlays) {
    auto& row = Skill(3, 1, GroupSkillType::ArrowRain);
    row.CD = 10;
    PlayerGroup& own = Side(0, 1, One(3));
    PlayerGroup& foe = Side(1, 1, One(3));
    Fights(own, &foe);
    std::vector<bool> heard;
    Match.state = EGamePlayState::OnLoad;
    R().UI_UseGroupSkill(0, &row, [&](bool ok) { heard.push_back(ok); });
    EXPECT_TRUE(heard.empty()) << "no cast and no answer before the play";
    EXPECT_FALSE(R().CanUseGroupSkill(0, nullptr));
    // True although the match is still loading: this check does not look at the match state. It is
    // UI_UseGroupSkill that holds the cast back until play begins.
    EXPECT_TRUE(R().CanUseGroupSkill(0, &row));
    Match.state = EGamePlayState::OnPlay;
    R().UI_UseGroupSkill(0, &row, [&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(heard, std::vector<bool>{true});
    // Straight after the cast the full cooldown of 10 remains and its progress stands at 0.
    EXPECT_FLOAT_EQ(R().GetPlayerCD(3001, 0), 10);
    EXPECT_FLOAT_EQ(R().GetPlayerCDProgress(3001, 0), 0);
    EXPECT_FALSE(R().CheckCD(0, 3001));
    EXPECT_EQ(R().GetPlayerCD(0, 0), 0) << "level id 0";
    EXPECT_EQ(R().GetPlayerCD(3001, 9), 0) << "a layer without control";
    EXPECT_FALSE(R().CanUseGroupSkill(0, &row)) << "on cooldown";
}

// ---- the side fought and the aims --------------------------------------------------------

TEST_F(SideSkills, ASideFightsTheLayerItsFirstLivingArmyTargets) {
    PlayerGroup& own = Side(0);
    PlayerGroup& first = Side(1);
    // A second army on the same layer, later in the list than the first. It is built by hand, so
    // it needs its own AI before Fights can give it a target.
    PlayerGroup& second = W.RegisteredGroup(1);
    ASSERT_TRUE(W.Spawn(101, &second, {9, 0, 9}));
    second.GroupAI = std::make_unique<GroupAIBase>(&second);
    Side(2);
    EXPECT_EQ(R().GetTargetLayer(1), GlobalConst::LAYER_NO) << "no target";
    Fights(first, &own);
    Fights(second, R().Groups(2).front());
    EXPECT_EQ(R().GetTargetLayer(1), 0);
    // The first army's only soldier falls, so the side's answer moves from layer 0, the first
    // army's target, to layer 2, the second's.
    first.Units().front().Get()->Damage(100000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    EXPECT_EQ(R().GetTargetLayer(1), 2) << "the first living army decides";
    EXPECT_EQ(R().GetTargetLayer(5), GlobalConst::LAYER_NO) << "not registered";
}

TEST_F(SideSkills, TheWoundedAimTakesTheFirstArmyAtHalfHPElseTheLowestTheLaterOnTies) {
    struct Case {
        const char* What;
        std::vector<float> Fractions; ///< of each army's flag soldier, in list order
        int Chosen;
    };
    // In the first case 0.9 is passed over and 0.4 ends the search, so the lower 0.3 is not
    // chosen. In the last, nobody is at half or below, and the second 0.7 replaces the equal one
    // before it.
    const Case cases[] = {
        {"the first at or below half, even with a lower one later", {0.9f, 0.4f, 0.3f}, 1},
        {"exactly half counts", {0.5f, 0.2f}, 0},
        {"all above half: the lowest", {0.8f, 0.6f, 0.9f}, 1},
        {"all above half: the later of equals", {0.9f, 0.7f, 0.7f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<PlayerGroup*> groups;
        for (float f : c.Fractions) {
            PlayerGroup& g = W.RegisteredGroup(1);
            NPCUnit* u = W.Spawn(101, &g, {float(groups.size()) * 3.0f, 0, 0}, 0, 10);
            ASSERT_TRUE(u);
            g.UpdateFlagSoldier();
            // The cast drops the fraction, so a half can only land on or below half: 0.5 of 101 HP
            // gives 50.
            u->BattleData->NowHP = int(f * float(u->BattleData->MaxHP()));
            groups.push_back(&g);
        }
        const GroupSkillTarget aim = R().GetGroupSkillTargetByHp(1);
        EXPECT_EQ(aim.TargetGroup.Get(), groups[std::size_t(c.Chosen)]);
        // Empties the layer so that the next case's armies start again at index 0, which Chosen
        // counts from.
        R().ClearGroup();
    }
    EXPECT_FALSE(R().GetGroupSkillTargetByHp(1).Exists()) << "a side that is not in the match";
}

TEST_F(SideSkills, TheLargestAimIsTheFirstBiggestArmysFlagSoldier) {
    std::vector<PlayerGroup*> groups;
    // Armies 1 and 2 tie at three units and the earlier one is expected. This is the reverse of
    // the wounded aim, where the later of equals wins.
    for (int units : {1, 3, 3, 2}) groups.push_back(&Side(1, units));
    const GroupSkillTarget aim = R().GetGroupSkillTarget(1);
    EXPECT_EQ(aim.TargetUnit.Get(), groups[1]->FlagSoldier());
    EXPECT_FALSE(R().GetGroupSkillTarget(2).Exists());
    // Kills every unit of the side. The inner loop walks a copy of each unit list, because a death
    // may change the army's own list, and each handle is checked before use.
    for (PlayerGroup* g : groups)
        for (const UnitHandle& h : std::vector<UnitHandle>(g->Units()))
            if (Unit* u = h.Get()) u->Damage(100000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    EXPECT_FALSE(R().GetGroupSkillTarget(1).Exists()) << "a fallen side";
}

TEST_F(SideSkills, TheRandomAimDrawsOnTheSimStreamOnly) {
    std::vector<PlayerGroup*> groups;
    for (int i = 0; i < 5; ++i) groups.push_back(&Side(1));
    BattleRandom::Seed(21);
    const PlayerGroup* first = R().GetGroupSkillTargetRandomGroup(1).TargetGroup.Get();
    // Same seed as before, but with seven cosmetic draws in between. If those moved the simulation
    // stream, the second pick could differ from the first.
    BattleRandom::Seed(21);
    for (int i = 0; i < 7; ++i) BattleRandom::Cosmetic().Range(0, 100);
    EXPECT_EQ(R().GetGroupSkillTargetRandomGroup(1).TargetGroup.Get(), first);
    EXPECT_NE(std::find(groups.begin(), groups.end(), first), groups.end());
    std::set<const PlayerGroup*> seen;
    // With five armies and even draws, the chance that 60 draws miss one is under 1 in 100,000.
    for (int i = 0; i < 60; ++i) seen.insert(R().GetGroupSkillTargetRandomGroup(1).TargetGroup.Get());
    EXPECT_EQ(seen.size(), groups.size()) << "every army can be drawn";
    EXPECT_FALSE(R().GetGroupSkillTargetRandomGroup(3).Exists());
}

TEST_F(SideSkills, TheSpawnersArmyByIndexIsTheMatchingOneElseTheLastLiving) {
    PlayerGroup& a = Side(1);
    PlayerGroup& b = Side(1);
    PlayerGroup& c = Side(1);
    a.embattleIdx = 2;
    b.embattleIdx = 0;
    c.embattleIdx = 1;
    // Despite its name the call returns an army. Index 0 matches b, though a comes first in the
    // list; index 4 matches none, so the last living army, c, is returned.
    EXPECT_EQ(R().GetGroupSkillByIdx(1, 0), &b);
    EXPECT_EQ(R().GetGroupSkillByIdx(1, 4), &c);
    EXPECT_EQ(R().GetGroupSkillByIdx(6, 0), nullptr);
}

// ---- cooldown cuts -------------------------------------------------------------------------

TEST_F(SideSkills, AKillCutsTheSidesCooldownsAndOnlyARegisteredSideHearsOfIt) {
    auto& row = Skill(3, 1, GroupSkillType::ArrowRain);
    // The skill starts the match on cooldown, so a cut of 4 leaves 6 without any cast having been
    // made.
    row.InitCD = 10;
    W.Step(2);
    PlayerGroup& side = W.RegisteredGroup(1, One(3));
    NPCUnit* chief = W.Spawn(11, &side, {0, 0, 0}, 0, 10, true);
    ASSERT_TRUE(chief);
    R().InitGroupSkill(1, One(3));
    R().InitGroupSkill(7, One(3)); // a control whose side is not in the match
    // Puts the chief's own action on cooldown. The lookup on the next line is dereferenced and
    // needs that entry to exist.
    chief->Action(1101);
    const float chiefReady = *chief->BattleData->AttackCD.Find(1101);
    MessageLog cuts({MessageID::UI_UPDATE_REDUCECD});

    R().ReduceSkillCD(7, 4);
    EXPECT_NEAR(R().GetPlayerCD(3001, 7), 6, 1e-4) << "its control's cooldowns are cut";
    EXPECT_EQ(cuts.Count(MessageID::UI_UPDATE_REDUCECD), 0) << "but nobody is told";

    R().ReduceSkillCD(1, 4);
    EXPECT_NEAR(R().GetPlayerCD(3001, 1), 6, 1e-4);
    // The same cut of 4 also reaches the cooldowns of the side's units, not only its group skills.
    EXPECT_NEAR(*chief->BattleData->AttackCD.Find(1101), chiefReady - 4, 1e-4);
    EXPECT_EQ(cuts.Count(MessageID::UI_UPDATE_REDUCECD), 1);

    R().ReduceSkillCD(9, 4); // neither control nor side
    EXPECT_EQ(cuts.Count(MessageID::UI_UPDATE_REDUCECD), 1);
}

// ---- bonuses and the match exit ----------------------------------------------------------------

/// Arena points P0.. under "ArenaBornPoint", and the registry entered.
void AddArenaPoints(BattleTestWorld& w, int n) {
    // The objects carry the names the registry defines for them and are all in place before
    // OnEnterLevel, the last step here.
    w.World.CreateObject(GroupControl::PlayerGroupsName);
    wh::SceneObject& born = w.World.CreateObject(GroupControl::bornPointName_Arena);
    auto* embattle = born.AddComponent<EmbattlePoint>();
    for (int i = 0; i < n; ++i) {
        wh::SceneObject& p = w.World.CreateObject("P" + std::to_string(i), &born.GetTransform());
        p.GetTransform().SetPosition({12.0f * float(i), 0, 0});
        embattle->ArenaPoint.emplace_back(&p.GetTransform());
    }
    w.Registry().OnEnterLevel();
}

// An army of a chief alone, with freshly made data on each call, so two armies never share a chief
// record or a skill map.
std::shared_ptr<wh::GroupData> ArmyWith(const Levels& skills) {
    auto data = std::make_shared<wh::GroupData>();
    data->ChiefData = std::make_shared<wh::GroupNPCData>(11, 3);
    data->GroupSkill = std::make_shared<wh::GroupSkillMap>(skills);
    return data;
}

TEST_F(SideSkills, EveryChiefGetsItsOwnSidesBonusOfThisMatchAndNoneIsLeftForTheNext) {
    // The value counts in thousandths: 500 adds 0.5 to the HP scale.
    Skill(9, 1, GroupSkillType::IncHP, ESkillType::Buff).Value = 500; // +50 % HP
    AddArenaPoints(W, 2);
    // The same chief (kind 11, level 3) on both sides, with and without the bonus.
    struct Round {
        Levels Own, Foe;
    };
    // The bonus goes to the own side, then to the foe, then to nobody. A record left over from one
    // match would show up as extra HP in the next.
    const Round matches[] = {{One(9), {}}, {{}, One(9)}, {{}, {}}};
    std::vector<std::pair<int, int>> hp; // (own chief, foe chief) max HP per match
    for (const Round& m : matches) {
        GroupControl::ArmyList foes{ArmyWith(m.Foe)};
        ASSERT_TRUE(R().BronGroup(&foes, ArmyWith(m.Own)));
        const std::vector<PlayerGroup*> all = R().GetAllGroup();
        ASSERT_EQ(all.size(), 2u);
        hp.emplace_back(all[0]->Chief()->BattleData->MaxHP(), all[1]->Chief()->BattleData->MaxHP());
        EXPECT_EQ(all[0]->Chief()->BattleData->NowHP, all[0]->Chief()->BattleData->MaxHP()) << "filled";
        R().ClearGroup();
        EXPECT_EQ(R().Bonus(0), nullptr);
        EXPECT_EQ(R().Bonus(1), nullptr);
        // Readies the registry again after the clear, so that the next round can set up its armies
        // at the arena points.
        R().OnEnterLevel();
    }
    // The third match has no bonus on either side and supplies the plain value, which is why the
    // comparisons wait until the loop is done. A base of 1000 would give 1500 with the bonus.
    const int base = hp[2].first;
    ASSERT_EQ(hp[2].second, base);
    const int boosted = int(1.5f * float(base));
    EXPECT_EQ(hp[0], std::make_pair(boosted, base)) << "the first match's chief has its bonus already";
    EXPECT_EQ(hp[1], std::make_pair(base, boosted)) << "the last match's record is gone";
}

TEST_F(SideSkills, AUnitKeepsTheBonusItJoinedWithAndALaterOneGetsTheNewRecord) {
    Skill(9, 1, GroupSkillType::IncHP, ESkillType::Buff).Value = 200;
    PlayerGroup& g = Side(1, 1, One(9), 5);
    NPCUnit* early = g.Units().front().Get() ? static_cast<NPCUnit*>(g.Units().front().Get()) : nullptr;
    ASSERT_TRUE(early);
    // Same kind and level as the first army but without skills, so its soldier gives the HP to
    // measure the bonus against.
    PlayerGroup& plain = Side(2, 1, {}, 5);
    const int base = static_cast<NPCUnit*>(plain.Units().front().Get())->BattleData->MaxHP();
    EXPECT_EQ(early->BattleData->MaxHP(), int(1.2f * float(base)));
    // Changes the side's record only. Units already in the army are not recalculated; the new sum
    // is applied when a unit joins.
    GroupControl::AddGroupHpValue(R().Bonus(1), 0.3f);
    NPCUnit* late = W.Spawn(101, &g, {0, 0, 9}, 0, 5);
    ASSERT_TRUE(late);
    EXPECT_EQ(early->BattleData->MaxHP(), int(1.2f * float(base))) << "kept";
    // Bonuses add up before they scale the HP: with a base of 1000 the late unit gets 1500, not
    // the 1560 that 1.2 * 1.3 would give.
    EXPECT_EQ(late->BattleData->MaxHP(), int((1.0f + (0.2f + 0.3f)) * float(base)));
    // An HP bonus leaves the attack scale at 0, the same answer as for a layer without a record.
    EXPECT_FLOAT_EQ(R().mAddSkillAttScale(1), 0);
    EXPECT_FLOAT_EQ(R().mAddSkillAttScale(8), 0) << "no record";
}

} // namespace
} // namespace game::test
