// Level props and traps on a small field: who a prop may touch, the hit
// volume in the prop's frame, the damage pass and its kill records, and the
// timelines of the kinds (fire, knife rack, magic circle, mushroom, switch,
// tree, door).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/core/Time.h"
#include "game/battle/PVELevel.h"
#include "game/battle/props/PropDoor.h"
#include "game/battle/props/PropFire.h"
#include "game/battle/props/PropKnifeRest.h"
#include "game/battle/props/PropMagic.h"
#include "game/battle/props/PropMushroom.h"
#include "game/battle/props/PropSwitch.h"
#include "game/battle/props/PropWitheredTree.h"
#include "game/framework/ui/UIManager.h"
#include "support/ScreenRecorder.h"

using namespace game;
using game::test::BattleTestWorld;

namespace {

constexpr float Slack = 0.05f; ///< seconds: events are seen at fixed steps and frames

struct PropField {
    BattleTestWorld W;
    PropField() { W.SetGameType(EGameType::Level); }

    // Makes a prop with shared defaults: a box of 4 by 2 by 4 around its own position that may
    // touch anyone. Tests change the fields they care about before arming it through
    // SetActivity(), AutoOpen or a switch. The scene object owns the component, so the reference
    // is good while that object lives.
    template <class T> T& Prop(glm::vec3 at = {0, 0, 0}, float yaw = 0) {
        wh::SceneObject& o = W.World.CreateObject("Prop" + std::to_string(++Props_));
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetEulerAngles({0, yaw, 0});
        T* p = o.AddComponent<T>();
        p->shapeType = PropShape::Box;
        p->Attack.triggerType = AttackTargetType::All;
        p->Attack.triggerSize = {4, 2, 4};
        return *p;
    }
    NPCUnit* Soldier(PlayerGroup& g, glm::vec3 at) { return W.Spawn(101, &g, at); }
    float Now() const { return wh::Time::GameTime(); }

    /// Steps until `seconds` after `from`, calling `each` after every frame.
    void RunUntil(float from, float seconds, const std::function<void(float)>& each) {
        while (Now() - from < seconds) {
            W.Step();
            each(Now() - from);
        }
    }

private:
    int Props_ = 0;
};

/// Times (relative) at which a unit lost HP.
struct HitLog {
    NPCUnit* Unit;
    int Last;
    std::vector<float> Times;
    explicit HitLog(NPCUnit* u) : Unit(u), Last(u->BattleData->NowHP) {}
    void Look(float t) {
        if (Unit->BattleData->NowHP < Last) Times.push_back(t);
        Last = Unit->BattleData->NowHP;
    }
};

/// Times at which a prop opened and closed.
struct PhaseLog {
    const PropBase& Prop;
    bool Was;
    std::vector<float> Opens, Closes;
    explicit PhaseLog(const PropBase& p) : Prop(p), Was(p.CanAttack()) {}
    void Look(float t) {
        if (Prop.CanAttack() != Was) (Prop.CanAttack() ? Opens : Closes).push_back(t);
        Was = Prop.CanAttack();
    }
};

// The sizes are asserted first, because the loop indexes `seen` by the length of `want`. That
// assert leaves just this helper, not the test that called it.
void ExpectTimes(const std::vector<float>& seen, const std::vector<float>& want, const char* what) {
    ASSERT_EQ(seen.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], Slack) << what << " #" << i;
}

} // namespace

// ---- candidates, volumes, damage ------------------------------------------------------------

