// The arena's safe zone: its shrink schedule, its square with the border
// inside, the tick that hurts the armies' units outside it, its warnings, and
// its pauses.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/core/Time.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "game/battle/FogofwarSystem.h"
#include "game/framework/IObserver.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

namespace {

// Checks the zone frame by frame on game time. ZoneWorld builds the tagged marker the zone needs
// and keeps its material, so that tests can read the border the zone writes there. Run advances
// the world and then ticks the zone, while Unit supplies units with a chosen maximum health.
// Warnings travel through the message centre to the listener declared here. The zone is a
// singleton, so each world clears it at both ends, and a test calls Start itself once its scene is
// ready.
struct TipsListener : IObserver {
    std::vector<float> At; ///< game times of the warnings
    std::vector<std::size_t> Sizes;
    void OnRegister() override {}
    void OnRemove() override {}
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::UI_TIPS_GAMEMSG};
    }
    void NotificationHandle(std::uint32_t, const wh::Args& content) override {
        At.push_back(wh::Time::GameTime());
        // The number of arguments is kept because a warning shown at once carries two.
        Sizes.push_back(content.Size());
    }
};

class ZoneWorld : public BattleTestWorld {
public:
    explicit ZoneWorld(glm::vec3 centre = {0, 0, 0}) : BattleTestWorld(WARHOST_TEST_ASSETS, 120.0f) {
        wh::SceneObject& marker = World.CreateObject("Fog");
        marker.SetTag(GlobalConst::FOG_TAG);
        marker.GetTransform().SetPosition(centre);
        auto* mesh = marker.AddComponent<wh::MeshRenderer>();
        Material = std::make_shared<wh::Material>("Zone/SquareBorder");
        mesh->SetSharedMaterial(Material);
        Zone().Clear();
    }
    ~ZoneWorld() { Zone().Clear(); }
    static FogofwarSystem& Zone() { return FogofwarSystem::Instance(); }
    /// Frames of 1/60 s, the zone ticked after each as the match does.
    void Run(double seconds) {
        // Sums of 1/60 can end a hair below the target, which would cost one more frame. The small
        // slack keeps Run(1.0 / 60.0) at a single frame.
        const double end = wh::Time::State().GameTime + seconds - 1e-9;
        while (wh::Time::State().GameTime < end) {
            Step();
            // Ticked after the step, so the zone sees the time of the frame just run.
            Zone().OnFixedUpdate();
        }
    }
    NPCUnit* Unit(PlayerGroup* g, glm::vec3 at, int maxHp) {
        NPCUnit* u = Spawn(101, g, at);
        if (!u) return nullptr;
        // The call takes a difference, not a new value: for a unit with 60 that should have 95, it
        // passes 35.
        u->BattleData->ChangeRealMaxHP(maxHp - u->BattleData->MaxHP());
        u->BattleData->FixMaxHp();
        // Filled last, so that the current health reaches the new maximum.
        u->BattleData->FillHP();
        return u;
    }
    std::shared_ptr<wh::Material> Material;
};

} // namespace

TEST(SafeZone, ShrinksBy18OverTenSecondsEveryThirtySecondsDownTo18) {
    ZoneWorld w;
    w.Step();
    FogofwarSystem& zone = ZoneWorld::Zone();
    zone.Start();
    ASSERT_TRUE(zone.Started());
    // Start writes the border at once, before the first tick.
    EXPECT_EQ(w.Material->GetFloat("_Radius"), 90.0f);
    EXPECT_EQ(w.Material->GetFloat("_Width"), 3.0f);
    // Shrinks begin at 30, 60, 90 and 120 s and take 1.8 a second for ten seconds. At 35 s that is
    // 90 - 5 x 1.8 = 81, and at 130 s it is 90 - 4 x 18 = 18. One frame moves the edge by 0.03,
    // well under the tolerance.
    const struct {
        double At;      ///< seconds after the start
        float Radius;   ///< half-size then
        float Within;   ///< one frame of shrinking, or exact
    } timeline[] = {{30, 90, 0}, {35, 81, 0.07f}, {40, 72, 0.07f}, {70, 54, 0.07f},
                    {100, 36, 0.07f}, {130, 18, 0.07f}, {150, 18, 0}};
    double elapsed = 0;
    for (const auto& k : timeline) {
        // The times count from the start, so only the part not yet run is added.
        w.Run(k.At - elapsed);
        elapsed = k.At;
        EXPECT_NEAR(zone.mRadius(), k.Radius, k.Within) << "at t = " << k.At;
        EXPECT_EQ(w.Material->GetFloat("_Radius"), zone.mRadius()) << "the border follows, t = " << k.At;
    }
    EXPECT_FALSE(zone.Reducing()) << "no fifth shrink at 18";
    w.Run(60);
    EXPECT_EQ(zone.mRadius(), 18.0f);
}

