/*
 * Checks how game objects are pooled and how an effect returns itself to its pool after a delay.
 * PoolWorld writes small templates to a test asset folder, loads them and offers a parent placed
 * away from the origin. A copy goes from Spawn, which hands it out inactive, through activation by
 * the caller to Despawn, which parks it under the pools' own object until the next Spawn.
 * PoolMember carries the flag that tells a waiting copy from one in use, and the tests read it
 * together with the pool's counters. DespawnGameObject starts its countdown on activation, so a
 * copy has to be activated before time is stepped.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "game/framework/DespawnGameObject.h"
#include "game/framework/GamePools.h"
#include "game/framework/PoolMember.h"

using game::GamePools;
using game::test::ResourceTestWorld;

namespace {

// The base is built first, so the asset folder, the world and the log are ready when this
// constructor writes and loads its templates.
struct PoolWorld : ResourceTestWorld {
    PoolWorld() {
        // Spark has a position and a rotation of its own, so a spawn that wrongly kept them would
        // show.
        Write("Effect/Spark.json",
              R"({"name": "Spark", "transform": {"position": [5, 0, 0], "rotation": [0, 90, 0]},
                  "children": [{"name": "Glow"}]})");
        Write("Effect/Puff.json",
              R"({"name": "Puff", "components": [{"type": "DespawnGameObject", "delaytime": 0.5}]})");
        // Loading comes after the writes, and the path is given without ".json".
        Spark = wh::AssetDatabase::Global().Load<wh::TemplateAsset>("Effect/Spark");
        Puff = wh::AssetDatabase::Global().Load<wh::TemplateAsset>("Effect/Puff");
        Parent = &World.CreateObject("Battle");
        // With the parent at x = 10, world and local positions differ and can be checked apart.
        Parent->GetTransform().SetPosition({10, 0, 0});
    }
    wh::Transform* PoolsTransform() { return &Pools().GetTransform(); }

    // The templates are held for the whole test because they are also the keys: FindPool looks a
    // pool up by the template object.
    std::shared_ptr<wh::TemplateAsset> Spark;
    std::shared_ptr<wh::TemplateAsset> Puff;
    wh::SceneObject* Parent = nullptr;
};

// Rounds to three decimals so that positions can be compared exactly. For example -9.99996 becomes
// -9999.96, then -10000, then -10.
glm::vec3 Rounded(glm::vec3 v) {
    return glm::round(v * 1000.0f) / 1000.0f;
}

} // namespace

TEST(GamePools, SpawnGivesAnInactiveCopyUnderTheParentMadeAtTheOrigin) {
    PoolWorld w;
    wh::SceneObject* copy = w.Pools().Spawn(w.Spark, &w.Parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    // Spawn leaves activation to the caller, who can set the copy up before its components wake.
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), &w.Parent->GetTransform());
    // Made at the origin with no rotation, re-parented keeping that placement.
    EXPECT_EQ(Rounded(copy->GetTransform().Position()), glm::vec3(0.0f));
    // World 0 under a parent at 10 gives local -10. Had the template's own x of 5 been kept as
    // world position, this would read -5.
    EXPECT_EQ(Rounded(copy->GetTransform().LocalPosition()), glm::vec3(-10, 0, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means no
    // rotation for either sign.
    EXPECT_NEAR(std::abs(glm::dot(copy->GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    ASSERT_NE(copy->GetComponent<game::PoolMember>(), nullptr);
    EXPECT_FALSE(copy->GetComponent<game::PoolMember>()->IsPooled);
    // The first Spawn made the pool by itself; registering it beforehand is not required.
    EXPECT_EQ(w.Pools().PoolCount(), 1u);
}

TEST(GamePools, ADespawnedCopyWaitsUnderThePoolsAndIsReused) {
    PoolWorld w;
    wh::SceneObject* a = w.Pools().Spawn(w.Spark, &w.Parent->GetTransform());
    ASSERT_NE(a, nullptr);
    a->SetActive(true);
    w.Pools().Despawn(*a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->GetTransform().Parent(), w.PoolsTransform());
    EXPECT_TRUE(a->GetComponent<game::PoolMember>()->IsPooled);

    wh::SceneObject* again = w.Pools().Spawn(w.Spark, nullptr);
    EXPECT_EQ(again, a);
    // Still one copy made in all, so the second Spawn took the waiting one and did not build
    // another.
    EXPECT_EQ(w.Pools().FindPool(*w.Spark)->CreatedCount(), 1u);
    EXPECT_FALSE(again->GetComponent<game::PoolMember>()->IsPooled);
}

TEST(GamePools, ACopyReturnedTwiceIsHandedOutOnlyOnce) {
    PoolWorld w;
    wh::SceneObject* a = w.Pools().Spawn(w.Spark, nullptr);
    ASSERT_NE(a, nullptr);
    w.Pools().Despawn(*a);
    // The second return only warns. If it were stored again, two later callers would be given the
    // same object.
    w.Pools().Despawn(*a);
    EXPECT_TRUE(w.Log.Contains("Spark is already back in its pool", wh::LogLevel::Warning));
    EXPECT_EQ(w.Pools().FindPool(*w.Spark)->PooledCount(), 1u);

    wh::SceneObject* first = w.Pools().Spawn(w.Spark, nullptr);
    // The pool is empty after the first Spawn, so this one has to build a new copy.
    wh::SceneObject* second = w.Pools().Spawn(w.Spark, nullptr);
    EXPECT_EQ(first, a);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

TEST(GamePools, CopiesDestroyedWhilePooledAreSkipped) {
    PoolWorld w;
    std::vector<wh::SceneObject*> copies;
    // All three are taken before one is returned, which forces three separate copies.
    for (int i = 0; i < 3; ++i)
        copies.push_back(w.Pools().Spawn(w.Spark, nullptr));
    // Returned in the order 0, 1, 2, so copies[2] lies on top and is the next to be handed out.
    for (auto* c : copies)
        w.Pools().Despawn(*c);
    // The top two are destroyed while pooled; the bottom one survives.
    w.World.Destroy(*copies[2]);
    w.World.Destroy(*copies[1]);
    // The step lets the requested destruction take effect before the pool is asked again.
    w.Step();
    EXPECT_EQ(w.Pools().Spawn(w.Spark, nullptr), copies[0]);
    // All gone now: the next spawn makes a new copy.
    wh::SceneObject* fresh = w.Pools().Spawn(w.Spark, nullptr);
    ASSERT_NE(fresh, nullptr);
    // Three copies at first and one now. The counter tells how many were ever made, so destroyed
    // copies are not taken off.
    EXPECT_EQ(w.Pools().FindPool(*w.Spark)->CreatedCount(), 4u);
}

TEST(GamePools, ClearAllDestroysOnlyPooledCopiesAndKeepsThePools) {
    PoolWorld w;
    // Ref turns false once its object is destroyed, which a raw pointer could not show after
    // ClearAll.
    wh::Ref<wh::SceneObject> inUse = w.Pools().Spawn(w.Spark, &w.Parent->GetTransform());
    wh::Ref<wh::SceneObject> pooled = w.Pools().Spawn(w.Spark, &w.Parent->GetTransform());
    // A copy of a second template shows that ClearAll reaches more than one pool.
    wh::Ref<wh::SceneObject> otherPooled = w.Pools().Spawn(w.Puff, nullptr);
    inUse->SetActive(true);
    w.Pools().Despawn(*pooled);
    w.Pools().Despawn(*otherPooled);

    w.Pools().ClearAll();
    w.Step();
    EXPECT_FALSE(pooled);
    EXPECT_FALSE(otherPooled);
    ASSERT_TRUE(inUse);
    EXPECT_TRUE(inUse->ActiveSelf());
    EXPECT_EQ(w.Pools().PoolCount(), 2u);

    // The copy in use still returns to its pool and comes back.
    w.Pools().Despawn(*inUse);
    // ClearAll left the Spark pool empty, so the copy just returned is the only one it can give.
    EXPECT_EQ(w.Pools().Spawn(w.Spark, nullptr), inUse.Get());
}

TEST(GamePools, DespawnOfAnObjectNoPoolMadeIsReportedAndChangesNothing) {
    PoolWorld w;
    wh::SceneObject& stray = w.World.CreateObject("Stray", &w.Parent->GetTransform());
    w.Pools().Despawn(stray);
    // Reported exactly once, with the name of the object in front; the object stays active and
    // under its parent.
    EXPECT_EQ(w.CountLog("Stray  no pool"), 1);
    EXPECT_TRUE(stray.ActiveSelf());
    EXPECT_EQ(stray.GetTransform().Parent(), &w.Parent->GetTransform());
}

TEST(GamePools, InitGameObjectPoolRegistersOnceAndMakesNoCopies) {
    PoolWorld w;
    w.Pools().InitGameObjectPool(w.Spark, 5);
    // The second registration is ignored as a whole, so the quantity stays 5 and does not become
    // 9.
    w.Pools().InitGameObjectPool(w.Spark, 9);
    ASSERT_EQ(w.Pools().PoolCount(), 1u);
    const game::ObjectPool* pool = w.Pools().FindPool(*w.Spark);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->InitialQty(), 5);
    // The quantity is only recorded. Copies are made on demand by Spawn.
    EXPECT_EQ(pool->CreatedCount(), 0u);
    EXPECT_EQ(pool->PooledCount(), 0u);
    // A null template is ignored and adds no pool.
    w.Pools().InitGameObjectPool(std::shared_ptr<const wh::TemplateAsset>(), 3);
    EXPECT_EQ(w.Pools().PoolCount(), 1u);
}

TEST(GamePools, ASceneObjectSourceHasItsOwnPool) {
    PoolWorld w;
    wh::SceneObject& army = w.World.CreateObject("Army");
    w.World.CreateObject("Flag", &army.GetTransform());
    wh::SceneObject* copy = w.Pools().Spawn(army, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &army);
    // The copy is deep: the child object came along with its parent.
    EXPECT_NE(copy->GetTransform().Find("Flag"), nullptr);
    w.Pools().Despawn(*copy);
    // Takes the copy out again, so the pool has nothing waiting when the source is destroyed
    // below.
    EXPECT_EQ(w.Pools().Spawn(army, nullptr), copy);
    EXPECT_EQ(w.Pools().PoolCount(), 1u);
    // The source is gone: a pool whose copies are all out cannot make more.
    game::ObjectPool* pool = w.Pools().FindPool(army);
    // Fetched while the source is alive, since FindPool takes the object itself and the reference
    // is dead after DestroyImmediate.
    ASSERT_NE(pool, nullptr);
    w.World.DestroyImmediate(army);
    EXPECT_EQ(pool->Spawn(nullptr), nullptr);
    EXPECT_TRUE(w.Log.Contains("the source of \"Army\" no longer exists", wh::LogLevel::Error));
}

TEST(DespawnGameObject, ReturnsItsObjectToThePoolAfterItsDelay) {
    PoolWorld w;
    wh::SceneObject* puff = w.Pools().Spawn(w.Puff, &w.Parent->GetTransform());
    ASSERT_NE(puff, nullptr);
    auto* d = puff->GetComponent<game::DespawnGameObject>();
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->delaytime, 0.5f);
    puff->SetActive(true);
    EXPECT_TRUE(d->isopen);
    // 0.4 s is short of the delay of 0.5 and the next 0.2 s passes it, at 0.6 in all. The checks
    // stay 0.1 s clear of the limit on both sides.
    w.StepSeconds(0.4);
    EXPECT_TRUE(puff->ActiveSelf());
    w.StepSeconds(0.2);
    EXPECT_FALSE(puff->ActiveSelf());
    EXPECT_EQ(puff->GetTransform().Parent(), w.PoolsTransform());
    // Reused, it counts its delay again from the new activation.
    ASSERT_EQ(w.Pools().Spawn(w.Puff, &w.Parent->GetTransform()), puff);
    // A countdown left over from the first use would end too early here and fail the check after
    // 0.4 s.
    puff->SetActive(true);
    w.StepSeconds(0.4);
    EXPECT_TRUE(puff->ActiveSelf());
    w.StepSeconds(0.2);
    EXPECT_FALSE(puff->ActiveSelf());
}

TEST(DespawnGameObject, DeactivationFirstCancelsThePendingReturn) {
    PoolWorld w;
    wh::SceneObject* puff = w.Pools().Spawn(w.Puff, &w.Parent->GetTransform());
    ASSERT_NE(puff, nullptr);
    puff->SetActive(true);
    w.StepSeconds(0.2);
    puff->SetActive(false);
    // Far past the delay of 0.5 s, yet the copy stays under its parent and out of the pool until
    // something calls Despawn.
    w.StepSeconds(1.0);
    EXPECT_EQ(puff->GetTransform().Parent(), &w.Parent->GetTransform());
    EXPECT_FALSE(puff->GetComponent<game::PoolMember>()->IsPooled);
}

TEST(DespawnGameObject, ABadDelayIsReportedAndTheDefaultUsed) {
    struct Case {
        const char* Fields;
        float Expected;
        bool Reported;
    };
    // Fields is pasted into the component's JSON after its type. A delay of 2.5 is taken as it is,
    // while -1 is reported and replaced by 1.
    const std::vector<Case> cases = {
        {R"(, "delaytime": 2.5)", 2.5f, false},
        {"", 1.0f, false},
        {R"(, "delaytime": -1)", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fields);
        // A world for each case brings a log of its own, so an error is counted only for the case
        // that caused it.
        ResourceTestWorld w;
        w.Write("Effect/Fx.json",
                std::string(R"({"name": "Fx", "components": [{"type": "DespawnGameObject")") + c.Fields +
                    "}]}");
        wh::SceneObject* fx = wh::AssetDatabase::Global().Instantiate("Effect/Fx");
        ASSERT_NE(fx, nullptr);
        EXPECT_FLOAT_EQ(fx->GetComponent<game::DespawnGameObject>()->delaytime, c.Expected);
        EXPECT_EQ(w.Log.Contains("delaytime must be", wh::LogLevel::Error), c.Reported);
    }
}