TEST(PropBase, CandidatesFollowTheTargetTypeAndNeverNeutrals) {
    PropField f;
    PlayerGroup& mine = f.W.RegisteredGroup(0);
    PlayerGroup& theirs = f.W.RegisteredGroup(1);
    NPCUnit* myChief = f.W.Spawn(11, &mine, {0, 0, 0}, 0, 1, true);
    NPCUnit* mySoldier = f.Soldier(mine, {1, 0, 0});
    NPCUnit* theirChief = f.W.Spawn(12, &theirs, {5, 0, 0}, 0, 1, true);
    NPCUnit* theirSoldier = f.Soldier(theirs, {6, 0, 0});
    NPCUnit* neutral = f.W.Spawn(101, nullptr, {2, 0, 0});
    ASSERT_TRUE(myChief && mySoldier && theirChief && theirSoldier && neutral);
    // The soldier sets of both groups are brought up to date after the last spawn, before the prop
    // reads its candidates from the groups.
    mine.UpdateFlagSoldier();
    theirs.UpdateFlagSoldier();
    PropFire& prop = f.Prop<PropFire>();

    // The vectors are compared in order: the local group before the other, and each chief before
    // his soldier. SelfSoldier includes the chief, the neutral unit is in none of the lists, and a
    // type outside the enum yields nobody.
    const struct {
        AttackTargetType Type;
        std::vector<NPCUnit*> Want;
    } cases[] = {
        {AttackTargetType::Leader, {myChief, theirChief}},
        {AttackTargetType::SelfSoldier, {myChief, mySoldier}},
        {AttackTargetType::SelfLeader, {myChief}},
        {AttackTargetType::All, {myChief, mySoldier, theirChief, theirSoldier}},
        {AttackTargetType(9), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(prop.CalculateAllUnit(c.Type), c.Want) << int(c.Type);

    // The local group gone: the player's own sets are empty.
    myChief->Damage(myChief->BattleData->NowHP + 1, wh::GlobalConst::LAYER_NO, nullptr, nullptr);
    mySoldier->Damage(mySoldier->BattleData->NowHP + 1, wh::GlobalConst::LAYER_NO, nullptr, nullptr);
    f.W.Step(2);
    EXPECT_TRUE(prop.CalculateAllUnit(AttackTargetType::SelfLeader).empty());
    EXPECT_TRUE(prop.CalculateAllUnit(AttackTargetType::SelfSoldier).empty());
}

TEST(PropBase, HpRateIndexIsClampedToTheTable) {
    PropField f;
    PlayerGroup& g = f.W.RegisteredGroup(0);
    NPCUnit* unit = f.Soldier(g, {0, 0, 0});
    ASSERT_NE(unit, nullptr);
    PropFire& prop = f.Prop<PropFire>();
    prop.HpRate = {1.0f, 0.2f};
    // The unit is pointed at a copy of its design row, so PropDamage can be varied without
    // changing the table the other units share.
    wh::NPCData row = *unit->nPCData;
    unit->nPCData = &row;
    const int maxHP = unit->BattleData->MaxHP();
    // PropDamage picks the entry of HpRate and is clamped to its two places: 5 falls back to index
    // 1 and costs a fifth of the maximum HP, -3 rises to index 0 and costs all of it. The product
    // is cut to a whole number, so 104 HP at 0.2 would cost 20.
    const struct {
        int PropDamage;
        int Damage;
    } cases[] = {{0, maxHP}, {1, int(0.2f * float(maxHP))}, {5, int(0.2f * float(maxHP))}, {-3, maxHP}};
    for (const auto& c : cases) {
        row.PropDamage = c.PropDamage;
        EXPECT_EQ(prop.HitDamage(*unit), c.Damage) << c.PropDamage;
    }
}

TEST(PropBase, KillRecordsCountForTwoTenthsOfASecond) {
    PropField f;
    PlayerGroup& a = f.W.RegisteredGroup(0);
    PlayerGroup& b = f.W.RegisteredGroup(1);
    std::vector<NPCUnit*> units;
    // The first three soldiers belong to group a and the fourth to group b.
    for (int i = 0; i < 4; ++i) units.push_back(f.Soldier(i < 3 ? a : b, {float(i) * 0.3f, 0, 0}));
    f.W.Spawn(11, &a, {-20, 0, 0}, 0, 1, true); // the groups live on
    f.W.Spawn(12, &b, {20, 0, 0}, 0, 1, true);
    PropFire& prop = f.Prop<PropFire>();
    // A rate of 1 takes the full HP, so each unit passed to ChangeHP() dies in that pass and is
    // counted.
    prop.HpRate = {1.0f};
    prop.ChangeHP({units[0], units[1], units[3]});
    // One pass makes one record, whatever the number of groups hit. Inside it the kills are
    // counted per group: two for a, one for b.
    ASSERT_EQ(prop.TrapKillList().size(), 1u);
    const auto& first = prop.TrapKillList()[0].GroupData;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].first.Get(), &a);
    EXPECT_EQ(first[0].second, 2);
    EXPECT_EQ(first[1].second, 1);

    f.W.StepSeconds(0.1);
    prop.ChangeHP({units[2]});
    EXPECT_EQ(prop.TrapKillList().size(), 2u) << "0.1 s later both passes count";
    // The first pass is now 0.25 s old and the second 0.15 s, so the limit of 0.2 s falls between
    // them. The explicit CheckKillTime() drops the expired one.
    f.W.StepSeconds(0.15);
    prop.CheckKillTime();
    EXPECT_EQ(prop.TrapKillList().size(), 1u) << "the first pass is older than 0.2 s";
    prop.PlayClose();
    EXPECT_TRUE(prop.TrapKillList().empty()) << "closing forgets the records";
}

