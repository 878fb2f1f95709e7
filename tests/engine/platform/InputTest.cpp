/*
 * Drives the static Input class the way a platform layer would: Inject calls queue raw key and
 * pointer events, BeginFrame applies the queue, and the getters then describe that one frame. The
 * tests step frame by frame and check the three views of the same events: key states, touches with
 * the mouse as pointer 0, and the ordered list from PointerEvents. They also cover event streams
 * that do not balance, such as lost releases, a cancel of everything held and more moves than the
 * queue takes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"

namespace wh {
namespace {

// Input keeps its state in statics, so a key still held or an event still queued would leak into
// the next test without a Reset on both sides.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

struct KeyFrame {
    bool Held, Down, Up;
};

// The frame number appears only in failure messages, to tell apart the repeated calls within one
// test.
void ExpectKey(KeyCode key, KeyFrame expected, int frame) {
    EXPECT_EQ(Input::GetKey(key), expected.Held) << "frame " << frame;
    EXPECT_EQ(Input::GetKeyDown(key), expected.Down) << "frame " << frame;
    EXPECT_EQ(Input::GetKeyUp(key), expected.Up) << "frame " << frame;
}

TEST_F(InputTest, KeyStatesRollOverFramesAndWaitForTheInputPhase) {
    Input::InjectKeyDown(KeyCode::Space);
    ExpectKey(KeyCode::Space, {false, false, false}, 0); // queued, not applied yet
    Input::BeginFrame();
    ExpectKey(KeyCode::Space, {true, true, false}, 1);
    EXPECT_TRUE(Input::AnyKeyDown());
    Input::InjectKeyDown(KeyCode::Space); // key repeat while held
    // The repeated down event must not raise Down again: the key was already held when the frame
    // began.
    Input::BeginFrame();
    ExpectKey(KeyCode::Space, {true, false, false}, 2);
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());
    Input::InjectKeyUp(KeyCode::Space);
    Input::BeginFrame();
    // Down and Up last exactly one frame; frame 4 below shows Up cleared without a new event.
    ExpectKey(KeyCode::Space, {false, false, true}, 3);
    Input::BeginFrame();
    ExpectKey(KeyCode::Space, {false, false, false}, 4);
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, ATapWithinOneFrameIsBothPressedAndReleased) {
    Input::InjectKeyDown(KeyCode::Return);
    Input::InjectKeyUp(KeyCode::Return);
    Input::InjectKeyUp(KeyCode::A); // never pressed: ignored
    Input::BeginFrame();
    // Held describes the end of the frame, so it is false here, while Down and Up record what
    // happened during it. Code that polls Held alone would miss such a tap.
    ExpectKey(KeyCode::Return, {false, true, true}, 1);
    ExpectKey(KeyCode::A, {false, false, false}, 1);
}

TEST_F(InputTest, BackKeyIsEscape) {
    Input::InjectKeyDown(KeyCode::Back);
    Input::BeginFrame();
    // Back and Escape share one state, checked in both directions: pressed as Back and read as
    // Escape, then released as Escape and read as Back.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Input::InjectKeyUp(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Back));
}

TEST_F(InputTest, OutOfRangeKeyCodesAreIgnored) {
    // One code lies below the valid range and one above it; both must be dropped on injection or
    // when applied, and the getter must accept such a code as well.
    Input::InjectKeyDown(static_cast<KeyCode>(-5));
    Input::InjectKeyDown(static_cast<KeyCode>(KeyCodeLimit + 3));
    Input::BeginFrame();
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(KeyCodeLimit + 3)));
}

TEST_F(InputTest, MouseIsPointerZeroThroughItsPhases) {
    // Without an id the event belongs to pointer 0, which also drives mouse button 0.
    Input::InjectPointerDown({10, 20});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 0);

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // With no event in this frame a held touch goes from Began to Stationary, though the button
    // stays down.
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);

    Input::InjectPointerMove({15, 20});
    Input::InjectPointerMove({18, 24});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    // The delta covers the whole frame, not the last move: from (10, 20) to (18, 24) gives (8, 4).
    // Both moves still appear separately in PointerEvents.
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, glm::vec2(8, 4));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(18, 24));
    EXPECT_EQ(Input::PointerEvents().size(), 2u);

    Input::InjectPointerUp({19, 25});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A released touch stays listed for one frame, so that its Ended phase can be seen, and is
    // gone after the next BeginFrame.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(19, 25)); // kept after release
    // An index past TouchCount returns a placeholder with finger id -1.
    EXPECT_EQ(Input::GetTouch(0).FingerId, -1);
}

TEST_F(InputTest, PointerEventsOfTheFrameComeInArrivalOrder) {
    Input::InjectPointerMove({1, 1}); // hover
    Input::InjectPointerDown({2, 2});
    Input::InjectPointerDown({50, 60}, 3); // a second finger
    Input::InjectPointerMove({3, 3});
    Input::InjectPointerUp({4, 4});
    Input::InjectPointerMove({9, 9}, 7); // a finger that is not down: nothing
    Input::BeginFrame();
    const std::vector<PointerEvent>& events = Input::PointerEvents();
    // Six events go in and five come out, as the move of pointer 7, which was not down, is
    // dropped. Pointer 0 may move while up, which is how a hover gets through.
    ASSERT_EQ(events.size(), 5u);
    const struct {
        PointerEventType Type;
        int Id;
        glm::vec2 Position;
        // The state after the event: false for the hover and for the Up, true for the Down and the
        // move between them.
        bool Pressed;
    } expected[] = {
        {PointerEventType::Move, 0, {1, 1}, false},  {PointerEventType::Down, 0, {2, 2}, true},
        {PointerEventType::Down, 3, {50, 60}, true}, {PointerEventType::Move, 0, {3, 3}, true},
        {PointerEventType::Up, 0, {4, 4}, false},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].Type, expected[i].Type) << i;
        EXPECT_EQ(events[i].PointerId, expected[i].Id) << i;
        EXPECT_EQ(events[i].Position, expected[i].Position) << i;
        EXPECT_EQ(events[i].Pressed, expected[i].Pressed) << i;
        EXPECT_FALSE(events[i].Canceled) << i;
    }
    // Pointer 0 went down and up within the frame: both reported, ended.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Began);

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerEvents().empty());
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger 3 was at index 1 and moves to index 0 once pointer 0 is gone. An index is therefore
    // no identity across frames; FingerId is.
    EXPECT_EQ(Input::GetTouch(0).FingerId, 3);
}

TEST_F(InputTest, UnbalancedPointerEventsKeepOnePress) {
    Input::InjectPointerUp({5, 5}); // pressed outside the window
    Input::BeginFrame();
    // A release without a matching press produces neither a button edge nor an event.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::PointerEvents().empty());

    Input::InjectPointerDown({1, 1});
    Input::InjectPointerDown({2, 2}); // the release in between was lost
    Input::BeginFrame();
    ASSERT_EQ(Input::PointerEvents().size(), 2u);
    // The second Down for a pointer already held is turned into a Move, so a listener that counts
    // presses and releases stays balanced while the position still updates to (2, 2).
    EXPECT_EQ(Input::PointerEvents()[1].Type, PointerEventType::Move);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Position, glm::vec2(2, 2));
}

TEST_F(InputTest, CancelAllEndsHeldPointersAndKeys) {
    Input::InjectPointerDown({1, 1});
    Input::InjectPointerDown({5, 5}, 2);
    Input::InjectKeyDown(KeyCode::LeftArrow);
    Input::BeginFrame();
    // The cancel is queued like other events, so the pointers and the key end at the next
    // BeginFrame.
    Input::InjectCancelAll();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    ASSERT_EQ(Input::PointerEvents().size(), 2u);
    for (const PointerEvent& e : Input::PointerEvents()) {
        EXPECT_EQ(e.Type, PointerEventType::Up);
        // Canceled is what lets a listener tell this Up from a real release, which must not count
        // as a click.
        EXPECT_TRUE(e.Canceled);
    }
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Canceled);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AFloodOfMovesCannotPushOutReleases) {
    Input::InjectPointerDown({0, 0});
    // These moves alone exceed the queue limit by 100, before the Up is added.
    for (std::size_t i = 0; i < Input::MaxQueuedEvents + 100; ++i)
        Input::InjectPointerMove({static_cast<float>(i), 0});
    Input::InjectPointerUp({1, 1});
    LogCapture log;
    Input::BeginFrame();
    EXPECT_TRUE(log.Contains("dropped", LogLevel::Warning));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Of the MaxQueuedEvents + 102 events injected, MaxQueuedEvents + 1 come out, so 101 moves are
    // lost. The release gets in although the queue is full; without it the button would stay held.
    EXPECT_EQ(Input::PointerEvents().size(), Input::MaxQueuedEvents + 1);
    EXPECT_EQ(Input::PointerEvents().back().Type, PointerEventType::Up);
}

} // namespace
} // namespace wh
