/*
 * Spawns effects, soldiers and plain template copies through CommonFunction and checks their
 * names, parents, placement, layers and pooling. Effect tests run on the shipped assets, where an
 * effect comes from a pool and returns to it when its time is up. Model tests write a small Knight
 * template whose layers, position and scale differ from those of its parent Army, so each value
 * shows where it came from. Every test builds its own world, and the object pointers it gets are
 * used only while that world lives.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/DespawnGameObject.h"
#include "game/framework/GamePools.h"
#include "game/framework/PoolMember.h"

using game::CommonFunction;
using game::test::ResourceTestWorld;

namespace {

// Rounds to three decimals so that positions can be compared with ==: 2.9999998 becomes 3000 /
// 1000 = 3.
glm::vec3 Rounded(glm::vec3 v) {
    return glm::round(v * 1000.0f) / 1000.0f;
}

/// The shipped asset tree (the effects under "Effect/"), plus a battle parent.
struct ShippedWorld : ResourceTestWorld {
    ShippedWorld() : ResourceTestWorld(WARHOST_TEST_ASSETS) {
        Battle = &World.CreateObject("Battle");
        Battle->SetLayer(9);
    }
    wh::SceneObject* Battle = nullptr;
};

/// A throw-away tree with a unit model whose "Cape" is switched off.
struct ModelWorld : ResourceTestWorld {
    ModelWorld() {
        // All parts are on layer 3 and Army is on 11, so a part found on 11 must have taken it
        // from the parent. The file has to be written before the template is loaded at the end of
        // this constructor.
        Write("Role/Knight.json", R"({"name": "Knight", "layer": 3,
            "transform": {"position": [4, 0, 4], "scale": [2, 2, 2]},
            "components": [{"type": "DespawnGameObject", "delaytime": 5}],
            "children": [
                {"name": "Body", "layer": 3, "children": [{"name": "Sword", "layer": 3}]},
                {"name": "Cape", "layer": 3, "active": false, "children": [{"name": "Clasp", "layer": 3}]}
            ]})");
        Army = &World.CreateObject("Army");
        Army->SetLayer(11);
        // Away from the origin, so that a local position can be told from a world position.
        Army->GetTransform().SetPosition({1, 0, 2});
        Knight = wh::AssetDatabase::Global().Load<wh::TemplateAsset>("Role/Knight");
    }
    wh::SceneObject* Army = nullptr;
    std::shared_ptr<wh::TemplateAsset> Knight;
};

// Gives -1 for a path that doesn't exist, so a wrong path shows up as a failed comparison instead
// of a null access.
int LayerAt(wh::SceneObject& root, const char* path) {
    wh::Transform* t = root.GetTransform().Find(path);
    return t ? t->GetObject().Layer() : -1;
}

} // namespace

TEST(CommonFunctionScene, EffectNumbersHaveAtLeastFiveDigits) {
    // Zeros fill the number up to five digits and longer numbers are not cut. The minus sign is
    // not counted as a digit: -3 becomes "-00003", six characters.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00000"}, {7, "00007"}, {42, "00042"}, {99999, "99999"}, {123456, "123456"}, {-3, "-00003"}};
    for (const auto& [id, text] : cases)
        EXPECT_EQ(CommonFunction::EffectNumber(id), text) << id;
    EXPECT_EQ(CommonFunction::EffectName(1), "E00001");
    EXPECT_EQ(CommonFunction::PEffectName(1), "P00001");
    EXPECT_EQ(CommonFunction::BuffEffectName(7), "B00007");
    EXPECT_EQ(CommonFunction::GroupEffectName(123456), "G123456");
}

TEST(CommonFunctionScene, NumberedEffectsSpawnFromTheirTemplatesNamedAndPlaced) {
    using Getter = std::function<wh::SceneObject*(int, wh::Transform*, const glm::vec3&, const glm::quat&)>;
    struct Case {
        const char* Helper;
        Getter Get;
        int Id;
        const char* Name;
    };
    // GetEffect takes a number or a name, so lambdas pick the overload; they also give all four
    // helpers one common signature.
    const std::vector<Case> cases = {
        {"GetEffect", [](int i, auto* p, auto& a, auto& b) { return CommonFunction::GetEffect(i, p, a, b); },
         1, "E00001"},
        {"GetPEffect",
         [](int i, auto* p, auto& a, auto& b) { return CommonFunction::GetPEffect(i, p, a, b); }, 1,
         "P00001"},
        {"GetBuffEffect",
         [](int i, auto* p, auto& a, auto& b) { return CommonFunction::GetBuffEffect(i, p, a, b); }, 7,
         "B00007"},
        {"GetGroupEffect",
         [](int i, auto* p, auto& a, auto& b) { return CommonFunction::GetGroupEffect(i, p, a, b); }, 123456,
         "G123456"},
    };
    const glm::vec3 at(3, 1, -2);
    const glm::quat turn = wh::Transform::FromEuler({0, 90, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Helper);
        // A new world for each helper, so the cached template checked at the end was loaded by
        // this very call.
        ShippedWorld w;
        wh::SceneObject* fx = c.Get(c.Id, &w.Battle->GetTransform(), at, turn);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->Name(), c.Name);
        EXPECT_TRUE(fx->ActiveSelf());
        EXPECT_EQ(fx->GetTransform().Parent(), &w.Battle->GetTransform());
        EXPECT_EQ(Rounded(fx->GetTransform().Position()), at);
        // A quaternion and its negative are the same rotation, hence the absolute value: a dot
        // product of 1 or -1 both mean equal.
        EXPECT_NEAR(std::abs(glm::dot(fx->GetTransform().Rotation(), turn)), 1.0f, 1e-5f);
        EXPECT_NE(fx->GetComponent<game::PoolMember>(), nullptr);
        EXPECT_TRUE(w.Resources().IsCached("Template", std::string("Effect/") + c.Name));
    }
}

TEST(CommonFunctionScene, AMissingEffectIsLoggedOncePerCallAndGivesNothing) {
    ShippedWorld w;
    for (int call = 1; call <= 2; ++call) {
        EXPECT_EQ(CommonFunction::GetEffect(4242, nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0)), nullptr);
        // The count grows with each call, so a failed lookup is neither remembered nor silenced.
        EXPECT_EQ(w.CountLog("E04242 == null"), call);
    }
    // The overload by name uses the text as it stands, with no letter or zeros added.
    EXPECT_EQ(CommonFunction::GetEffect("Nope", nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(w.CountLog("Nope == null"), 1);
    // Failed requests must not leave empty pools behind.
    EXPECT_EQ(w.Pools().PoolCount(), 0u);
}

TEST(CommonFunctionScene, AOneShotEffectGoesBackToItsPoolAndIsReused) {
    ShippedWorld w;
    wh::SceneObject* hit =
        CommonFunction::GetEffect(1, &w.Battle->GetTransform(), glm::vec3(0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(hit->GetComponent<game::DespawnGameObject>(), nullptr);
    // Just past the effect's lifetime, so its DespawnGameObject has fired and handed it back:
    // switched off and parked under the pools object.
    w.StepSeconds(0.6); // E00001 lasts 0.5 s
    EXPECT_FALSE(hit->ActiveSelf());
    EXPECT_EQ(hit->GetTransform().Parent(), &w.Pools().GetTransform());
    // The same pointer shows that the parked object was taken out again instead of a second copy
    // being made.
    EXPECT_EQ(CommonFunction::GetEffect(1, nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0)), hit);
}

TEST(CommonFunctionScene, CreateSoldierTakesTheParentsLayerOnItsSwitchedOnObjects) {
    ModelWorld w;
    wh::SceneObject* knight = CommonFunction::CreateSoldier("Role/Knight", &w.Army->GetTransform());
    ASSERT_NE(knight, nullptr);
    EXPECT_TRUE(knight->ActiveSelf());
    EXPECT_EQ(knight->GetTransform().Parent(), &w.Army->GetTransform());
    // This is the world position: under Army at (1, 0, 2) the soldier still stands at the world
    // origin, and the template's own (4, 0, 4) is dropped.
    EXPECT_EQ(Rounded(knight->GetTransform().Position()), glm::vec3(0.0f));
    EXPECT_EQ(knight->Layer(), 11);
    EXPECT_EQ(LayerAt(*knight, "Body"), 11);
    EXPECT_EQ(LayerAt(*knight, "Body/Sword"), 11);
    // Switched off at the time of the copy: keeps its layer, and so does what is under it.
    EXPECT_EQ(LayerAt(*knight, "Cape"), 3);
    EXPECT_EQ(LayerAt(*knight, "Cape/Clasp"), 3);
}

TEST(CommonFunctionScene, CreateSoldierWithAPlacementSetsLocalPositionAndWorldRotation) {
    ModelWorld w;
    const glm::quat turn = wh::Transform::FromEuler({0, 45, 0});
    wh::SceneObject* knight =
        CommonFunction::CreateSoldier("Role/Knight", &w.Army->GetTransform(), glm::vec3(0, 0, 3), turn);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(Rounded(knight->GetTransform().LocalPosition()), glm::vec3(0, 0, 3));
    // The given position is relative to the parent: (1, 0, 2) + (0, 0, 3) = (1, 0, 5).
    EXPECT_EQ(Rounded(knight->GetTransform().Position()), glm::vec3(1, 0, 5));
    EXPECT_NEAR(std::abs(glm::dot(knight->GetTransform().Rotation(), turn)), 1.0f, 1e-5f);
    EXPECT_EQ(knight->Layer(), 11);
}

TEST(CommonFunctionScene, CreateSoldierWithoutAParentKeepsTheModelsLayers) {
    ModelWorld w;
    wh::SceneObject* knight = CommonFunction::CreateSoldier("Role/Knight", nullptr);
    ASSERT_NE(knight, nullptr);
    // With no parent there is no layer to take over, so the template's 3 stays.
    EXPECT_EQ(knight->Layer(), 3);
    EXPECT_EQ(LayerAt(*knight, "Body"), 3);
}

TEST(CommonFunctionScene, AMissingModelGivesNothingAndNoEffectLine) {
    ModelWorld w;
    EXPECT_EQ(CommonFunction::CreateSoldier("Role/Ghost", &w.Army->GetTransform()), nullptr);
    // Only the resource manager's own report; no effect-style " == null" line.
    EXPECT_EQ(w.CountLog("Role/Ghost asset == null pls check the path"), 1);
    EXPECT_EQ(w.CountLog("Role/Ghost == null"), 0);
}

TEST(CommonFunctionScene, InstantiateGameObjectUnderAParentTakesOnlyTheRootsLayer) {
    ModelWorld w;
    wh::SceneObject* copy = CommonFunction::InstantiateGameObject(w.Knight.get(), &w.Army->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<game::PoolMember>(), nullptr); // not pooled
    EXPECT_EQ(copy->GetTransform().Parent(), &w.Army->GetTransform());
    EXPECT_EQ(copy->Layer(), 11);
    // Unlike CreateSoldier, the plain copy passes the parent's layer to its root alone; children
    // keep the template's.
    EXPECT_EQ(LayerAt(*copy, "Body"), 3);
    // Under a parent the template's position is replaced by local zero, but its scale of 2
    // survives.
    EXPECT_EQ(Rounded(copy->GetTransform().LocalPosition()), glm::vec3(0.0f));
    EXPECT_EQ(Rounded(copy->GetTransform().LocalScale()), glm::vec3(2.0f)); // the template's scale
}

TEST(CommonFunctionScene, InstantiateGameObjectWithoutAParentStaysAsTheTemplateSays) {
    ModelWorld w;
    wh::SceneObject* copy = CommonFunction::InstantiateGameObject(w.Knight.get(), nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(copy->Layer(), 3);
    EXPECT_EQ(Rounded(copy->GetTransform().Position()), glm::vec3(4, 0, 4));
    // The casts choose between the template and the scene object overload; a bare nullptr would be
    // ambiguous. Both give null for null.
    EXPECT_EQ(CommonFunction::InstantiateGameObject(static_cast<const wh::TemplateAsset*>(nullptr), nullptr),
              nullptr);
    EXPECT_EQ(CommonFunction::InstantiateGameObject(static_cast<const wh::SceneObject*>(nullptr), nullptr),
              nullptr);
}

TEST(CommonFunctionScene, InstantiateObjectReturnsTheExistingOrANewComponentAtUnitScale) {
    ModelWorld w;
    auto* despawn =
        CommonFunction::InstantiateObject<game::DespawnGameObject>(w.Knight.get(), &w.Army->GetTransform());
    ASSERT_NE(despawn, nullptr);
    EXPECT_FLOAT_EQ(despawn->delaytime, 5.0f); // the template's own component
    wh::Transform& t = despawn->GetTransform();
    EXPECT_EQ(t.Parent(), &w.Army->GetTransform());
    EXPECT_EQ(Rounded(t.LocalPosition()), glm::vec3(0.0f));
    // Here the scale is set to 1, where InstantiateGameObject keeps the template's 2.
    EXPECT_EQ(Rounded(t.LocalScale()), glm::vec3(1.0f));

    auto* member = CommonFunction::InstantiateObject<game::PoolMember>(w.Knight.get(), nullptr);
    ASSERT_NE(member, nullptr); // the template has none: added
    // Exactly one component: the missing one was added once, not twice.
    EXPECT_EQ(member->GetObject().GetComponents<game::PoolMember>().size(), 1u);
    EXPECT_EQ(CommonFunction::InstantiateObject<game::PoolMember>(
                  static_cast<const wh::TemplateAsset*>(nullptr), nullptr),
              nullptr);
    // GetComponent adds only when missing.
    EXPECT_EQ(CommonFunction::GetComponent<game::PoolMember>(member->GetObject()), member);
}

TEST(CommonFunctionScene, SetGameObjectLayerSkipsWhatIsSwitchedOff) {
    ModelWorld w;
    wh::SceneObject* knight = CommonFunction::InstantiateGameObject(w.Knight.get(), nullptr);
    ASSERT_NE(knight, nullptr);
    // Switched off after the copy was made, which shows that the state at the time of the layer
    // call decides. Body is still on and takes layer 7, while Sword below it keeps 3.
    knight->GetTransform().Find("Body/Sword")->GetObject().SetActive(false);
    CommonFunction::SetGameObjectLayer(7, *knight);
    EXPECT_EQ(knight->Layer(), 7);
    EXPECT_EQ(LayerAt(*knight, "Body"), 7);
    EXPECT_EQ(LayerAt(*knight, "Body/Sword"), 3);
    EXPECT_EQ(LayerAt(*knight, "Cape"), 3);
    // Clasp itself is on, but the walk stops at the switched-off Cape above it.
    EXPECT_EQ(LayerAt(*knight, "Cape/Clasp"), 3);
    // By source object: the source's layer.
    CommonFunction::SetGameObjectLayer(*w.Army, *knight);
    EXPECT_EQ(knight->Layer(), 11);
    EXPECT_EQ(LayerAt(*knight, "Body"), 11);
}
