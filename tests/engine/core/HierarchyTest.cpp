/*
 * Checks how scene objects behave as a tree: placement through parents, active state, sibling
 * order, lookups, scene unloading, messages by name and services owned by a world. Each test
 * builds a World of its own and changes it through transforms and objects. Placement is compared
 * either with values worked out by hand or with a matrix rebuilt from local values up the parent
 * chain. The service tests count in a global, because the objects they watch die together with
 * their world.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace wh;

namespace {
// Every component must differ by less than eps, an absolute tolerance. Callers pass a looser one
// where matrix inversion or angle extraction adds rounding.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}
// Takes the "OnPurchase" message and keeps the count and the last text. The handler is registered
// in Awake, so it exists only once Awake has run; the lookup test needs just the type.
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

    // Keeping the world placement means new local values: the parent's scale of 2 makes the local
    // scale 0.5, and the world offset (0, 0, 5) becomes (-2.5, 0, 0) in the turned parent's space.
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 0, 5}));
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), {1, 1, 1}));

    SceneObject& other = world.CreateObject("O");
    other.GetTransform().SetLocalPosition({0, 0, 1});
    // With false the local values stay and the object moves in the world: (0, 0, 1) is scaled to
    // (0, 0, 2), turned to (2, 0, 0) and added to the parent's (10, 0, 0).
    other.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_TRUE(Near(other.GetTransform().LocalPosition(), {0, 0, 1}));
    // Local +Z of a parent turned 90 degrees about Y points along world +X, scaled by 2.
    EXPECT_TRUE(Near(other.GetTransform().Position(), {12, 0, 0}));
}

namespace {
/// The world matrix worked out from the local values alone, with no kept state.
glm::mat4 FreshWorld(const Transform& t) {
    // Scale applies first, then rotation, then translation. Another order would let scale stretch
    // the offset or skew the turned axes.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation());
    local = glm::scale(local, t.LocalScale());
    // Climbs until a transform has no parent, putting each parent's matrix on the left, so a point
    // passes from the leaf's space outwards.
    return t.Parent() ? FreshWorld(*t.Parent()) * local : local;
}
} // namespace

TEST(Hierarchy, WorldPlacementFollowsEveryChangeAboveAfterItWasRead) {
    using Change = void (*)(Transform& root, Transform& mid, Transform& leaf, Transform& other);
    // The lambdas capture nothing, which lets them convert to plain function pointers; all they
    // touch comes in through the four transforms.
    const struct {
        const char* Name;
        Change Apply;
    } cases[] = {
        {"root moved", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalPosition({3, 1, -2}); }},
        {"root turned", [](Transform& r, Transform&, Transform&, Transform&) { r.Rotate({0, 30, 0}); }},
        {"root scaled", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalScale({2, 1, 3}); }},
        {"middle placed in the world", [](Transform&, Transform& m, Transform&, Transform&) { m.SetPosition({-4, 0, 9}); }},
        {"middle turned in the world", [](Transform&, Transform& m, Transform&, Transform&) { m.SetRotation(Transform::FromEuler({10, 20, 0})); }},
        {"middle Euler angles", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalEulerAngles({0, 0, 45}); }},
        {"middle local rotation", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalRotation(Transform::FromEuler({0, 60, 0})); }},
        {"leaf to another parent, local kept", [](Transform&, Transform&, Transform& l, Transform& o) { l.SetParent(&o, false); }},
        {"leaf to another parent, world kept", [](Transform&, Transform&, Transform& l, Transform& o) { l.SetParent(&o, true); }},
        {"middle to the scene root", [](Transform&, Transform& m, Transform&, Transform&) { m.SetParent(nullptr, false); }},
        {"other parent moved after taking the leaf",
         [](Transform&, Transform&, Transform& l, Transform& o) {
             l.SetParent(&o, false);
             (void)l.Position();
             // The read just before gives the leaf a placement through its new parent. This move
             // must then reach a child that was gained after the setup.
             o.SetPosition({0, 7, 0});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new world for each case keeps one change from leaking into the next.
        World world;
        Transform& root = world.CreateObject("R").GetTransform();
        Transform& mid = world.CreateObject("M", &root).GetTransform();
        Transform& leaf = world.CreateObject("L", &mid).GetTransform();
        Transform& other = world.CreateObject("O").GetTransform();
        // Before the change the middle sits at (6, 2, 3) in the world: its local (0, 0, 5) turns
        // to (5, 0, 0) and is added to the root's position. The leaf's (1, 0, 0) doubles, turns to
        // (0, 0, -2) and ends at (6, 2, 1).
        root.SetLocalPosition({1, 2, 3});
        root.SetLocalEulerAngles({0, 90, 0});
        mid.SetLocalPosition({0, 0, 5});
        mid.SetLocalScale({2, 2, 2});
        leaf.SetLocalPosition({1, 0, 0});
        other.SetLocalPosition({-10, 0, 0});
        other.SetLocalEulerAngles({0, -45, 0});
        // Read everything first, so that what is kept from the reads must go.
        for (const Transform* t : {&root, &mid, &leaf, &other}) {
            (void)t->Position();
            (void)t->InverseTransformPoint({1, 1, 1});
        }
        c.Apply(root, mid, leaf, other);
        // All four are compared, not just the changed one, so a stale descendant shows, and so
        // does a transform that moved without cause.
        for (const Transform* t : {&root, &mid, &leaf, &other}) {
            const glm::mat4 fresh = FreshWorld(*t);
            // glm matrices are stored by column; the fourth holds the translation.
            EXPECT_TRUE(Near(t->Position(), glm::vec3(fresh[3]))) << t->GetObject().Name();
            // The last component 1 marks a point, so translation counts; with 0 only rotation and
            // scale would.
            EXPECT_TRUE(Near(t->TransformPoint({0, 1, 2}), glm::vec3(fresh * glm::vec4(0, 1, 2, 1))))
                << t->GetObject().Name();
            EXPECT_TRUE(Near(t->InverseTransformPoint({4, 5, 6}),
                             glm::vec3(glm::inverse(fresh) * glm::vec4(4, 5, 6, 1)), 1e-3f))
                << t->GetObject().Name();
        }
    }
}

TEST(Hierarchy, EulerRoundTripAndForward) {
    World world;
    Transform& t = world.CreateObject("T").GetTransform();
    // Three different angles, so that swapped axes or a wrong order of turns would show.
    t.SetEulerAngles({30, 45, 10});
    EXPECT_TRUE(Near(t.EulerAngles(), {30, 45, 10}, 1e-3f));
    t.SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
    // LookAt turns towards a point, so the direction depends on where the transform stands; from
    // the origin it is (0, 0, -1).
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
    // Only the effective state changes. A keeps its own flag, and B, one level further down, is
    // switched off through it.
    a.GetTransform().SetParent(&off.GetTransform());
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy());

    LogCapture log;
    // B is a child of A, so this would close a loop. The call logs an error and leaves the old
    // parent in place.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_TRUE(log.Contains("descendant", LogLevel::Error));
    EXPECT_EQ(a.GetTransform().Parent(), &off.GetTransform());
}

TEST(Hierarchy, SiblingOrderAndComponentLookupsIncludingInactive) {
    World world;
    SceneObject& root = world.CreateObject("Root");
    SceneObject& x = world.CreateObject("X", &root.GetTransform());
    SceneObject& y = world.CreateObject("Y", &root.GetTransform());
    // Y was created second; moving it to index 0 pushes X to 1.
    y.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(root.GetTransform().GetChild(0), &y.GetTransform());
    EXPECT_EQ(x.GetTransform().SiblingIndex(), 1);

    x.SetActive(false);
    // The object is already inactive here, so tree and world lookups pass the component over
    // unless called with true. GetOrAddComponent still finds it on its own object and adds no
    // second one.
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
    // Both objects were created while the first scene was active. Another scene takes over before
    // that one is unloaded, and only the marked object stays.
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
    // Both an unknown object and an unknown message return false. Neither may reach the Marker,
    // whose count stays at 1.
    EXPECT_FALSE(world.SendMessage("Nobody", "OnPurchase", "x"));
    EXPECT_FALSE(world.SendMessage("Purchaser", "Unknown", "x"));
    EXPECT_TRUE(log.Contains("Nobody", LogLevel::Error));
    EXPECT_EQ(m->Messages, 1);
}

namespace {
// Global because the world builds and destroys the service itself; the numbers must still be
// readable after it has gone.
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
        // FindService does not create anything, so a non-null result means the service made
        // earlier is still there while objects are being destroyed.
        g_counters.ServiceAliveInOnDestroy = GetObject().GetWorld().FindService<Tally>() != nullptr;
    }
};
} // namespace

TEST(WorldServices, OnePerWorldOutlivingItsObjectsAndFreshForTheNextWorld) {
    // Globals keep their values between runs in one process, so they are cleared first.
    g_counters = {};
    {
        World world;
        EXPECT_EQ(world.FindService<Tally>(), nullptr);
        // The first call creates the service and the second returns the same one: Uses reaches 2
        // while Made stays 1.
        world.Service<Tally>().Uses++;
        world.Service<Tally>().Uses++;
        EXPECT_EQ(g_counters.Made, 1);
        EXPECT_EQ(world.FindService<Tally>()->Uses, 2);
        // Nothing destroys this object by hand; its OnDestroy runs when the world goes out of
        // scope at the end of the block.
        world.CreateObject("User").AddComponent<TallyUser>();
    }
    EXPECT_EQ(g_counters.Destroyed, 1);
    EXPECT_TRUE(g_counters.ServiceAliveInOnDestroy);
    World next;
    EXPECT_EQ(next.FindService<Tally>(), nullptr);
    EXPECT_EQ(next.Service<Tally>().Uses, 0);
    EXPECT_EQ(g_counters.Made, 2);
}
