// Skill objects: how many hits their touches allow and how far apart, how
// long they live, where they are placed, and a homing object whose target dies.
#include <gtest/gtest.h>

#include <vector>

#include "BattleTestWorld.h"
#include "engine/core/Time.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/SkillUnit.h"
#include "game/battle/SkillUnitAIControler.h"
#include "game/battle/UnitAIControler.h"
#include "game/framework/GlobalConst.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

namespace {

// Each test builds a SkillWorld, whose summoner stands at the origin with its own mind off, has
// UnitManager make skill objects from a SummonData, then reads hit points, positions or targets.
// Still() gives the summon data, which a test adjusts before the summon, and Objects() finds the
// results in the unit registry. The constructor registers the skill row with the summoner before
// any summon, under the same ID 88 that the level carries. Enemies from Sturdy() outlast the hits,
// so a fall in NowHP between two steps marks a hit.
constexpr int SkillObject = 30002; ///< the shipped arrow skill object

struct SkillWorld : BattleTestWorld {
    SkillWorld() {
        Mine = &Group(1);
        Theirs = &Group(2);
        Summoner = Spawn(101, Mine, {0, 0, 0});
        Calm(Summoner);
        Mine->SetAttackTarget(Theirs);
        Row.ID = 88;
        Row.SkillTarget = wh::ESkillTargetEnum::Enemy;
        Level.SkillID = 88;
        Level.SkillAttack = 10;
        // The summoner is handed the address of Row, which is why Row is a member and not a local
        // of the constructor.
        Summoner->BattleData->SkillDatas.Set(88, &Row);
    }
    /// An enemy that survives every hit of the test.
    NPCUnit* Sturdy(glm::vec3 at) {
        // The maximum is raised and fixed before the fill; filling first would only reach the hit
        // points the unit was spawned with.
        NPCUnit* u = Spawn(105, Theirs, at);
        Calm(u);
        u->BattleData->ChangeRealMaxHP(10000000);
        u->BattleData->FixMaxHp();
        u->BattleData->FillHP();
        return u;
    }
    /// Only the skill objects hit in these tests: the units' own minds are off.
    static void Calm(NPCUnit* u) {
        if (UnitAIControler* ai = u->AIControler.Get()) ai->SetmEnable(false);
    }
    // Follows registry order, which the placement test relies on. A handle that reads none gives a
    // null pointer, and dynamic_cast turns that into null again, so dead entries are skipped like
    // units of other kinds. The pointers are raw, so take a new list after stepping.
    std::vector<SkillUnit*> Objects() const {
        std::vector<SkillUnit*> out;
        for (const UnitHandle& h : UnitManager::Instance().mUnits())
            if (auto* s = dynamic_cast<SkillUnit*>(h.Get())) out.push_back(s);
        return out;
    }
    // No speed or motion type is set here; the homing test adds both itself.
    static SummonData Still(int touch, ESummonStopType stop, float life, float gap = 0.5f) {
        SummonData s;
        s.ID = SkillObject;
        s.Touch = touch;
        s.StopType = stop;
        s.LifeTime = life;
        s.Gap = gap;
        s.Size = {3, 2, 3};
        s.Offset = {0, 0, 1};
        return s;
    }
    PlayerGroup* Mine = nullptr;
    PlayerGroup* Theirs = nullptr;
    NPCUnit* Summoner = nullptr;
    wh::SkillData Row;
    wh::SkillLevel Level;
};

} // namespace