TEST(PropBase, VolumesTurnWithThePropAndKeepItsHeight) {
    PropField f;
    PlayerGroup& g = f.W.RegisteredGroup(0);
    NPCUnit* unit = f.Soldier(g, {0, 0, 0});
    ASSERT_NE(unit, nullptr);
    // Moves the same unit and hands it back, so each check reads as one position. No frame is
    // stepped in between, so the volume test must work from the current transforms alone.
    auto at = [&](glm::vec3 p) {
        unit->GetTransform().SetPosition(p);
        return unit;
    };

    // Ring: the centre is inside the inner edge, 3 from it is inside the band.
    PropFire& ring = f.Prop<PropFire>({20, 0, 20});
    // The three positions lie 0, 3 and 6 from the centre, against a band from 2 to 4.
    ring.shapeType = PropShape::Ring;
    ring.Attack.HitInnerRadius = 2;
    ring.Attack.HitOutRadius = 4;
    EXPECT_FALSE(ring.IsAttacked(*at({20, 0, 20}), ring.Attack));
    EXPECT_TRUE(ring.IsAttacked(*at({23, 0, 20}), ring.Attack));
    EXPECT_FALSE(ring.IsAttacked(*at({26, 0, 20}), ring.Attack));

    // A long box offset along the prop's x: turned 90 degrees it lies along -z.
    PropFire& box = f.Prop<PropFire>({-20, 0, 0}, 90);
    // Turned by 90 degrees, the offset of 5 along the prop's x points to world -z and puts the
    // centre at (-20, 0, -5). The unit at z -7 is 2 from the centre along the length of 6; the one
    // at x -17 is 3 away across a width of 1.
    box.Attack.PosOffset = {5, 0, 0};
    box.Attack.triggerSize = {6, 2, 1};
    const glm::vec3 c = box.VolumeCentre(box.Attack);
    EXPECT_NEAR(c.x, -20, 1e-4);
    EXPECT_NEAR(c.z, -5, 1e-4);
    EXPECT_TRUE(box.IsAttacked(*at({-20, 0, -7}), box.Attack)) << "along the turned length";
    EXPECT_FALSE(box.IsAttacked(*at({-17, 0, -5}), box.Attack)) << "across the turned width";

    // A trap on raised ground hits the units up there, not those below.
    PropFire& raised = f.Prop<PropFire>({0, 5, -20});
    // The box is 2 high around y 5, so a unit at y 0 with the same x and z is well below it.
    EXPECT_NEAR(raised.VolumeCentre(raised.Attack).y, 5, 1e-4);
    EXPECT_TRUE(raised.IsAttacked(*at({0, 5, -20}), raised.Attack));
    EXPECT_FALSE(raised.IsAttacked(*at({0, 0, -20}), raised.Attack));
}

