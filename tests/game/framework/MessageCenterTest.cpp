/*
 * Drives a message bus with recording observers and compares what they were told, and in which
 * order. The listeners append to one trace vector owned by the fixture, so a single comparison
 * covers receivers, order and payload. Registration is checked through the listeners' counters and
 * the bus's own counts, while a table of cases changes the observer list from inside a handler.
 * Observers are handed over by reference, so the bus must be emptied before it sends again once
 * plain listeners have gone out of scope; destroyed world components are tested separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"

using game::MessageCenter;
using game::MessageID;

namespace {

// Records a message as "tag:id", with "+" and the first argument added when there is a payload, as
// in "a:1+click1". The trace is held by reference and has to outlive the listener.
struct Listener : game::IObserver {
    Listener(std::vector<std::string>& trace, std::string tag, std::optional<std::vector<std::uint32_t>> ids)
        : Trace(trace), Tag(std::move(tag)), Ids(std::move(ids)) {}
    std::vector<std::string>& Trace;
    std::string Tag;
    // The ids reported on registration. An empty optional means the observer wants no messages,
    // which differs from a list of ids.
    std::optional<std::vector<std::uint32_t>> Ids;
    std::function<void(std::uint32_t)> OnHandle;
    int Registered = 0, Removed = 0;

    void OnRegister() override { ++Registered; }
    void OnRemove() override { ++Removed; }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return Ids; }
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override {
        Trace.push_back(Tag + ":" + std::to_string(msgID) +
                        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
                        (content.Empty() ? "" : std::string("+").append(content.GetOr<std::string>(0, "?"))));
        // Runs after the trace entry is written, so a message sent from inside OnHandle shows up
        // behind the one being handled.
        if (OnHandle) OnHandle(msgID);
    }
};

class MessageCenterTest : public ::testing::Test {
protected:
    Listener Make(std::string tag,
                  std::optional<std::vector<std::uint32_t>> ids = std::vector<std::uint32_t>{1}) {
        return Listener(trace, std::move(tag), std::move(ids));
    }
    std::vector<std::string> trace;
    MessageCenter bus;
};

// b is registered before a, so the expected order shows that registration decides and not
// construction. Id 2 reaches b alone, and without a payload its entry has no "+" part.
TEST_F(MessageCenterTest, DispatchInRegistrationOrderWithPayload) {
    Listener a = Make("a"), b = Make("b", std::vector<std::uint32_t>{1, 2}), c = Make("c");
    bus.RegisterObserver(b);
    bus.RegisterObserver(a);
    bus.RegisterObserver(c);
    EXPECT_EQ(a.Registered, 1);
    bus.SendNotification(1, wh::Args::Of("click1"));
    bus.NotifyObserver(2);
    bus.SendNotification(MessageID::UI_LEVEL_TARGET_KILLALL); // nobody listens: dropped
    EXPECT_EQ(trace, (std::vector<std::string>{"b:1+click1", "a:1+click1", "c:1+click1", "b:2"}));
}

// Without ids the bus skips the observer on both paths: neither OnRegister nor OnRemove is called,
// and no id enters the map.
TEST_F(MessageCenterTest, ObserverWithoutIdsIsIgnored) {
    Listener none = Make("none", std::nullopt);
    bus.RegisterObserver(none);
    bus.SendNotification(1);
    bus.RemoveObserver(none);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(none.Registered, 0);
    EXPECT_EQ(none.Removed, 0);
    EXPECT_EQ(bus.IdCount(), 0u);
}

// Two registrations leave two entries under id 1 and two under id 2. The removals bring the count
// under id 1 from 2 to 1 to 0, and the third one finds nothing, yet OnRemove has still run three
// times.
TEST_F(MessageCenterTest, RegistrationCountsAndRemoval) {
    Listener a = Make("a", std::vector<std::uint32_t>{1, 2});
    bus.RegisterObserver(a);
    bus.RegisterObserver(a); // no duplicate check: heard twice
    bus.SendNotification(1);
    EXPECT_EQ(trace.size(), 2u);
    bus.RemoveObserver(a); // one removal takes one registration per id
    EXPECT_EQ(bus.ObserverCount(1), 1u);
    bus.RemoveObserver(a);
    EXPECT_EQ(bus.IdCount(), 0u); // emptied ids leave the map
    bus.RemoveObserver(a);        // not registered: only OnRemove runs
    EXPECT_EQ(a.Removed, 3);
    trace.clear();
    bus.SendNotification(1);
    EXPECT_TRUE(trace.empty());

    bus.RegisterObserver(a);
    bus.Initialize(); // forgets everyone
    bus.SendNotification(1);
    EXPECT_TRUE(trace.empty());
}

// The expected traces match a walk by index over the live list. When a removes itself at index 0,
// b moves into that place and index 1 is now c, so b is skipped. When b at index 1 removes a, the
// list shrinks to two entries and the walk ends before c.
TEST_F(MessageCenterTest, ChangesDuringDispatch) {
    struct Case {
        const char* Name;
        int Actor; ///< which of a, b, c acts while handling
        std::function<void(MessageCenter&, Listener&, Listener&, Listener&, Listener&)> Act;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"registered during dispatch hears it",
         0,
         [](MessageCenter& m, Listener&, Listener&, Listener&, Listener& d) { m.RegisterObserver(d); },
         {"a:1", "b:1", "c:1", "d:1"}},
        {"removing itself skips the one that moves in",
         0,
         [](MessageCenter& m, Listener& a, Listener&, Listener&, Listener&) { m.RemoveObserver(a); },
         {"a:1", "c:1"}},
        {"removing an earlier one skips the next",
         1,
         [](MessageCenter& m, Listener& a, Listener&, Listener&, Listener&) { m.RemoveObserver(a); },
         {"a:1", "b:1"}},
        {"removing a later one: it is not told",
         0,
         [](MessageCenter& m, Listener&, Listener&, Listener& c, Listener&) { m.RemoveObserver(c); },
         {"a:1", "b:1"}},
        {"nested post is delivered first",
         0,
         [](MessageCenter& m, Listener&, Listener&, Listener&, Listener&) { m.SendNotification(2); },
         {"a:1", "d:2", "b:1", "c:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        trace.clear();
        // Clears out the listeners of the previous round before sending again. They were locals of
        // that round and no longer exist, so a leftover registration would refer to a dead object.
        bus.Initialize();
        Listener a = Make("a"), b = Make("b"), cc = Make("c"),
                 d = Make("d", std::vector<std::uint32_t>{1, 2});
        Listener* actors[] = {&a, &b, &cc};
        bool acted = false;
        // Limits a case to a single change, made while id 1 is being handled. A nested message
        // with another id, or a second delivery to the actor, does not trigger it again.
        actors[c.Actor]->OnHandle = [&](std::uint32_t id) {
            if (id != 1 || acted) return;
            acted = true;
            c.Act(bus, a, b, cc, d);
        };
        bus.RegisterObserver(a);
        bus.RegisterObserver(b);
        bus.RegisterObserver(cc);
        // The nested case needs d listening before the dispatch starts. Its ids are narrowed to 2
        // before registration, because with id 1 it would also hear the outer message and add
        // "d:1". Elsewhere d stays out until a case registers it.
        if (std::string(c.Name).rfind("nested", 0) == 0) {
            d.Ids = std::vector<std::uint32_t>{2};
            bus.RegisterObserver(d);
        }
        bus.SendNotification(1);
        EXPECT_EQ(trace, c.Expected);
    }
}

// An observer that is also a world component, so its life is ended by the world and not by a
// scope. Heard must point to a counter before the first message, as the handler writes through it
// unchecked.
class ScreenObserver : public wh::Behaviour, public game::IObserver {
public:
    int* Heard = nullptr;
    void OnRegister() override {}
    void OnRemove() override {}
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::REDPOINT_HERO};
    }
    void NotificationHandle(std::uint32_t, const wh::Args&) override { ++*Heard; }
};

// The counters live in the test and not in the components, so they can be read after A is
// destroyed. The final count of 1 shows that sending also removed the dead entry.
TEST_F(MessageCenterTest, DestroyedScreenStillRegisteredIsDropped) {
    wh::World world;
    int heardA = 0, heardB = 0;
    auto* a = world.CreateObject("A").AddComponent<ScreenObserver>();
    auto* b = world.CreateObject("B").AddComponent<ScreenObserver>();
    a->Heard = &heardA;
    b->Heard = &heardB;
    bus.RegisterObserver(*a);
    bus.RegisterObserver(*b);
    world.DestroyImmediate(a->GetObject()); // never closed
    bus.SendNotification(MessageID::REDPOINT_HERO);
    EXPECT_EQ(heardA, 0);
    EXPECT_EQ(heardB, 1);
    EXPECT_EQ(bus.ObserverCount(MessageID::REDPOINT_HERO), 1u);
}

// Pins the numeric ids, so inserting or reordering a constant is noticed. In hex, 1048592 is
// 0x100010 and 2097158 is 0x200006, which makes the separate number ranges of the groups visible.
TEST(MessageID, GroupsKeepTheirNumbers) {
    EXPECT_EQ(MessageID::UI_TEST_CHANGE_NAME, 0x01u);
    EXPECT_EQ(MessageID::UI_UPDATA_GROUPCOLOR, 40u);
    EXPECT_EQ(MessageID::REDPOINT_WELFADAILY, 1048592u);
    EXPECT_EQ(MessageID::REDPOINT_WELFASIGN, 1048593u);
    EXPECT_EQ(MessageID::GUIDE_CLOSEGUIDE, 2097158u);
    EXPECT_EQ(MessageID::GUID_MOVE8, 2097168u);
}

} // namespace
