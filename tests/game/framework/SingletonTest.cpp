/*
 * Checks two kinds of singleton: a plain object that lasts until a session reset, and a component
 * that is either found in the world or created under its `Main` object. The component tests each
 * get a new world from their fixture, which also clears the Init count first, because that count
 * is static and would carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/Singleton.h"
#include "game/framework/Singletons.h"

namespace {

struct Counter : game::Singleton<Counter> {
    int Value = 0;
};

TEST(Singleton, OneInstanceUntilASessionReset) {
    Counter& first = game::Singleton<Counter>::Instance();
    first.Value = 5;
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::Instance().Value, 5);
    EXPECT_TRUE(Counter::HasInstance());
    game::Singletons::ResetAll();
    EXPECT_FALSE(Counter::HasInstance());
    // The reset dropped the old instance, so `first` must not be used from here on; reading 0
    // instead of 5 shows that a new Counter was made.
    EXPECT_EQ(Counter::Instance().Value, 0);
    game::Singletons::ResetAll();
}

namespace demo {
class SoundManagerStandIn : public game::MonoSingleton<SoundManagerStandIn> {
public:
    static inline int Inits = 0;
    void Init() override { ++Inits; }
};
} // namespace demo
using Manager = demo::SoundManagerStandIn;

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Manager::Inits = 0; }
    wh::World world;
};

TEST_F(MonoSingletonTest, WithoutMainOrComponentThereIsNone) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Inits, 0);
}

TEST_F(MonoSingletonTest, CreatedUnderMainNamedAfterTheClassAndInitOnce) {
    wh::SceneObject& main = world.CreateObject("Main");
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetObject().Name(), "SoundManagerStandIn");
    EXPECT_EQ(m->GetTransform().Parent(), &main.GetTransform());
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_EQ(Manager::Inits, 1);
}

TEST_F(MonoSingletonTest, AnExistingComponentIsTakenAndAStaleOneReplaced) {
    world.CreateObject("Main");
    Manager* placed = world.CreateObject("Placed").AddComponent<Manager>(); // awakened: taken at once
    EXPECT_EQ(Manager::Existing(), placed);
    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_EQ(Manager::Inits, 1);

    world.DestroyImmediate(placed->GetObject());
    // Existing only looks: it returns null here although Main is present, while Instance on the
    // next line creates. The second Init belongs to that new component.
    EXPECT_EQ(Manager::Existing(), nullptr);
    Manager* fresh = Manager::Instance(); // made anew under Main
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetObject().Name(), "SoundManagerStandIn");
    EXPECT_EQ(Manager::Inits, 2);
}

TEST(SingletonObjectName, DropsNamespaces) {
    EXPECT_EQ(game::SingletonObjectName(typeid(Manager)), "SoundManagerStandIn");
    EXPECT_EQ(game::SingletonObjectName(typeid(int)), "int");
}

} // namespace
