// An army set up for a match from its template and record: the chief under
// "RoleParent", the player's army and its notices, the circle animation,
// cheering, and the safe-zone callback.
#include <gtest/gtest.h>

#include <memory>

#include "BattleTestWorld.h"
#include "engine/core/Args.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/VibratorPlugin.h"
#include "engine/fx/LineRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/framework/AudioListenerControl.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/IObserver.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/VibratorTool.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

namespace {

// Makes an army from the template without a chief or soldiers, or returns null if the template or
// its component is missing. Layer and place are set here so that a later SetValue finds them
// ready.
PlayerGroup* FromTemplate(int layer, glm::vec3 at) {
    wh::SceneObject* o = CommonFunction::CreateSoldier(GlobalConst::PATH_PLAYERGROUP, nullptr);
    auto* g = o ? o->GetComponent<PlayerGroup>() : nullptr;
    if (!g) return nullptr;
    g->Reset();
    g->mGroupLayer = layer;
    g->GetTransform().SetPosition(at);
    return g;
}

// A record with a chief of level 3 and no soldiers, so the death of the chief is also the death of
// the army's last unit.
std::shared_ptr<wh::GroupData> Army(std::uint32_t chief) {
    auto data = std::make_shared<wh::GroupData>();
    data->ChiefData = std::make_shared<wh::GroupNPCData>(chief, 3);
    return data;
}

// Listens for the hero death message alone and keeps the chief named in each notice. The pointers
// are stored untyped, because they are compared and not followed.
struct HeroDeaths : IObserver {
    std::vector<const void*> Chiefs;
    void OnRegister() override {}
    void OnRemove() override {}
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::UI_GAME_HERODIE};
    }
    void NotificationHandle(std::uint32_t, const wh::Args& content) override {
        // A notice without content is recorded as null, so it still counts. The cast needs the
        // exact type NPCUnit*: a notice that carried a pointer to a derived type would throw.
        Chiefs.push_back(content.Empty() ? nullptr : std::any_cast<NPCUnit*>(content[0]));
    }
};

} // namespace

TEST(ArmySetUp, ThePlayersArmyGetsItsChiefCircleListenerAndDeathNotice) {
    // The same steps run for the player's army and for a computer's, each in a fresh world, so
    // every difference between the two comes from the manual flag and the layer.
    for (bool manual : {true, false}) {
        BattleTestWorld w;
        // The device stand-ins record the phone's vibration pulses.
        wh::HostConfig host;
        host.AssetsDir = WARHOST_TEST_ASSETS;
        auto devices = wh::HeadlessHost::CreateDevices(w.World, host);
        // Counts strong pulses alone, so weaker vibrations do not disturb the result.
        const auto strongPulses = [&] {
            int n = 0;
            for (const auto& p : devices->Vibrator().Pulses()) n += p.Amplitude == VibratorTool::StrongAmplitude;
            return n;
        };
        HeroDeaths deaths;
        MessageCenter::Instance().RegisterObserver(deaths);
        // The player's army takes layer 0 and the computer's layer 1.
        PlayerGroup* g = FromTemplate(manual ? 0 : 1, {3, 0, 4});
        ASSERT_TRUE(g);
        g->SetValue(Army(12), manual);
        PlayerUnit* chief = g->Chief();
        ASSERT_TRUE(chief);
        EXPECT_EQ(chief->GetTransform().Parent(), &w.Roles->GetTransform());
        EXPECT_EQ(glm::distance(chief->GetTransform().Position(), glm::vec3(3, 0, 4)) < 0.5f, true);
        EXPECT_EQ(chief->UnitCamp, EUnitCamp::Player);
        EXPECT_EQ(chief->unitLevel, 3);
        EXPECT_EQ(chief->selfGroup.Get(), g);
        EXPECT_EQ(UnitManager::Instance().LocalPlayer() == chief, manual);
        EXPECT_EQ(g->Obj_SelfCircle.Get()->ActiveSelf(), manual) << "only the player's army shows its circle";
        const AudioListenerControl* listener = AudioListenerControl::Existing();
        // A computer army passes in two ways: no listener exists at all, or one exists without a
        // target.
        EXPECT_EQ(listener ? listener->target.Get() : nullptr, manual ? &g->GetTransform() : nullptr)
            << "placed sounds are heard from the player's army";
        EXPECT_TRUE(g->CombatPos.Get()) << "the label anchor comes from the template";
        EXPECT_EQ(g->FlagSoldier(), chief);
        EXPECT_EQ(g->circleRadius(), 5.0f);
        // Far more damage than the chief has health, dealt in the zone's name with no attacker.
        chief->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
        EXPECT_TRUE(g->IsDie());
        EXPECT_EQ(deaths.Chiefs.size(), manual ? 1u : 0u);
        if (manual) {
            EXPECT_EQ(deaths.Chiefs[0], chief);
        }
        EXPECT_EQ(strongPulses(), manual ? 1 : 0) << "the phone shakes when the player's chief falls";
        // The message centre outlives this loop pass and the observer does not, so it is taken off
        // the list before it goes out of scope.
        MessageCenter::Instance().RemoveObserver(deaths);
    }
}

