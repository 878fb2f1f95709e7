#pragma once
// Keys and pointers as the game polls them. The window host (or a test)
// injects raw events at any time; they wait in a queue until the host calls
// BeginFrame() in the frame's input phase, which rolls the "this frame"
// states and applies the queue in order. The mouse is pointer 0, so mouse
// and first-touch code read the same. The device back key arrives as Escape.
//
// Positions are screen pixels with the origin at the bottom-left corner and
// y up; the window host flips its window coordinates before injecting.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace wh {

enum class KeyCode : std::int16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Back = Escape, ///< the phone's back key is reported as Escape
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
};
constexpr int KeyCodeLimit = 512; ///< key codes are 0 .. KeyCodeLimit-1; others are ignored

enum class PointerEventType : std::uint8_t { Down = 0, Move = 1, Up = 2 };

/// One applied pointer event of this frame, in arrival order, for the UI toolkit.
struct PointerEvent {
    PointerEventType Type = PointerEventType::Move;
    int PointerId = 0;        ///< 0 = mouse / first touch
    glm::vec2 Position{0.0f}; ///< screen pixels, bottom-left origin
    bool Pressed = false;     ///< the pointer is held after this event (false for a hovering mouse)
    bool Canceled = false;    ///< an Up made by CancelAll (focus lost), not a release by the player
};

enum class TouchPhase : std::uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int FingerId = -1;
    glm::vec2 Position{0.0f};      ///< screen pixels, bottom-left origin
    glm::vec2 DeltaPosition{0.0f}; ///< movement since the previous frame
    TouchPhase Phase = TouchPhase::Canceled;
};

class Input {
public:
    static constexpr std::size_t MaxQueuedEvents = 4096; ///< per frame; beyond it moves are dropped first

    // Event sources (any thread).
    static void InjectPointerDown(glm::vec2 position, int pointerId = 0);
    static void InjectPointerMove(glm::vec2 position, int pointerId = 0);
    static void InjectPointerUp(glm::vec2 position, int pointerId = 0);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    /// Focus lost: every held pointer ends as canceled and every held key is released.
    static void InjectCancelAll();

    /// Start of a frame's input phase (main thread): clears the states of
    /// the previous frame and applies the queued events.
    static void BeginFrame();

    // Queries (main thread), valid until the next BeginFrame.
    static bool GetKey(KeyCode key);     ///< held
    static bool GetKeyDown(KeyCode key); ///< pressed this frame
    static bool GetKeyUp(KeyCode key);   ///< released this frame
    static bool AnyKey();
    static bool AnyKeyDown();

    static bool GetMouseButton(int button); ///< button 0 is pointer 0; other buttons are never down
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Last known position of pointer 0 (kept after release).
    static glm::vec2 MousePosition();

    static int TouchCount();
    /// Touches held this frame or ended this frame, in the order they began.
    static const std::vector<Touch>& Touches();
    /// A touch with FingerId -1 when index is out of range.
    static Touch GetTouch(int index);

    /// This frame's applied pointer events, in order.
    static const std::vector<PointerEvent>& PointerEvents();

    /// Drops all state and queued events (tests).
    static void Reset();
};

} // namespace wh
