#pragma once
// Resumable routines on C++20 coroutines. A routine is started on a Behaviour
// (Behaviour::StartRoutine), runs at once up to its first wait, and is resumed
// by the World in the routines phase (or at the end of the frame) when its
// wait is over. It stops when it returns, when it is stopped by handle, or
// when its object is deactivated or destroyed.
//
//     Routine Blink() {
//         while (true) {
//             co_await WaitForSeconds(0.5f);  // game time
//             Toggle();
//         }
//     }
//
// Awaiting another Routine runs it to completion as a nested step.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace wh {

enum class RoutineWaitKind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, Frames, Until, EndOfFrame };

struct RoutineWait {
    RoutineWaitKind Kind = RoutineWaitKind::None;
    double Until = 0;            ///< game or real seconds, for the timed kinds
    std::int64_t Frame = 0;      ///< frame count when the wait began (or the target frame for Frames)
    std::function<bool()> Pred;  ///< for Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait Wait;
        std::vector<std::coroutine_handle<promise_type>>* Stack = nullptr; ///< the nesting stack it runs on

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : H_(h) {}
    Routine(Routine&& other) noexcept : H_(std::exchange(other.H_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (H_) H_.destroy();
            H_ = std::exchange(other.H_, {});
        }
        return *this;
    }
    ~Routine() {
        if (H_) H_.destroy();
    }

    Handle Release() { return std::exchange(H_, {}); }
    bool Valid() const { return static_cast<bool>(H_); }

    // Awaiting a routine inside a routine: the child runs now, the parent
    // continues when the child has returned.
    bool await_ready() const noexcept { return !H_; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle H_;
};

/// Identifies a started routine, for StopRoutine. Zero is "none".
struct RoutineHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait Wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

/// Waits the given seconds of scaled game time (never ends at time scale 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Waits the given seconds of real time, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Waits n frames (n <= 1 waits for the next frame).
detail::WaitAwaiter WaitFrames(int n);
/// Waits until the predicate is true, checked once a frame.
detail::WaitAwaiter WaitUntil(std::function<bool()> pred);
/// Waits for the next frame.
detail::WaitAwaiter NextFrame();
/// Waits for the end of the current frame, after LateUpdate and before destruction.
detail::WaitAwaiter WaitForEndOfFrame();

} // namespace wh
