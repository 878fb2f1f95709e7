// The timed records of an attack state: strictly-below timing, the kind
// order, the flush when the state is left, and no hits from the dead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BattleTestWorld.h"
#include "engine/anim/Animator.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/PlayEvent.h"

using namespace game;
using game::test::BattleTestWorld;

namespace {

// One list shared by the effect probe, the units, the sound sink and the summon handler, so the
// order between different kinds of record can be checked. It lives as long as the process and has
// to be emptied between tests.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Put into the test effect's template: notes each time the effect appears.
class JournalProbe : public wh::Behaviour {
protected:
    // Awake runs when the component comes to life on a new instance, so one line here stands for
    // one effect shown.
    void Awake() override { Journal().push_back("effect"); }
};

/// A unit that notes the events and hits it receives.
class JournalUnit : public Unit {
public:
    // Lets a test declare the unit dead directly, without taking it through damage and death.
    bool Dead = false;
    bool IsDead() const override { return Dead; }
    void ActionEvent(const EventData&) override { Journal().push_back("event:" + GetObject().Name()); }
    // Only the call is noted and no HP is taken, so the target remains hittable however many hits
    // a test lands.
    void Hurt(const HitData&, Unit*, const wh::SkillLevel*) override {
        Journal().push_back("hit:" + GetObject().Name());
    }
};

/// A throw-away asset tree holding one effect, E00007, with the probe.
struct EffectTree {
    // mkdtemp writes the final name over the X characters in place, which is why it gets a
    // writable buffer and Root is taken from that buffer afterwards. The directory must exist
    // before the world is built on it.
    EffectTree() {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-playevent-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        Root = pattern;
        std::filesystem::create_directories(Root / "Effect");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anything can load it.
        std::ofstream(Root / "Effect" / "E00007.json")
            << R"({"name": "E00007", "components": [{"type": "JournalProbe"}]})";
        // The component registry outlasts a single test while a new tree is built for each world,
        // so the probe is registered just the first time.
        if (!wh::ComponentRegistry::Contains("JournalProbe"))
            wh::ComponentRegistry::Register<JournalProbe>("JournalProbe");
    }
    // The error_code form keeps a failed removal from throwing out of the destructor.
    ~EffectTree() {
        std::error_code ec;
        std::filesystem::remove_all(Root, ec);
    }
    std::filesystem::path Root;
};

// The order of the bases matters: EffectTree comes first, so its directory is there when
// BattleTestWorld is given the path, and it is destroyed last, after the world that reads from it.
struct EventWorld : EffectTree, BattleTestWorld {
    EventWorld() : BattleTestWorld(EffectTree::Root) {
        Journal().clear();
        UnitManager::Instance().SetSoundSink(
            [](const std::string& name) { Journal().push_back("sound:" + name); });
        UnitManager::Instance().SetSummonHandler([](const SummonData& s, Unit&, const wh::SkillLevel&) {
            Journal().push_back("summon:" + std::to_string(s.ID));
        });
        Attacker = MakeUnit("A", Group(1), {0, 0, 0});
        // One unit ahead of the attacker on z, exactly where the hit volume made in Records() has
        // its centre.
        Target = MakeUnit("T", Group(2), {0, 0, 1});
        // The skill table is handed the row's address, so the row is static and outlives the
        // world. This entry is what makes SkillId a learned skill for the attacker.
        static wh::SkillLevel row;
        row.SkillAttack = 1;
        Attacker->BattleData->SkillLevels.Set(SkillId, &row);
        Event._actionID = SkillId;
        Event._unit = UnitHandle(Attacker);
    }
    ~EventWorld() { UnitManager::Instance().SetSummonHandler(nullptr); }

