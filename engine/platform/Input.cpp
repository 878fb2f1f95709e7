/*
 * Collects raw key and pointer events from any thread and turns them, once per BeginFrame, into
 * the state that the queries read. The Inject calls only append to a queue under a mutex;
 * BeginFrame takes the queue, clears last frame's edges, replays the events through Apply and
 * rebuilds the touch snapshot. The state outside the queue has no lock, so BeginFrame, Reset and
 * the queries must share one thread.
 */
#include "engine/platform/Input.h"

#include <array>
#include <mutex>

#include "engine/core/Log.h"

namespace wh {

namespace {

enum class RawType : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, CancelAll };

struct RawEvent {
    RawType Type;
    int Id; ///< pointer id or key code
    glm::vec2 Position;
};

// A released pointer keeps its record, with Held false, until the next BeginFrame erases it. That
// is how queries can still see the release during the frame in which it happened.
struct PointerRecord {
    Touch State;
    bool Held = false;
    bool DownThisFrame = false;
    bool UpThisFrame = false;
};

struct InputState {
    // Guards Queue and DroppedEvents only.
    std::mutex QueueMutex;
    std::vector<RawEvent> Queue;
    std::size_t DroppedEvents = 0;

    // KeyHeld lasts across frames, while KeyDown and KeyUp are edges cleared by each BeginFrame. A
    // key pressed and released within one batch has both edges set and KeyHeld false.
    std::array<bool, KeyCodeLimit> KeyHeld{};
    std::array<bool, KeyCodeLimit> KeyDown{};
    std::array<bool, KeyCodeLimit> KeyUp{};
    bool AnyKeyDown = false;