TEST(SkillUnit, TouchesGapAndLifeTimeDecideTheHitsAndTheEnd) {
    // Hits are at least 0.5 s apart, so five of them span 2.0 s and fit a life of 2.1 s only if
    // the first lands almost at once. Three touches span 1.0 s, so that object is gone by 1.2 s
    // although it could live for 10.
    const struct {
        const char* What;
        int Touch;
        ESummonStopType Stop;
        float Life;
        int Hits;
        float GoneBy; ///< seconds after the summon by which it has left the registry
    } cases[] = {
        {"three touches", 3, ESummonStopType::Touch, 10, 3, 1.2f},
        {"unlimited touches hit every gap for the life time", 0, ESummonStopType::Touch, 2.1f, 5, 2.2f},
        {"a timed object stays harmless until its time ends", 1, ESummonStopType::Time, 1.6f, 1, 1.7f},
    };
    for (const auto& c : cases) {
        SkillWorld w;
        // One enemy stands exactly at the summon's offset from the summoner and the other 0.8 and
        // 0.2 beside it, so a single touch should hurt both.
        NPCUnit* a = w.Sturdy({0, 0, 1});
        NPCUnit* b = w.Sturdy({0.8f, 0, 1.2f});
        w.Step(3);
        const SummonData summon = SkillWorld::Still(c.Touch, c.Stop, c.Life);
        const wh::Transform& t = w.Summoner->GetTransform();
        SkillUnit* object = UnitManager::Instance().AddSkill(*w.Summoner, summon, w.Level, t.Position(),
                                                             t.Rotation(), nullptr);
        ASSERT_TRUE(object) << c.What;
        EXPECT_EQ(object->UnitCamp, EUnitCamp::Neutral);
        EXPECT_EQ(object->selfGroup.Get(), w.Mine);
        // Taken before the first step, so hit times and goneAt count from the summon.
        const float start = wh::Time::GameTime();
        std::vector<float> hitsA;
        int hitsB = 0;
        int lastA = a->BattleData->NowHP, lastB = b->BattleData->NowHP;
        float goneAt = -1;
        // Three seconds run past the latest GoneBy of 2.2, so a hit that came after the object
        // should have ended would still be counted.
        while (wh::Time::GameTime() - start < 3.0f) {
            w.Step();
            if (a->BattleData->NowHP < lastA) hitsA.push_back(wh::Time::GameTime() - start);
            hitsB += b->BattleData->NowHP < lastB;
            lastA = a->BattleData->NowHP;
            lastB = b->BattleData->NowHP;
            // Keeps only the first step at which the registry holds no skill object; -1 is left if
            // it never goes, and the check for at least 0 then fails.
            if (goneAt < 0 && w.Objects().empty()) goneAt = wh::Time::GameTime() - start;
        }
        EXPECT_EQ(int(hitsA.size()), c.Hits) << c.What;
        EXPECT_EQ(hitsB, c.Hits) << c.What << ": a test that hurts two units counts one touch";
        // Starting at 1 compares each hit with the one before it and does nothing for a single
        // hit, as in the timed case. The small tolerance absorbs float rounding.
        for (std::size_t i = 1; i < hitsA.size(); ++i)
            EXPECT_GE(hitsA[i] - hitsA[i - 1], 0.5f - 1e-4f) << c.What;
        EXPECT_GE(goneAt, 0.0f) << c.What;
        EXPECT_LE(goneAt, c.GoneBy) << c.What;
    }
}