TEST(ArmySetUp, TheDrawnCircleEasesToItsNewRadius) {
    BattleTestWorld w;
    PlayerGroup* g = FromTemplate(1, {0, 0, 0});
    ASSERT_TRUE(g && g->circleline.Get() && g->CircleDir.Get());
    // Eleven units give a radius of 6 and four columns. The drawn line sits half a unit inside, at
    // 5.5.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(w.Spawn(101, g, {float(i), 0, 0}));
    // A full second is longer than the easing takes, so the drawn radius has settled and can be
    // compared exactly.
    w.StepSeconds(1.0);
    EXPECT_EQ(g->circleRadius(), 6.0f);
    EXPECT_FLOAT_EQ(g->DrawnRadius(), 5.5f) << "half a unit inside the absorb radius";
    EXPECT_EQ(g->CircleDir.Get()->LocalPosition(), glm::vec3(0, 0, 6));
    EXPECT_EQ(g->LineMaxCount(), 4);
    // Seven more make eighteen, the first count with a radius of 7; seventeen would still give 6.
    // The radius itself changes at once and just the drawn line eases after it.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(w.Spawn(101, g, {float(i), 0, 2}));
    EXPECT_EQ(g->circleRadius(), 7.0f);
    // The line goes from 5.5 to 6.5 in about half a second, so a quarter of a second should bring
    // it near 6.0. The wide band leaves room for the easing curve and the step size.
    w.StepSeconds(0.25);
    EXPECT_GT(g->DrawnRadius(), 5.6f);
    EXPECT_LT(g->DrawnRadius(), 6.4f) << "about half way after half the time";
    // Together 0.55 seconds have passed, just beyond the end of the easing, so the final value
    // must be exact. The line object's scale carries the drawn radius.
    w.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(g->DrawnRadius(), 6.5f);
    EXPECT_FLOAT_EQ(g->circleline.Get()->GetTransform().LocalScale().x, 6.5f);
}

TEST(ArmySetUp, AUnitThatJoinsACheeringArmyCheersAtOnce) {
    BattleTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* first = w.Spawn(101, &g, {0, 0, 0});
    g.PlayCheer();
    EXPECT_TRUE(first->Character->IsCheering());
    // Spawned after the call to PlayCheer, so joining the army is what must start its cheer.
    NPCUnit* late = w.Spawn(102, &g, {2, 0, 0});
    EXPECT_TRUE(late->Character->IsCheering());
}

TEST(ArmySetUp, TheSafeZoneCallbackFollowsThePlayersChangesAndEveryDeath) {
    for (bool manual : {true, false}) {
        BattleTestWorld w;
        PlayerGroup& g = w.Group(manual ? 0 : 1);
        NPCUnit* only = w.Spawn(101, &g, {0, 0, 0});
        int calls = 0;
        g.UpdateRunAwayFog = [&] { ++calls; };
        // The calls are true, true, false. The first and the third change the state and the second
        // does not, which gives two calls of the callback.
        g.SetNeedRunAwayFog(true);
        g.SetNeedRunAwayFog(true);
        g.SetNeedRunAwayFog(false);
        EXPECT_EQ(calls, manual ? 2 : 0) << "one call per change, for the player's army only";
        // The army's one unit dies, and with it the army. That adds a call on top of the earlier
        // count: 2 becomes 3 for the player, 0 becomes 1 for a computer army.
        only->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
        EXPECT_EQ(calls, manual ? 3 : 1) << "every army's death calls it";
    }
}
