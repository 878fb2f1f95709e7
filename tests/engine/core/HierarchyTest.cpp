#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace wh;

namespace {
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}
struct Marker : Behaviour {
    int Messages = 0;
    std::string Last;
    void Awake() override {
        RegisterMessage("OnPurchase", [this](const std::string& t) {
            ++Messages;
            Last = t;
        });
    }
};
} // namespace

TEST(Hierarchy, SetParentKeepsWorldPlacementOrLocal) {
    World world;
    SceneObject& parent = world.CreateObject("P");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = world.CreateObject("C");
    child.GetTransform().SetPosition({10, 0, 5});

    child.GetTransform().SetParent(&parent.GetTransform(), true);
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 0, 5}));
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), {1, 1, 1}));

    SceneObject& other = world.CreateObject("O");
    other.GetTransform().SetLocalPosition({0, 0, 1});
    other.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_TRUE(Near(other.GetTransform().LocalPosition(), {0, 0, 1}));
    // Local +Z of a parent turned 90 degrees about Y points along world +X, scaled by 2.
    EXPECT_TRUE(Near(other.GetTransform().Position(), {12, 0, 0}));
}

TEST(Hierarchy, EulerRoundTripAndForward) {
    World world;
    Transform& t = world.CreateObject("T").GetTransform();
    t.SetEulerAngles({30, 45, 10});
    EXPECT_TRUE(Near(t.EulerAngles(), {30, 45, 10}, 1e-3f));
    t.SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
    t.SetPosition({0, 0, 0});
    t.LookAt({0, 0, -5});
    EXPECT_TRUE(Near(t.Forward(), {0, 0, -1}));
}

TEST(Hierarchy, ReparentUnderInactiveParentDeactivatesAndCycleIsRefused) {
    World world;
    SceneObject& off = world.CreateObject("Off");
    off.SetActive(false);
    SceneObject& a = world.CreateObject("A");
    SceneObject& b = world.CreateObject("B", &a.GetTransform());
    a.GetTransform().SetParent(&off.GetTransform());
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy());

    LogCapture log;
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_TRUE(log.Contains("descendant", LogLevel::Error));
    EXPECT_EQ(a.GetTransform().Parent(), &off.GetTransform());
}

TEST(Hierarchy, SiblingOrderAndComponentLookupsIncludingInactive) {
    World world;
    SceneObject& root = world.CreateObject("Root");
    SceneObject& x = world.CreateObject("X", &root.GetTransform());
    SceneObject& y = world.CreateObject("Y", &root.GetTransform());
    y.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(root.GetTransform().GetChild(0), &y.GetTransform());
    EXPECT_EQ(x.GetTransform().SiblingIndex(), 1);

    x.SetActive(false);
    auto* m = x.AddComponent<Marker>();
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), m);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Marker>(true), m);
    EXPECT_EQ(x.GetOrAddComponent<Marker>(), m);
}

TEST(Hierarchy, SurvivesSceneUnloadOnlyWhenMarked) {
    World world;
    SceneObject& keep = world.CreateObject("Main");
    world.CreateObject("Temp");
    world.DontDestroyOnLoad(keep);
    Scene& first = world.ActiveScene();
    Scene& next = world.CreateScene("Next");
    world.SetActiveScene(next);
    world.UnloadScene(first);
    EXPECT_EQ(world.Find("/Main"), &keep);
    EXPECT_EQ(world.Find("Temp"), nullptr);
}

TEST(Hierarchy, SendMessageReachesTheNamedObjectOnly) {
    World world;
    auto* m = world.CreateObject("Purchaser").AddComponent<Marker>();
    EXPECT_TRUE(world.SendMessage("Purchaser", "OnPurchase", "gem_1"));
    EXPECT_EQ(m->Messages, 1);
    EXPECT_EQ(m->Last, "gem_1");
    LogCapture log;
    EXPECT_FALSE(world.SendMessage("Nobody", "OnPurchase", "x"));
    EXPECT_FALSE(world.SendMessage("Purchaser", "Unknown", "x"));
    EXPECT_TRUE(log.Contains("Nobody", LogLevel::Error));
    EXPECT_EQ(m->Messages, 1);
}

namespace {
struct Counters {
    int Made = 0;
    int Destroyed = 0;
    bool ServiceAliveInOnDestroy = false;
};
Counters g_counters;

struct Tally : WorldService {
    explicit Tally(World&) { ++g_counters.Made; }
    ~Tally() override { ++g_counters.Destroyed; }
    int Uses = 0;
};

struct TallyUser : Behaviour {
    void OnDestroy() override {
        g_counters.ServiceAliveInOnDestroy = GetObject().GetWorld().FindService<Tally>() != nullptr;
    }
};
} // namespace

TEST(WorldServices, OnePerWorldOutlivingItsObjectsAndFreshForTheNextWorld) {
    g_counters = {};
    {
        World world;
        EXPECT_EQ(world.FindService<Tally>(), nullptr);
        world.Service<Tally>().Uses++;
        world.Service<Tally>().Uses++;
        EXPECT_EQ(g_counters.Made, 1);
        EXPECT_EQ(world.FindService<Tally>()->Uses, 2);
        world.CreateObject("User").AddComponent<TallyUser>();
    }
    EXPECT_EQ(g_counters.Destroyed, 1);
    EXPECT_TRUE(g_counters.ServiceAliveInOnDestroy);
    World next;
    EXPECT_EQ(next.FindService<Tally>(), nullptr);
    EXPECT_EQ(next.Service<Tally>().Uses, 0);
    EXPECT_EQ(g_counters.Made, 2);
}
