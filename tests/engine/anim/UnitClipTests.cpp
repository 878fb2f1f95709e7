// The clip curves of the shipped unit controllers, played on the named parts
// of their models: every animated part exists, the locomotion blend moves
// the body more the faster it goes, the attack swings the weapon through
// the hit, and the death leaves the body lying on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wh {
namespace {

class UnitClips : public ::testing::TestWithParam<const char*> {
protected:
    AssetDatabase Db{WARHOST_TEST_ASSETS};
    World world;
    SceneObject* model = nullptr;
    Animator* animator = nullptr;

    // The battle's hit behaviour is not part of the engine; a silent stand-in takes its place.
    static void SetUpTestSuite() { StateBehaviour::Register<StateBehaviour>("PlayEvent"); }

    /// The model's part tree (names and local placements) without its
    /// renderers, and an animator with the model's controller.
    void Build() {
        const std::string name = GetParam();
        auto tpl = Db.Load<JsonAsset>("Models/" + name);
        ASSERT_TRUE(tpl) << Db.LastError();
        model = &world.CreateObject(name);
        std::function<void(const nlohmann::ordered_json&, Transform&)> add = [&](const auto& node,
                                                                                 Transform& parent) {
            for (const auto& child : node.value("children", nlohmann::ordered_json::array())) {
                SceneObject& o = world.CreateObject(child.at("name").template get<std::string>(), &parent);
                const auto t = child.value("transform", nlohmann::ordered_json::object());
                if (t.contains("position"))
                    o.GetTransform().SetLocalPosition({t["position"][0].template get<float>(),
                                                       t["position"][1].template get<float>(),
                                                       t["position"][2].template get<float>()});
                if (t.contains("rotation"))
                    o.GetTransform().SetLocalEulerAngles({t["rotation"][0].template get<float>(),
                                                          t["rotation"][1].template get<float>(),
                                                          t["rotation"][2].template get<float>()});
                add(child, o.GetTransform());
            }
        };
        add(tpl->Json, model->GetTransform());
        auto controller = Db.Load<JsonAsset>("Animator/" + name);
        ASSERT_TRUE(controller) << Db.LastError();
        auto c = LoadController(nlohmann::json(controller->Json), "Animator/" + name);
        ASSERT_TRUE(c);
        animator = model->AddComponent<Animator>();
        animator->SetController(c);
    }
    Transform& Part(const char* path) { return *model->GetTransform().Find(path); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(1.0 / 60);
    }
    /// The world point at the tip of the weapon (its box points along +z).
    glm::vec3 WeaponTip() {
        Transform& w = Part("Weapon");
        return glm::vec3(w.LocalToWorld() * glm::vec4(0, 0, 0.5f, 1));
    }
};

TEST_P(UnitClips, EveryCurveFindsItsPart) {
    LogCapture log(LogLevel::Warning);
    Build();
    ASSERT_FALSE(animator->Controller()->Channels().empty());
    animator->SetBool("Freeze", false);
    animator->SetBool("OnGround", true);
    Frames(5);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Ground"));
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}

TEST_P(UnitClips, FasterLocomotionMovesTheBodyMore) {
    Build();
    animator->SetBool("Freeze", false);
    animator->SetBool("OnGround", true);
    Frames(2);
    const glm::vec3 rest = Part("Body").LocalPosition();
    float previous = -1.0f;
    for (float speed : {0.0f, 1.0f, 2.0f}) {
        animator->SetFloat("Speed", speed);
        float most = 0.0f;
        for (int i = 0; i < 60; ++i) { // one whole cycle
            Frames(1);
            most = std::max(most, glm::length(Part("Body").LocalPosition() - rest));
        }
        EXPECT_GT(most, previous + 0.005f) << "Speed " << speed;
        previous = most;
    }
    EXPECT_LT(previous, 0.3f) << "a stride, not a leap";
}

TEST_P(UnitClips, TheAttackSwingsTheWeaponThroughTheHitAndBack) {
    Build();
    animator->Play("Ground");
    Frames(2);
    const glm::vec3 rest = WeaponTip();
    animator->Play("Attack");
    Frames(1);
    float lowest = rest.y, highest = rest.y;
    while (animator->GetCurrentStateInfo().IsName("Attack")) {
        const float n = animator->GetCurrentStateInfo().NormalizedTime;
        Frames(1);
        if (n < 0.35f)
            highest = std::max(highest, WeaponTip().y);
        else
            lowest = std::min(lowest, WeaponTip().y);
    }
    EXPECT_GT(highest, rest.y + 0.2f) << "wound up";
    EXPECT_LT(lowest, rest.y - 0.2f) << "struck down";
    Frames(12); // the fade back to Ground
    EXPECT_NEAR(glm::length(WeaponTip() - rest), 0.0f, 0.1f) << "back in the hand, within the idle sway";
}

TEST_P(UnitClips, DeathLeavesTheBodyLyingOnTheGround) {
    Build();
    animator->Play("Ground");
    Frames(2);
    animator->SetBool("Dead", true);
    Frames(1);
    ASSERT_TRUE(animator->GetCurrentStateInfo().IsName("Dead"));
    Frames(70);
    EXPECT_GE(animator->GetCurrentStateInfo().NormalizedTime, 1.0f);
    const Transform& body = Part("Body");
    EXPECT_LT(body.LocalPosition().y, 0.4f);
    EXPECT_LT(body.LocalPosition().z, -0.6f) << "fell backwards";
    const glm::vec3 up = body.LocalRotation() * glm::vec3(0, 1, 0);
    EXPECT_LT(std::abs(up.y), 0.1f) << "lying flat";
    EXPECT_GT(Part("Head").LocalPosition().y, 0.0f) << "above the ground, not under it";
    EXPECT_LT(Part("Head").LocalPosition().y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, UnitClips, ::testing::Values("Hero_11", "Soldier_101"));

} // namespace
} // namespace wh