TEST(PropBase, AUnitInANewLifeIsNotAlreadyHurt) {
    PropField f;
    PlayerGroup& g = f.W.RegisteredGroup(0);
    NPCUnit* unit = f.Soldier(g, {0, 0, 0});
    ASSERT_NE(unit, nullptr);
    // The handle remembers the life it was made in, not just the address. After NewLife() the same
    // pointer no longer matches, so a reused unit can be hurt again by a trap that hurt its
    // predecessor.
    std::vector<UnitHandle> hurt{UnitHandle(unit)};
    EXPECT_TRUE(Holds(hurt, unit));
    unit->NewLife(); // the pool handed the object out again
    EXPECT_FALSE(Holds(hurt, unit));
}

// ---- kinds ----------------------------------------------------------------------------------------

TEST(PropKinds, FireOpensOnItsTimelineAndHurtsOncePerOpening) {
    // Without TriggerClose the unit stands on the fire from the start; with it, the unit waits 30
    // away and is put on the fire at 2 s, while the fire is open.
    for (const bool triggerClose : {false, true}) {
        PropField f;
        PlayerGroup& g = f.W.RegisteredGroup(0);
        NPCUnit* unit = f.Soldier(g, {triggerClose ? 30.0f : 0.0f, 0, 0});
        ASSERT_NE(unit, nullptr);
        PropFire& fire = f.Prop<PropFire>();
        // A small rate keeps the unit alive through repeated hits. With one entry in the table,
        // the clamped index picks it for any kind of unit.
        fire.HpRate = {0.05f};
        // First opening at 1 after the delay, closing 3 later at 4. The interval of 5 counts from
        // opening to opening, so the next runs from 6 to 9.
        fire.DelayTime = 1;
        fire.IntervalTime = 5;
        fire.OpenTime = 3;
        fire.TriggerClose = triggerClose;
        f.W.Step(2);
        const float t0 = f.Now();
        fire.SetActivity(true);
        PhaseLog phases(fire);
        HitLog hits(unit);
        f.RunUntil(t0, 9.5f, [&](float t) {
            // The narrow window places the unit around the wanted moment; setting the same
            // position again in a second frame changes nothing.
            if (triggerClose && t >= 2 && t < 2.02f) unit->GetTransform().SetPosition({0, 0, 0});
            phases.Look(t);
            hits.Look(t);
        });
        if (!triggerClose) {
            ExpectTimes(phases.Opens, {1, 6}, "opens");
            ExpectTimes(phases.Closes, {4, 9}, "closes");
            ExpectTimes(hits.Times, {1, 6}, "hits");
        } else {
            // The hit at 2 closes the fire two seconds early, yet the next opening still comes at
            // 6 and hurts the unit standing there. An early close does not shift the timeline.
            ExpectTimes(hits.Times, {2, 6}, "hits");
            ASSERT_GE(phases.Closes.size(), 1u);
            EXPECT_NEAR(phases.Closes[0], 2, Slack) << "closed by its first hit";
        }
    }
}

TEST(PropKinds, KnifeRestHurtsAtItsDueTimes) {
    PropField f;
    PlayerGroup& g = f.W.RegisteredGroup(0);
    NPCUnit* unit = f.Soldier(g, {30, 0, 0});
    ASSERT_NE(unit, nullptr);
    PropKnifeRest& knives = f.Prop<PropKnifeRest>();
    knives.HpRate = {0.02f};
    knives.HPIntervalTime = 2;
    f.W.Step(2);
    const float t0 = f.Now();
    knives.SetActivity(true);
    EXPECT_TRUE(knives.CanAttack()) << "open as soon as it is armed";
    HitLog hits(unit);
    f.RunUntil(t0, 15, [&](float t) {
        // Stepping on at 10 hurts in that moment. Leaving at 11 and returning at 11.5 brings no
        // extra hit, since the next one is due at 12, two seconds after the first, and then at 14.
        if (t >= 10 && t < 10.02f) unit->GetTransform().SetPosition({0, 0, 0});
        if (t >= 11 && t < 11.02f) unit->GetTransform().SetPosition({30, 0, 0});
        if (t >= 11.5f && t < 11.52f) unit->GetTransform().SetPosition({0, 0, 0});
        hits.Look(t);
    });
    ExpectTimes(hits.Times, {10, 12, 14}, "hits");
}