    std::vector<PointerRecord> Pointers; ///< in the order they went down
    std::vector<Touch> Touches;          ///< snapshot of Pointers for the frame
    std::vector<PointerEvent> Events;
    // Kept apart from Pointers because a hovering mouse has no record and a released one loses its
    // record.
    glm::vec2 MousePosition{0.0f};
};

InputState& State() {
    static InputState state;
    return state;
}

void Enqueue(RawEvent event) {
    InputState& s = State();
    std::lock_guard lock(s.QueueMutex);
    // Moves are the only events that can be lost without leaving a pointer or key stuck.
    const std::size_t limit =
        event.Type == RawType::PointerMove ? Input::MaxQueuedEvents : 2 * Input::MaxQueuedEvents;
    // Moves are refused once 4096 events wait, other events at 8192. A flood of moves therefore
    // leaves at least 4096 places for presses, releases and cancels, and the queue stays bounded
    // even if no frame runs.
    if (s.Queue.size() >= limit) {
        ++s.DroppedEvents;
        return;
    }
    s.Queue.push_back(event);
}

// Must pass before a code indexes the key arrays. Code 0, KeyCode::None, is rejected too, so it
// never counts as pressed.
bool ValidKey(int code) {
    return code > 0 && code < KeyCodeLimit;
}

// The result points into the Pointers vector, so adding or erasing a record invalidates it.
PointerRecord* FindPointer(InputState& s, int id) {
    for (PointerRecord& p : s.Pointers)
        if (p.State.FingerId == id) return &p;
    return nullptr;
}

// Pressed is read from the record, so callers must update Held first: a Down then reports true and
// an Up false. A null p, as for a hovering mouse, reports false.
void Emit(InputState& s, PointerEventType type, const PointerRecord* p, int id, glm::vec2 position,
          bool canceled) {
    s.Events.push_back(PointerEvent{type, id, position, p != nullptr && p->Held, canceled});
}

// Movement adds up over the batch: x going 10, 12, 15 in one frame gives a delta of 5. Only
// Stationary turns into Moved, so a touch that began this frame still reads Began after moving.
void MovePointer(PointerRecord& p, glm::vec2 position) {
    p.State.DeltaPosition += position - p.State.Position;
    p.State.Position = position;
    if (p.State.Phase == TouchPhase::Stationary) p.State.Phase = TouchPhase::Moved;
}

void Apply(InputState& s, const RawEvent& e) {
    switch (e.Type) {
    case RawType::KeyDown:
        // Repeated downs of a held key are ignored, so auto-repeat raises no new KeyDown edge.
        if (ValidKey(e.Id) && !s.KeyHeld[e.Id]) {
            s.KeyHeld[e.Id] = true;
            s.KeyDown[e.Id] = true;
            s.AnyKeyDown = true;
        }
        break;
    case RawType::KeyUp:
        if (ValidKey(e.Id) && s.KeyHeld[e.Id]) {
            s.KeyHeld[e.Id] = false;
            s.KeyUp[e.Id] = true;
        }
        break;
    case RawType::PointerDown: {
        PointerRecord* p = FindPointer(s, e.Id);
        if (p != nullptr && p->Held) {
            // A second down without an up (a lost release): keep one press, follow the position.
            MovePointer(*p, e.Position);
            Emit(s, PointerEventType::Move, p, e.Id, e.Position, false);
            break;
        }
        // A record released earlier in the same batch is reused, so an id has at most one record.
        // Its phase returns to Began, but UpThisFrame stays set and both edges remain visible.
        if (p == nullptr) {
            s.Pointers.push_back(PointerRecord{});
            p = &s.Pointers.back();
            p->State.FingerId = e.Id;
        }
        p->State.Position = e.Position;
        p->State.DeltaPosition = glm::vec2(0.0f);
        p->State.Phase = TouchPhase::Began;
        p->Held = true;
        p->DownThisFrame = true;
        Emit(s, PointerEventType::Down, p, e.Id, e.Position, false);
        break;
    }
    case RawType::PointerMove: {
        PointerRecord* p = FindPointer(s, e.Id);
        if (p != nullptr && p->Held) MovePointer(*p, e.Position);
        // A hovering mouse moves too; the UI uses it for enter and exit.
        if ((p != nullptr && p->Held) || e.Id == 0)
            Emit(s, PointerEventType::Move, p, e.Id, e.Position, false);
        break;
    }
    case RawType::PointerUp: {
        PointerRecord* p = FindPointer(s, e.Id);
        if (p == nullptr || !p->Held)
            break; // a release without a press (pressed outside the window): nothing to end
        // Moving first puts the last stretch of travel into the delta. The phase is set afterwards
        // because MovePointer may change it to Moved.
        MovePointer(*p, e.Position);
        p->State.Phase = TouchPhase::Ended;
        p->Held = false;
        p->UpThisFrame = true;
        Emit(s, PointerEventType::Up, p, e.Id, e.Position, false);
        break;
    }
    case RawType::CancelAll:
        // The raw cancel event carries no real position, so each Up is reported at the pointer's
        // last known one.
        for (PointerRecord& p : s.Pointers) {
            if (!p.Held) continue;
            p.State.Phase = TouchPhase::Canceled;
            p.Held = false;
            p.UpThisFrame = true;
            Emit(s, PointerEventType::Up, &p, p.State.FingerId, p.State.Position, true);
        }
        for (int key = 0; key < KeyCodeLimit; ++key) {
            if (s.KeyHeld[key]) {
                s.KeyHeld[key] = false;
                s.KeyUp[key] = true;
            }
        }
        break;
    }
    // Runs even for a pointer 0 release that had no press, as the breaks above only leave the
    // switch. The type test is needed because CancelAll also has Id 0 and would move the mouse to
    // the origin.
    if ((e.Type == RawType::PointerDown || e.Type == RawType::PointerMove || e.Type == RawType::PointerUp) &&
        e.Id == 0)
        s.MousePosition = e.Position;
}

} // namespace

void Input::InjectPointerDown(glm::vec2 position, int pointerId) {
    Enqueue({RawType::PointerDown, pointerId, position});
}
void Input::InjectPointerMove(glm::vec2 position, int pointerId) {
    Enqueue({RawType::PointerMove, pointerId, position});
}
void Input::InjectPointerUp(glm::vec2 position, int pointerId) {
    Enqueue({RawType::PointerUp, pointerId, position});
}
void Input::InjectKeyDown(KeyCode key) {
    Enqueue({RawType::KeyDown, static_cast<int>(key), glm::vec2(0.0f)});
}
void Input::InjectKeyUp(KeyCode key) {
    Enqueue({RawType::KeyUp, static_cast<int>(key), glm::vec2(0.0f)});
}
void Input::InjectCancelAll() {
    Enqueue({RawType::CancelAll, 0, glm::vec2(0.0f)});
}