    // Camp and group are filled in before Register(), so the unit manager first sees a complete
    // unit. The scene object owns the unit; the returned pointer is just for looking.
    JournalUnit* MakeUnit(const char* name, PlayerGroup& group, glm::vec3 at) {
        wh::SceneObject& o = World.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto* u = o.AddComponent<JournalUnit>();
        u->UnitCamp = EUnitCamp::NPC;
        u->selfGroup = GroupHandle(&group);
        UnitManager::Instance().Register(*u);
        return u;
    }
    /// One record of each kind, all at `time` (the event at `eventTime`).
    void Records(float time, float eventTime) {
        PlayEventRecords& r = Event.Records;
        EventData event;
        event.Time = eventTime;
        event.FaceTarget = true;
        r.EventDatas = {event};
        EffectData effect;
        // Effect number 7 leads to the asset E00007 that EffectTree wrote, whose probe makes the
        // appearance visible.
        effect.EffectID = 7;
        effect.EffectTime = time;
        effect.Type = EEffectFollowType::World;
        r.EffectDatas = {effect};
        HitData hit;
        hit.HitTime = time;
        hit.Size = {2, 2, 2};
        hit.Offset = {0, 0, 1};
        hit.HitSoundName = "thud";
        r.HitDatas = {hit};
        SoundData sound;
        sound.SoundName = "swing";
        sound.SoundTime = time;
        r.SoundDatas = {sound};
        SummonData summon;
        summon.ID = 30001;
        summon.SummonTime = time;
        r.SummonDatas = {summon};
    }
    // Hands over what was noted since the last call, so each check sees its own step alone. A
    // moved-from vector has no promised content, hence the explicit clear.
    std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(Journal());
        Journal().clear();
        return out;
    }

    static constexpr int SkillId = 10101;
    PlayEvent Event;
    JournalUnit* Attacker = nullptr;
    JournalUnit* Target = nullptr;
};

using Lines = std::vector<std::string>;

} // namespace

TEST(PlayEvent, RecordsFireStrictlyBelowTheNormalizedTimeKindByKind) {
    EventWorld w;
    w.Records(0.3f, 0.2f);
    // The event's time is exactly 0.2, and 0.2 is not below 0.2, so nothing is due yet.
    w.Event.Fire(0.2f);
    EXPECT_EQ(w.Take(), Lines{}) << "a record at 0.2 waits until the time is past it";
    w.Event.Fire(0.25f);
    EXPECT_EQ(w.Take(), Lines{"event:A"});
    // Now 0.3 is passed and the other four kinds fire, each after the unit event. The hit leaves
    // two lines, the hit itself and then its own sound, before the separate swing sound.
    w.Event.Fire(0.31f);
    EXPECT_EQ(w.Take(), (Lines{"event:A", "effect", "hit:T", "sound:thud", "sound:swing", "summon:30001"}));
    w.Event.Fire(0.6f);
    EXPECT_EQ(w.Take(), Lines{"event:A"}) << "unit events keep coming for the rest of the state";
    w.Event.Flush();
    EXPECT_EQ(w.Take(), Lines{"event:A"}) << "and once more when it is left";
    // The first flush closed the event as well, so a second one finds nothing pending.
    w.Event.Flush();
    EXPECT_EQ(w.Take(), Lines{});
}

TEST(PlayEvent, ARecordAtZeroFiresOnTheFirstFrameAfterTheStart) {
    EventWorld w;
    w.Records(0.0f, 0.0f);
    // A start time of zero is not below zero, so the records wait for the next frame. The six
    // lines then are event, effect, hit, hit sound, swing and summon.
    w.Event.Fire(0.0f);
    EXPECT_EQ(w.Take(), Lines{});
    w.Event.Fire(0.01f);
    EXPECT_EQ(w.Take().size(), 6u);
}

TEST(PlayEvent, AStateCutShortFlushesEveryPendingRecordInTheExitOrder) {
    EventWorld w;
    w.Records(0.6f, 0.6f);
    w.Event.Fire(0.3f);
    EXPECT_EQ(w.Take(), Lines{});
    // Nothing had reached 0.6, so the flush delivers all of it. Here the effect comes before the
    // unit event, the reverse of the order Fire() uses.
    w.Event.Flush();
    EXPECT_EQ(w.Take(), (Lines{"effect", "event:A", "hit:T", "sound:thud", "sound:swing", "summon:30001"}));
    w.Event.Fire(0.9f);
    EXPECT_EQ(w.Take(), Lines{}) << "everything was marked fired";
}

TEST(PlayEvent, ADeadAttackerNeitherHitsNorShowsEffects) {
    EventWorld w;
    // The event is put at 0.9, after the step to 0.5, so it stays out of the first check and shows
    // up in the flush.
    w.Records(0.3f, 0.9f);
    w.Attacker->Dead = true;
    w.Event.Fire(0.5f);
    EXPECT_EQ(w.Take(), (Lines{"sound:swing", "summon:30001"}));
    // The effect and the hit suppressed at 0.5 do not come back on leaving the state, while the
    // unit event is delivered even to a dead attacker.
    w.Event.Flush();
    EXPECT_EQ(w.Take(), Lines{"event:A"});
}