TEST(PropKinds, MagicWithNoIntervalReopensInTheStepItClosed) {
    PropField f;
    PlayerGroup& g = f.W.RegisteredGroup(0);
    NPCUnit* unit = f.Soldier(g, {0, 0, 0});
    ASSERT_NE(unit, nullptr);
    PropMagic& magic = f.Prop<PropMagic>();
    magic.HpRate = {0.02f};
    magic.IntervalTime = 0;
    magic.OpenTime = 1;
    // The trigger volume is made equal to the damage volume, so the unit standing in the circle
    // both sets it off and is hurt. The copy has to come after Prop() has filled in Attack.
    magic.Tigger = magic.Attack;
    f.W.Step(2);
    const float t0 = f.Now();
    magic.SetActivity(true);
    PhaseLog phases(magic);
    HitLog hits(unit);
    f.RunUntil(t0, 2.5f, [&](float t) {
        phases.Look(t);
        hits.Look(t);
    });
    // The log looks once per frame, so no entry means that the circle was open again before the
    // frame ended. The hits at about 0.2, 1.2 and 2.2 s prove that it did reopen, because each
    // opening hurts the unit once.
    EXPECT_TRUE(phases.Closes.empty()) << "closed and open again within one step";
    ASSERT_EQ(hits.Times.size(), 3u);
    EXPECT_NEAR(hits.Times[1] - hits.Times[0], 1.0f, Slack);
    EXPECT_NEAR(hits.Times[0], 0.2f, Slack) << "the first hit 0.2 s after opening";
}

TEST(PropKinds, MushroomHurtsEachUnitOncePerLifeAndAHeldSwitchArmsItOnce) {
    PropField f;
    PlayerGroup& g = f.W.RegisteredGroup(0);
    NPCUnit* victim = f.Soldier(g, {0, 0, 0});
    NPCUnit* presser = f.Soldier(g, {20, 0, 0});
    ASSERT_TRUE(victim && presser);
    PropMushroom& mushroom = f.Prop<PropMushroom>();
    mushroom.HpRate = {0.05f};
    mushroom.OpemTime = 2;
    mushroom.CloseTime = 1;
    PropSwitch& button = f.Prop<PropSwitch>({20, 0, 0});
    button.Attack.triggerSize = {2, 2, 2};
    // The presser already stands on the switch, 20 away from the mushroom and outside its reach,
    // so the two frames below are enough to press it and arm the target.
    button.SetTargetProp(&mushroom);
    button.AutoOpen = true;
    f.W.Step(2);
    const float t0 = f.Now();
    EXPECT_TRUE(mushroom.IsActivity()) << "armed by the press";
    PhaseLog phases(mushroom);
    HitLog hits(victim);
    // Eight seconds leave room for further explosions at the 2 s fuse, so a held switch that armed
    // the mushroom again would show up in the logs.
    f.RunUntil(t0, 8, [&](float t) {
        phases.Look(t);
        hits.Look(t);
    });
    ExpectTimes(phases.Opens, {2}, "explodes 2 s after the press, once while the switch stays pressed");
    ExpectTimes(hits.Times, {2}, "hits");
    EXPECT_FALSE(mushroom.IsActivity()) << "disarmed after its explosion";

    // Armed again: only a unit it never hurt is hurt.
    NPCUnit* newcomer = f.Soldier(g, {0.5f, 0, 0});
    ASSERT_NE(newcomer, nullptr);
    HitLog fresh(newcomer);
    HitLog old(victim);
    const float t1 = f.Now();
    // Armed by hand this time, not through the switch. The list of units already hurt has to
    // survive the disarming, or the old victim would be hit a second time.
    mushroom.SetActivity(true);
    f.RunUntil(t1, 4, [&](float t) {
        fresh.Look(t);
        old.Look(t);
    });
    EXPECT_EQ(fresh.Times.size(), 1u);
    EXPECT_TRUE(old.Times.empty());
}