void Input::BeginFrame() {
    InputState& s = State();
    std::vector<RawEvent> queue;
    std::size_t dropped = 0;
    {
        std::lock_guard lock(s.QueueMutex);
        // Swapping keeps the lock short, and events injected during the replay wait for the next
        // frame.
        queue.swap(s.Queue);
        dropped = s.DroppedEvents;
        s.DroppedEvents = 0;
    }
    if (dropped > 0)
        Log::Warning("Input: dropped " + std::to_string(dropped) +
                     " events beyond the per-frame queue limit");

    // Edges must be cleared before the replay, which sets this frame's new ones.
    s.KeyDown.fill(false);
    s.KeyUp.fill(false);
    s.AnyKeyDown = false;
    s.Events.clear();
    // Touches that ended last frame leave; the rest start the frame standing still.
    std::erase_if(s.Pointers, [](const PointerRecord& p) { return !p.Held; });
    for (PointerRecord& p : s.Pointers) {
        p.State.Phase = TouchPhase::Stationary;
        p.State.DeltaPosition = glm::vec2(0.0f);
        p.DownThisFrame = false;
        p.UpThisFrame = false;
    }
    for (const RawEvent& e : queue)
        Apply(s, e);
    // Built after the replay so that touches ended in this frame are still included, with phase
    // Ended or Canceled.
    s.Touches.clear();
    for (const PointerRecord& p : s.Pointers)
        s.Touches.push_back(p.State);
}

bool Input::GetKey(KeyCode key) {
    const int code = static_cast<int>(key);
    return ValidKey(code) && State().KeyHeld[code];
}
bool Input::GetKeyDown(KeyCode key) {
    const int code = static_cast<int>(key);
    return ValidKey(code) && State().KeyDown[code];
}
bool Input::GetKeyUp(KeyCode key) {
    const int code = static_cast<int>(key);
    return ValidKey(code) && State().KeyUp[code];
}
// Held pointers count as keys here, so a touch or mouse press also returns true.
bool Input::AnyKey() {
    const InputState& s = State();
    for (bool held : s.KeyHeld)
        if (held) return true;
    for (const PointerRecord& p : s.Pointers)
        if (p.Held) return true;
    return false;
}
bool Input::AnyKeyDown() {
    const InputState& s = State();
    if (s.AnyKeyDown) return true;
    for (const PointerRecord& p : s.Pointers)
        if (p.DownThisFrame) return true;
    return false;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    const PointerRecord* p = FindPointer(State(), 0);
    return p != nullptr && p->Held;
}
bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return false;
    const PointerRecord* p = FindPointer(State(), 0);
    return p != nullptr && p->DownThisFrame;
}
bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    // The record outlives the release by the rest of the frame, so this lookup still finds it.
    const PointerRecord* p = FindPointer(State(), 0);
    return p != nullptr && p->UpThisFrame;
}
glm::vec2 Input::MousePosition() {
    return State().MousePosition;
}

int Input::TouchCount() {
    return static_cast<int>(State().Touches.size());
}
// Refers to the live vector, which BeginFrame and Reset clear; copy it to keep touches across
// frames.
const std::vector<Touch>& Input::Touches() {
    return State().Touches;
}
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = State().Touches;
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<PointerEvent>& Input::PointerEvents() {
    return State().Events;
}

void Input::Reset() {
    InputState& s = State();
    {
        std::lock_guard lock(s.QueueMutex);
        s.Queue.clear();
        s.DroppedEvents = 0;
    }
    s.KeyHeld.fill(false);
    s.KeyDown.fill(false);
    s.KeyUp.fill(false);
    s.AnyKeyDown = false;
    s.Pointers.clear();
    s.Touches.clear();
    s.Events.clear();
    s.MousePosition = glm::vec2(0.0f);
}

} // namespace wh