TEST(SafeZone, TheBorderIsInsideAndTheWarningSquareIsTenSmaller) {
    ZoneWorld w({10, 0, -20});
    ZoneWorld::Zone().Start();
    const FogofwarSystem& zone = ZoneWorld::Zone();
    // Around the centre (10, -20) the zone spans x -80 to 100 and z -110 to 70, and the warning
    // square x -70 to 90. The corner (-80, 70) counts as inside, so the shape is a square and not
    // a circle; its height of 5 plays no part.
    const struct {
        glm::vec3 P;
        bool Outside, OutsideTip;
    } cases[] = {{{10, 0, -20}, false, false},  {{100, 0, -20}, false, true},  {{-80, 5, 70}, false, true},
                 {{100.01f, 0, 0}, true, true}, {{10, 0, -110.01f}, true, true}, {{90, 0, -20}, false, false},
                 {{90.01f, 0, -20}, false, true}};
    for (const auto& k : cases) {
        EXPECT_EQ(zone.IsOutsideTheCircle(k.P), k.Outside) << k.P.x << ", " << k.P.z;
        EXPECT_EQ(zone.IsOutsideTipCircle(k.P), k.OutsideTip) << k.P.x << ", " << k.P.z;
    }
}

TEST(SafeZone, OutsideUnitsOfASideLoseATenthOfMaxHpEverySecond) {
    ZoneWorld w;
    PlayerGroup& g = w.Group(1);
    // A maximum of 95 shows the truncation: a tenth is 9.5, and rounding up would leave 85 instead
    // of 86.
    NPCUnit* out = w.Unit(&g, {100, 0, 0}, 95);
    NPCUnit* border = w.Unit(&g, {90, 0, 0}, 95);
    NPCUnit* inside = w.Unit(&g, {0, 0, 0}, 95);
    NPCUnit* neutral = w.Unit(nullptr, {-100, 0, 0}, 95);
    ASSERT_TRUE(out && border && inside && neutral);
    // The unit stands outside the border like the first one, so only its lack of an army can spare
    // it.
    neutral->UnitCamp = EUnitCamp::Neutral;
    ASSERT_EQ(out->BattleData->MaxHP(), 95);
    w.Step();
    ZoneWorld::Zone().Start();
    w.Run(1.0 / 60.0);
    EXPECT_EQ(out->BattleData->NowHP, 86) << "trunc(0.1 x 95) = 9, on the first tick after the start";
    w.Run(0.5);
    EXPECT_EQ(out->BattleData->NowHP, 86) << "one tick a second";
    w.Run(0.55);
    // The loss is a tenth of the maximum each time: 86 - 9 = 77, where a tenth of the current 86
    // would take 8.
    EXPECT_EQ(out->BattleData->NowHP, 77);
    EXPECT_EQ(border->BattleData->NowHP, 95) << "the border is inside";
    EXPECT_EQ(inside->BattleData->NowHP, 95);
    EXPECT_EQ(neutral->BattleData->NowHP, 95) << "neutral soldiers take no zone damage";
    PlayerGroup& other = w.Group(2);
    other.AddSoldier(*neutral);
    neutral->UnitCamp = EUnitCamp::NPC;
    // One second holds exactly one damage tick, so 95 falls to 86.
    w.Run(1.0);
    EXPECT_EQ(neutral->BattleData->NowHP, 86) << "once it has joined an army it does";
}

