// The arena scene as shipped: everything a match looks for is in it, the
// mesh covers the arena and its scenery is carved out, and the zone and the
// camera start from it.
#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/assets/SceneLoader.h"
#include "engine/fx/MaterialAsset.h"
#include "engine/fx/MaterialLibrary.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/nav/NavSystem.h"
#include "game/battle/CameraControl.h"
#include "game/battle/EmbattlePoint.h"
#include "game/battle/FogofwarSystem.h"
#include "game/battle/RoleSpawner.h"
#include "game/framework/ui/ColorCorrentionEffect.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

TEST(ArenaScene, HoldsWhatTheMatchFindsAndItsMeshCoversTheArena) {
    BattleTestWorld w;
    // Registration comes before the load, so the effect type and the material assets are known by
    // the time the scene's objects are built. The log check below catches component names that
    // found no type.
    ColorCorrentionEffect::Register();
    wh::InstallMaterialAssets();
    wh::SceneLoader loader(w.World, wh::AssetDatabase::Global());
    wh::Scene* scene = loader.LoadScene(GlobalConst::Scene_Battle, wh::LoadSceneMode::Additive);
    ASSERT_TRUE(scene);
    w.World.SetActiveScene(*scene);
    // One step with the scene loaded and active, so the lookups below see a world that has already
    // run.
    w.Step();
    EXPECT_FALSE(w.Log.Contains("unknown component"));
    for (const char* name : {"PlayerGroups", "RoleParent", "ArenaBornPoint"})
        EXPECT_TRUE(w.World.Find(name)) << name;

    auto* born = w.World.Find("ArenaBornPoint")->GetComponent<EmbattlePoint>();
    ASSERT_TRUE(born);
    // Twelve is the number of places in an arena match, so each army can have a spawn point of its
    // own.
    ASSERT_GE(born->ArenaPoint.size(), 12u);
    for (const auto& p : born->ArenaPoint) {
        ASSERT_TRUE(p.Get());
        const glm::vec3 at = p->Position();
        EXPECT_LT(glm::distance(wh::NavSystem::NearestPointOr(at, 2), at), 0.2f) << "a spawn point on the mesh";
        // With a unit forward vector the dot product is the distance from the origin times the
        // cosine of the angle off the centre. A point 100 units out needs more than 99, which
        // allows about 8 degrees of error. A point at the origin itself would fail, since 0 is not
        // greater than 0.
        EXPECT_GT(glm::dot(p->Forward(), -at), 0.99f * glm::length(at)) << "turned toward the centre";
    }

    const auto markers = w.World.FindObjectsWithTag(GlobalConst::FOG_TAG);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->GetTransform().Position(), glm::vec3(0.0f)) << "the zone is centred on the origin";
    FogofwarSystem& zone = FogofwarSystem::Instance();
    // The zone is a single shared instance, so it is cleared before the start and again
    // afterwards. State from another test cannot make Started() true, and none is left for the
    // next one.
    zone.Clear();
    zone.Start();
    EXPECT_TRUE(zone.Started()) << "the marker carries the zone's material";
    zone.Clear();

    wh::NavMeshHit hit;
    // Four corners are probed because a mesh that is shifted or too short on one side could still
    // pass at the others. The half-unit search radius keeps a distant edge from counting as a hit.
    for (glm::vec3 corner : {glm::vec3(109, 0, 109), glm::vec3(-109, 0, 109), glm::vec3(109, 0, -109),
                             glm::vec3(-109, 0, -109)})
        EXPECT_TRUE(wh::NavSystem::Sample(corner, 0.5f, hit)) << "the mesh reaches " << corner.x << ", " << corner.z;
    const auto& obstacles = scene->Data()["obstacles"];
    ASSERT_GE(obstacles.size(), 4u);
    for (const auto& o : obstacles) {
        // The centre comes from the scene's own data, with its height replaced by 0 so that the
        // probe is made at ground level. The search must find nothing within half a unit, so a
        // hole narrower than that would fail too.
        const glm::vec3 c{o["center"][0].get<float>(), 0, o["center"][2].get<float>()};
        EXPECT_FALSE(wh::NavSystem::Sample(c, 0.5f, hit)) << "scenery at " << c.x << ", " << c.z << " is carved";
    }

    CameraControl* camera = CameraControl::Instance();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->Main());
    // Fatal on null, because the next line reads through the effect.
    ASSERT_TRUE(camera->mCorrentionEffect());
    EXPECT_FALSE(camera->mCorrentionEffect()->Enabled()) << "grey only after a lost match";
    EXPECT_GT(camera->zommSpeed, 0) << "the zoom eases";
    EXPECT_TRUE(HP::Instance());
    EXPECT_TRUE(RoleSpawner::Instance());
}
