/*
 * Builds the wait records routines suspend on and links awaited routines into their parent's
 * stack. Each wait function fills a RoutineWait, and co_await moves it into the suspended
 * routine's promise, where it stays for whoever resumes the routine.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace wh {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to learn its type. Once logged, the routine counts as
        // finished, so an awaiting parent never sees the failure.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    // Takes the frame away from the Routine, whose destructor would otherwise destroy it when the
    // co_await expression ends.
    Handle child = Release();
    auto* stack = parent.promise().Stack;
    // Passed on so that a routine awaited by the child lands on the same stack.
    child.promise().Stack = stack;
    if (stack) stack->push_back(child);
    // A routine that is not running on a stack (awaited outside the scheduler)
    // still runs; nothing will resume the parent then, which is a misuse.
    return child;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    // Frames already holds its target frame; the other kinds record the frame the wait began.
    Wait.Frame = Wait.Kind == RoutineWaitKind::Frames ? Wait.Frame : Time::State().FrameCount;
    h.promise().Wait = std::move(Wait);
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    detail::WaitAwaiter a;
    a.Wait.Kind = RoutineWaitKind::Seconds;
    // The deadline counts from this call, not from the co_await.
    a.Wait.Until = Time::State().GameTime + double(seconds);
    return a;
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    detail::WaitAwaiter a;
    a.Wait.Kind = RoutineWaitKind::RealSeconds;
    a.Wait.Until = Time::State().RealTime + double(seconds);
    return a;
}

detail::WaitAwaiter WaitFrames(int n) {
    detail::WaitAwaiter a;
    a.Wait.Kind = RoutineWaitKind::Frames;
    // At frame 100, n = 3 targets 103, while 0 or a negative n targets 101.
    a.Wait.Frame = Time::State().FrameCount + (n < 1 ? 1 : n);
    return a;
}

detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    detail::WaitAwaiter a;
    a.Wait.Kind = RoutineWaitKind::Until;
    // Called later, so whatever the predicate captures by reference must outlive the wait.
    a.Wait.Pred = std::move(pred);
    return a;
}

detail::WaitAwaiter NextFrame() {
    detail::WaitAwaiter a;
    a.Wait.Kind = RoutineWaitKind::NextFrame;
    return a;
}

detail::WaitAwaiter WaitForEndOfFrame() {
    detail::WaitAwaiter a;
    a.Wait.Kind = RoutineWaitKind::EndOfFrame;
    return a;
}

} // namespace wh