TEST(SafeZone, WarnsFiveSecondsBeforeEachShrinkAndNotAfterTheLast) {
    ZoneWorld w;
    TipsListener tips;
    MessageCenter::Instance().RegisterObserver(tips);
    w.Step();
    // The clock has already moved by a step, so the warnings are measured from here.
    const float start = wh::Time::GameTime();
    ZoneWorld::Zone().Start();
    // Long enough to pass 145 s, where a fifth warning would come.
    w.Run(200);
    // The listener is a local, so it has to leave the message centre before the test ends.
    MessageCenter::Instance().RemoveObserver(tips);
    // Shrinks begin at 30, 60, 90 and 120: four warnings, none for the shrink
    // that no longer comes once the zone is at its smallest.
    ASSERT_EQ(tips.At.size(), 4u);
    const float want[] = {25, 55, 85, 115};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(tips.At[i] - start, want[i], 0.02f) << i;
        EXPECT_EQ(tips.Sizes[i], 2u) << "shown at once, ahead of queued lines";
    }
}

TEST(SafeZone, PausedByItsFlagItNeitherShrinksNorHurtsThenCatchesUp) {
    ZoneWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* out = w.Unit(&g, {100, 0, 0}, 1000);
    ASSERT_TRUE(out);
    w.Step();
    FogofwarSystem& zone = ZoneWorld::Zone();
    zone.Start();
    zone.SetPause(true);
    // Past the first shrink at 30 s and past dozens of damage ticks.
    w.Run(45);
    EXPECT_EQ(zone.mRadius(), 90.0f);
    EXPECT_EQ(out->BattleData->NowHP, 1000);
    zone.SetPause(false);
    w.Run(1.0 / 60.0);
    // Missed ticks do not add up: one tick takes 100 of the 1000, however long the pause was.
    EXPECT_EQ(out->BattleData->NowHP, 900) << "the passed tick runs on the first tick after resuming";
    EXPECT_TRUE(zone.Reducing()) << "and the passed shrink begins";
}

TEST(SafeZone, StoppedGameTimeMovesTheWholeSchedule) {
    ZoneWorld w;
    w.Step();
    FogofwarSystem& zone = ZoneWorld::Zone();
    zone.Start();
    const float firstShrink = zone.NextReduceTime();
    w.Run(20);
    wh::Time::SetTimeScale(0);
    // 600 frames are ten seconds of real time, as much as was left until the shrink at 30 s.
    for (int i = 0; i < 600; ++i) {
        w.Step();
        zone.OnFixedUpdate();
    }
    // The time scale is global, so it is put back once the frozen frames are done.
    wh::Time::SetTimeScale(1);
    // The schedule is kept in game time: the stored moment stays the same, and it arrives later in
    // real time.
    EXPECT_EQ(zone.NextReduceTime(), firstShrink);
    EXPECT_EQ(zone.mRadius(), 90.0f);
}

TEST(SafeZone, WithoutAMarkerOrItsRendererTheZoneDoesNotRun) {
    {
        // This plain world is given no marker; Start must then leave the zone stopped.
        BattleTestWorld w;
        FogofwarSystem::Instance().Clear();
        FogofwarSystem::Instance().Start();
        EXPECT_FALSE(FogofwarSystem::Instance().Started());
    }
}

TEST(SafeZone, ClearStopsAndResets) {
    ZoneWorld w;
    w.Step();
    FogofwarSystem& zone = ZoneWorld::Zone();
    zone.Start();
    // Six seconds into the first shrink the half-size is near 79, so Clear has to end a shrink in
    // progress as well as restore the radius.
    w.Run(36);
    ASSERT_LT(zone.mRadius(), 90.0f);
    zone.Clear();
    EXPECT_FALSE(zone.Started());
    EXPECT_EQ(zone.mRadius(), 90.0f);
    EXPECT_FALSE(zone.Reducing());
}