TEST(PlayEvent, WithoutTheLearnedSkillTheHitIsSpent) {
    EventWorld w;
    w.Records(0.3f, 0.9f);
    // No skill row is stored under 999. The hit and the summon need that row and stay silent,
    // while the effect and the sound do without it. The hit is still marked as done, so it cannot
    // land later in the state.
    w.Event._actionID = 999;
    w.Event.Fire(0.5f);
    EXPECT_EQ(w.Take(), (Lines{"effect", "sound:swing"}));
    EXPECT_TRUE(w.Event.Records.HitDatas[0].Hited);
}

TEST(PlayEvent, RecordsLoadFromControllerFieldsAndBadShapesAreRefused) {
    PlayEventRecords r;
    std::string error;
    ASSERT_TRUE(
        r.Load(nlohmann::json::parse(R"({"HitDatas": [{"HitTime": 0.5, "Size": [1, 2, 3], "HitCount": 2,
        "TriggerBuff": true}], "EffectDatas": [{"EffectID": 12, "Type": 2, "Part": "Hint"}]})"),
               error))
        << error;
    ASSERT_EQ(r.HitDatas.size(), 1u);
    EXPECT_EQ(r.HitDatas[0].Size, glm::vec3(1, 2, 3));
    EXPECT_EQ(r.HitDatas[0].HitCount, 2);
    EXPECT_TRUE(r.HitDatas[0].TriggerBuff);
    // HitTimescale is absent from the JSON, so this is the default that a missing field keeps.
    EXPECT_FLOAT_EQ(r.HitDatas[0].HitTimescale, 1.0f);
    EXPECT_EQ(r.EffectDatas[0].Type, EEffectFollowType::Part);
    // In turn: an object where a list belongs, a vector with two numbers, a follow type outside
    // the enum, a number as a sound name, and a list at the top level.
    const char* bad[] = {R"({"HitDatas": {"HitTime": 1}})", R"({"HitDatas": [{"Size": [1, 2]}]})",
                         R"({"EffectDatas": [{"Type": 7}]})", R"({"SoundDatas": [{"SoundName": 3}]})",
                         R"([1, 2])"};
    for (const char* text : bad) {
        PlayEventRecords broken;
        // Cleared on each round, so a message left by the previous text cannot satisfy the check
        // for this one.
        error.clear();
        EXPECT_FALSE(broken.Load(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(PlayEvent, AnAttackStunnedHalfwayStillLandsItsHitOnce) {
    BattleTestWorld w;
    // Real soldiers this time, 1.2 apart and turned to face each other, so the hit comes from the
    // loaded attack data and takes real HP.
    NPCUnit* attacker = w.Spawn(101, &w.Group(1), {0, 0, 0}, 0);
    NPCUnit* target = w.Spawn(105, &w.Group(2), {0, 0, 1.2f}, 180);
    ASSERT_TRUE(attacker && target);
    w.Step(3);
    ASSERT_TRUE(attacker->Character->Action(10101, true));
    const int before = target->BattleData->NowHP;
    const wh::Animator* anim = attacker->Character->GetAnimator();
    // Steps until the attack is more than a quarter through, with a cap of 120 frames so a missing
    // state cannot hang the test. The asserts below then tell a timeout from a good stop: still in
    // the attack, before its middle, and no HP lost yet.
    for (int i = 0; i < 120 && !(anim->GetCurrentStateInfo(0).IsName("Skill_10101") &&
                                 anim->GetCurrentStateInfo(0).NormalizedTime > 0.25f);
         ++i)
        w.Step();
    ASSERT_TRUE(anim->GetCurrentStateInfo(0).IsName("Skill_10101"));
    ASSERT_LT(anim->GetCurrentStateInfo(0).NormalizedTime, 0.5f);
    EXPECT_EQ(target->BattleData->NowHP, before);
    // The stun forces the animator out of the attack state, and leaving it flushes the pending
    // hit, so the target loses HP although the swing never finished.
    attacker->Dizziness(true);
    w.Step(2);
    EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Dizziness"));
    const int after = target->BattleData->NowHP;
    EXPECT_LT(after, before);
    // One more second shows that the flushed hit does not land again.
    w.StepSeconds(1.0);
    EXPECT_EQ(target->BattleData->NowHP, after);
}