TEST(SkillUnit, AHomingObjectWhoseTargetDiesKeepsItsHeadingAndHitsWhatItMeets) {
    SkillWorld w;
    NPCUnit* target = w.Sturdy({0, 0, 12});
    NPCUnit* bystander = w.Sturdy({0, 0, 4});
    w.Step(3);
    w.Summoner->SetTarget(target);
    // Unlimited touches and a life of 10 s keep the object from ending by itself during the test,
    // and the short gap leaves room for several area tests in the last 0.6 s.
    SummonData summon = SkillWorld::Still(0, ESummonStopType::Touch, 10, 0.1f);
    summon.MotionType = EAIMotionType::Target;
    summon.Speed = {0, 0, 5};
    summon.Size = {1, 2, 1};
    summon.Offset = {0, 0, 0};
    const wh::Transform& t = w.Summoner->GetTransform();
    // Turned away at first: homing brings it round to its target.
    SkillUnit* object = UnitManager::Instance().AddSkill(*w.Summoner, summon, w.Level, t.Position(),
                                                         wh::Transform::FromEuler({0, 90, 0}), nullptr);
    ASSERT_TRUE(object);
    // Shows that the object took over the summoner's target; without one, the check that the
    // bystander is spared would not be about homing.
    ASSERT_EQ(object->AIControler.Get()->Target(), target);
    const int full = bystander->BattleData->NowHP;
    // At speed 5 the object travels 6.5 in this time: enough to pass the bystander at 4, not
    // enough to reach the target at 12.
    w.StepSeconds(1.3);
    EXPECT_EQ(bystander->BattleData->NowHP, full) << "while its target lives it hits nothing else";
    EXPECT_NEAR(object->GetTransform().Position().x, 0.0f, 0.05f);
    // Ten times the hit points Sturdy() gives, so one blow kills.
    target->Damage(100000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    ASSERT_TRUE(target->IsDead());
    // Heading and position are copied before the next step, as the values the object must keep to
    // and move on from.
    const glm::quat heading = object->GetTransform().Rotation();
    const glm::vec3 at = object->GetTransform().Position();
    // Two units ahead are covered in 0.4 s at speed 5, within the 0.6 s stepped next.
    bystander->GetTransform().SetPosition(at + glm::vec3(0, 0, 2));
    w.StepSeconds(0.6);
    EXPECT_LT(bystander->BattleData->NowHP, full) << "area tests once the target is gone";
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means the
    // heading has not changed.
    EXPECT_NEAR(glm::abs(glm::dot(object->GetTransform().Rotation(), heading)), 1.0f, 1e-4f);
    // 0.6 s at speed 5 is 3.0; asking for more than 2.5 leaves room for step rounding.
    EXPECT_GT(object->GetTransform().Position().z, at.z + 2.5f);
}

TEST(SkillUnit, PlacementFollowsTheReferencesAndTheSearch) {
    // The run with no enemies shows that a search that finds nobody makes no object at all, not
    // one at a default place.
    for (int found : {4, 0}) {
        SkillWorld w;
        std::vector<NPCUnit*> enemies;
        for (int i = 0; i < found; ++i)
            enemies.push_back(w.Sturdy({float(i) * 3, 0, 10}));
        w.Step(2);
        SummonData auto_ = SkillWorld::Still(1, ESummonStopType::Touch, 5);
        auto_.AutoSearchTarget = true;
        auto_.EffectRefOffset = ReferenceTrigger::Target;
        auto_.EffectRefAngle = ReferenceTrigger::Target;
        auto_.Offset = {0, 0, 0};
        UnitManager::Instance().CreateSkillUnit(*w.Summoner, auto_, w.Level);
        const std::vector<SkillUnit*> made = w.Objects();
        // Must stop the test on a mismatch, since the loop below indexes made by this count.
        ASSERT_EQ(int(made.size()), found);
        // The army is searched last unit first; each object stands at and homes on its own unit.
        for (int i = 0; i < found; ++i) {
            // With four enemies, object 0 belongs to enemy 3 and object 3 to enemy 0.
            const NPCUnit* e = enemies[std::size_t(found - 1 - i)];
            EXPECT_LT(
                glm::distance(made[std::size_t(i)]->GetTransform().Position(), e->GetTransform().Position()),
                1e-3f);
            EXPECT_EQ(made[std::size_t(i)]->mTarget.Get(), e);
        }
    }
    SkillWorld w;
    // Placed off the summoner's axis, about 11.2 away, so standing by the target and standing by
    // the attacker cannot be confused.
    NPCUnit* enemy = w.Sturdy({5, 0, 10});
    w.Summoner->SetTarget(enemy);
    SummonData byAttacker = SkillWorld::Still(1, ESummonStopType::Touch, 5);
    byAttacker.EffectRefOffset = ReferenceTrigger::Target;
    byAttacker.EffectRefAngle = ReferenceTrigger::Attacker;
    byAttacker.Offset = {0, 0, 0};
    UnitManager::Instance().CreateSkillUnit(*w.Summoner, byAttacker, w.Level);
    ASSERT_EQ(w.Objects().size(), 1u);
    EXPECT_LT(glm::distance(w.Objects()[0]->GetTransform().Position(), w.Summoner->GetTransform().Position()),
              1e-3f)
        << "the attacker's angle reference places it by the attacker";
}