TEST(PropKinds, SwitchFlipsItsTargetOncePerPressAndOncePerLifeWhenAsked) {
    // The first target is flipped on once and then left alone, the second flips with each press,
    // and the third is set to TargetState, which is off, no matter how often the switch is
    // pressed.
    const struct {
        bool Opposite, OnlyOnce, TargetState;
        std::vector<bool> AfterPresses; ///< the target's state after press 1, 2, 3
    } cases[] = {
        {true, true, true, {true, true, true}},
        {true, false, true, {true, false, true}},
        {false, false, false, {false, false, false}},
    };
    for (const auto& c : cases) {
        PropField f;
        PlayerGroup& g = f.W.RegisteredGroup(0);
        NPCUnit* presser = f.Soldier(g, {30, 0, 0});
        ASSERT_NE(presser, nullptr);
        // The knives are 30 to the other side, so the presser does not come near them and they
        // serve just as something to arm and disarm.
        PropKnifeRest& target = f.Prop<PropKnifeRest>({-30, 0, 0});
        PropSwitch& button = f.Prop<PropSwitch>();
        button.SetTargetProp(&target);
        button.IsOpposite = c.Opposite;
        button.IsOnlyOnce = c.OnlyOnce;
        button.TargetState = c.TargetState;
        button.AutoOpen = true;
        // When presses are meant to turn the target off, it starts armed; otherwise the first
        // press would have nothing to change.
        if (!c.TargetState) target.AutoOpen = true;
        f.W.Step(3);
        EXPECT_TRUE(button.CanAttack()) << "raised while nobody stands on it";
        for (std::size_t i = 0; i < c.AfterPresses.size(); ++i) {
            // Each round steps on, checks, and steps off again. The half second away lets the
            // switch rise, because without that the next step on would not be a new press.
            presser->GetTransform().SetPosition({0, 0, 0});
            f.W.StepSeconds(0.5);
            EXPECT_FALSE(button.CanAttack()) << "pressed";
            EXPECT_EQ(target.IsActivity(), c.AfterPresses[i]) << "press " << i << " opposite " << c.Opposite;
            presser->GetTransform().SetPosition({30, 0, 0});
            f.W.StepSeconds(0.5);
        }
    }
}

TEST(PropKinds, TheFallingTreeHurtsOnlyInsideItsDamageWindow) {
    // Damage is dealt from AttackTimeDelay until OpenTime, here 1 s. A delay of 0.5 leaves half a
    // second, and the walker arriving at 0.6 is hit once. With 1.0 the window is empty, and with
    // 1.5 it would begin after the fall is over.
    const struct {
        float Delay;
        int Hits;
    } cases[] = {{0.5f, 1}, {1.0f, 0}, {1.5f, 0}};
    for (const auto& c : cases) {
        PropField f;
        PlayerGroup& g = f.W.RegisteredGroup(0);
        NPCUnit* early = f.Soldier(g, {0, 0, 0});      // inside only before the window
        NPCUnit* inside = f.Soldier(g, {30, 0, 0});    // walks in during the window
        ASSERT_TRUE(early && inside);
        PropWitheredTree& tree = f.Prop<PropWitheredTree>();
        tree.HpRate = {0.05f};
        tree.OpenTime = 1;
        tree.AttackTimeDelay = c.Delay;
        f.W.Step(2);
        const float t0 = f.Now();
        tree.SetActivity(true);
        HitLog e(early), i(inside);
        f.RunUntil(t0, 2, [&](float t) {
            // Out at 0.3, before even the earliest window begins at 0.5, so standing under the
            // tree while it starts to fall must not hurt.
            if (t >= 0.3f && t < 0.32f) early->GetTransform().SetPosition({30, 0, 5});
            if (t >= 0.6f && t < 0.62f) inside->GetTransform().SetPosition({0, 0, 0});
            e.Look(t);
            i.Look(t);
        });
        EXPECT_TRUE(e.Times.empty()) << c.Delay;
        EXPECT_EQ(int(i.Times.size()), c.Hits) << c.Delay;
        EXPECT_FALSE(tree.CanAttack()) << "down for good";
    }
}

