/*
 * Checks delegates, the event that raises them, the loosely typed argument list and the seeded
 * random generator. Handlers only bump counters, so each test tells who ran, and how often, from
 * plain sums. Delegates compare by what they are bound to, and the event tests lean on that: a
 * handler is removed by building an equal delegate again, not by keeping the first one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Args.h"
#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace wh;

namespace {
struct Counter {
    int Hits = 0;
    void Hit() { ++Hits; }
    // Shares its signature with Hit, so the identity test compares two delegates that differ in
    // the method alone.
    void Other() { Hits += 100; }
    void Add(int n) { Hits += n; }
};
int g_free = 0;
void FreeHit() { ++g_free; }
} // namespace

TEST(Delegate, IdentityIsTheObjectAndMethodPair) {
    Counter a, b;
    EXPECT_EQ(Delegate(&a, &Counter::Hit), Delegate(&a, &Counter::Hit));
    EXPECT_FALSE(Delegate(&a, &Counter::Hit) == Delegate(&b, &Counter::Hit));
    EXPECT_FALSE(Delegate(&a, &Counter::Hit) == Delegate(&a, &Counter::Other));
    EXPECT_EQ(Delegate(&FreeHit), Delegate(&FreeHit));
    // Both bodies are empty, yet each Lambda call gives a delegate of its own identity. To remove
    // a lambda handler later, keep the delegate and pass that same one.
    auto l1 = Delegate<void()>::Lambda([] {});
    auto l2 = Delegate<void()>::Lambda([] {});
    EXPECT_EQ(l1, l1);
    EXPECT_FALSE(l1 == l2);
}

TEST(Event, RaisesInOrderAndRemovesByIdentity) {
    Counter a;
    Event<int> ev;
    // The same handler added twice is held twice: Invoke(2) adds 2 + 2 = 4, and after one removal
    // only 2 more.
    ev += Delegate(&a, &Counter::Add);
    ev += Delegate(&a, &Counter::Add);
    ev.Invoke(2);
    EXPECT_EQ(a.Hits, 4);
    ev -= Delegate(&a, &Counter::Add); // removes one copy
    ev.Invoke(2);
    EXPECT_EQ(a.Hits, 6);
    ev -= Delegate(&a, &Counter::Add);
    ev -= Delegate(&a, &Counter::Add); // removing what is not there is harmless
    ev.Invoke(2);
    EXPECT_EQ(a.Hits, 6);
}

TEST(Event, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    Event<> ev;
    int late = 0;
    auto lateHandler = Delegate<void()>::Lambda([&] { ++late; });
    // Each raise appends another copy. The first leaves late at 0; the second runs the one copy
    // added before it, so late is 1 and not 2.
    ev += Delegate<void()>::Lambda([&] { ev += lateHandler; });
    ev.Invoke();
    EXPECT_EQ(late, 0);
    ev.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Delegate, BoundToADestroyedBehaviourDoesNothing) {
    struct Target : Behaviour {
        int Hits = 0;
        void Hit() { ++Hits; }
    };
    World world;
    SceneObject& o = world.CreateObject("T");
    auto* t = o.AddComponent<Target>();
    auto d = Delegate(t, &Target::Hit);
    d();
    EXPECT_EQ(t->Hits, 1);
    world.DestroyImmediate(o);
    EXPECT_FALSE(d.IsAlive());
    d(); // must not touch freed memory (the sanitizer build checks)
}

TEST(Args, CheckedAccessNeverThrows) {
    Args args = Args::Of(5, "name", 2.5f);
    EXPECT_EQ(args.Size(), 3u);
    EXPECT_EQ(args.GetOr<int>(0, -1), 5);
    EXPECT_EQ(args.GetOr<unsigned>(0, 0), 5u); // arithmetic converts
    EXPECT_EQ(args.GetOr<std::string>(1, ""), "name");
    EXPECT_FLOAT_EQ(args.GetOr<float>(2, 0.0f), 2.5f);
    EXPECT_FALSE(args.TryGet<std::string>(0).has_value()); // wrong kind
    EXPECT_FALSE(args.TryGet<int>(7).has_value());         // out of range
    EXPECT_TRUE(args.Is<std::string>(1));
    Args init{std::string("a"), 3};
    EXPECT_EQ(init.GetOr<int>(1, 0), 3);
}

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    Random a(42), b(42), c(43);
    // Two seeds may agree on a single draw by chance, so one difference in 100 draws is enough.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);

    Random r(7);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3); // upper bound excluded
        ++seen[v];
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // 3000 draws over three values average 1000 each; 800 leaves room for chance, and the fixed
    // seed makes the counts repeatable.
    for (int s : seen) EXPECT_GT(s, 800);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    // The span of all ints, 4294967295, does not fit an int. The lowest int is spelled as a
    // subtraction because the literal 2147483648 would take a wider type.
    EXPECT_EQ(r.Range(-2147483647 - 1, 2147483647) <= 2147483646, true);
}