TEST(PropKinds, DoorWaitsForTheCardScreenThenCarriesTheGroupsAndGoes) {
    PropField f;
    PlayerGroup& g = f.W.RegisteredGroup(0);
    NPCUnit* unit = f.Soldier(g, {0, 0, 0});
    ASSERT_NE(unit, nullptr);
    wh::test::ScreenRecorder screens({PropDoor::CardScreen});
    // The card screen is already open when the door starts, which is the condition the door has to
    // wait out.
    screens.Open({PropDoor::CardScreen});
    wh::SceneObject& holder = f.W.World.CreateObject("DoorHolder");
    PropDoor& door = f.Prop<PropDoor>();
    // The door is hung under a holder because it removes its parent along with itself. The weak
    // reference below turns empty when that happens; the plain reference must not be used after
    // it.
    door.GetTransform().SetParent(&holder.GetTransform());
    wh::SceneObject& target = f.W.World.CreateObject("DoorTarget");
    target.GetTransform().SetPosition({10, 0, 10});
    wh::Ref<wh::SceneObject> holderRef(&holder);
    // The settings and the target are all in place before the first frame, because AutoOpen starts
    // the door without a further call.
    door.needShowCard = true;
    door.longLevelDoor = true;
    door.TimeEffFrom = 1;
    door.TimeEffTo = 1;
    door.AutoOpen = true;
    door.SetTarget(&target.GetTransform());
    PVELevel& level = PVELevel::Instance();

    f.W.StepSeconds(0.2);
    ASSERT_TRUE(door.RoutineRunning());
    EXPECT_TRUE(level.mIsPause());
    // Two seconds are longer than TimeEffFrom, so a door that ignored the open screen would have
    // begun its effect on the unit by now.
    f.W.StepSeconds(2.0);
    EXPECT_TRUE(unit->GetObject().ActiveSelf()) << "no shrinking while the cards show";
    const float closed = f.Now();
    game::UIManager::Instance().CloseGameUI(PropDoor::CardScreen);
    // The next 0.5-s look notices; the move comes TimeEffFrom later.
    float moved = -1, gone = -1;
    f.RunUntil(closed, 4, [&](float t) {
        // The group's own transform is watched, not the soldier's. It arrives 0.2 above the
        // target's height.
        if (moved < 0 && glm::distance(g.GetTransform().Position(), glm::vec3(10, 0.2f, 10)) < 0.01f) moved = t;
        if (gone < 0 && !holderRef) gone = t;
    });
    ASSERT_GE(moved, 0.0f);
    // The door looks for the closed screen every half second, so noticing takes between 0 and 0.5
    // s. With TimeEffFrom of 1 s added, the move falls between 1.0 and 1.5 s after the closing.
    EXPECT_LE(moved, 0.5f + 1.0f + Slack);
    EXPECT_GE(moved, 1.0f - Slack);
    ASSERT_GE(gone, 0.0f) << "the door's parent is removed";
    // The door stays for TimeEffTo after the move, and then the holder goes.
    EXPECT_NEAR(gone - moved, 1.0f, Slack);
    EXPECT_FALSE(level.mIsPause()) << "the level resumed before the door went";
}
