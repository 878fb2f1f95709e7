/*
 * Runs queued callbacks one at a time, either on an own thread or inside Pump on the caller's.
 * Mutex_ guards the queue and both flags; Wake_ tells the thread of work or a stop, and Idle_
 * tells Flush that nothing is left. Stopping is final: the queue is cleared and later tasks are
 * refused.
 */
#include "engine/device/DeviceWorker.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace wh {

DeviceWorker::DeviceWorker(std::string name, DeviceThreadMode mode) : Name_(std::move(name)), Mode_(mode) {
    if (Mode_ == DeviceThreadMode::Threaded) {
        Thread_ = std::thread([this] { Run(); });
        WorkerId_ = Thread_.get_id();
    }
}

DeviceWorker::~DeviceWorker() {
    Stop();
}

void DeviceWorker::Stop() {
    {
        std::lock_guard lock(Mutex_);
        if (Stopping_ && !Thread_.joinable()) return;
        Stopping_ = true;
        Tasks_.clear();
    }
    Wake_.notify_all();
    // A task that calls Stop cannot join its own thread. Thread_ then stays joinable, so a later
    // Stop from another thread gets past the early return and joins it.
    if (Thread_.joinable() && !OnWorkerThread()) Thread_.join();
    Idle_.notify_all();
}

bool DeviceWorker::Queue(std::function<void()> task, int delayMs) {
    if (!task) return false;
    {
        std::lock_guard lock(Mutex_);
        if (Stopping_) {
            Log::Warning(Name_ + ": stopped; a callback is dropped");
            return false;
        }
        if (Tasks_.size() >= MaxQueued) {
            Log::Error(Name_ + ": too many pending callbacks; one is dropped");
            return false;
        }
        Tasks_.push_back(Task{std::move(task), std::clamp(delayMs, 0, MaxDelayMs)});
    }
    Wake_.notify_one();
    return true;
}

// An exception leaving the thread function would end the process, so it is logged here and the
// next task still runs.
void DeviceWorker::RunGuarded(const std::string& name, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(name + ": a callback failed: " + e.what());
    } catch (...) {
        Log::Error(name + ": a callback failed");
    }
}

void DeviceWorker::Run() {
    std::unique_lock lock(Mutex_);
    for (;;) {
        Wake_.wait(lock, [&] { return Stopping_ || !Tasks_.empty(); });
        if (Stopping_) break;
        Task task = std::move(Tasks_.front());
        Tasks_.pop_front();
        // Set under the same lock as the pop; otherwise Flush could see an empty queue while this
        // task is still waiting or running.
        Busy_ = true;
        if (task.DelayMs > 0) {
            // An SDK's latency; Stop cuts it short.
            Wake_.wait_for(lock, std::chrono::milliseconds(task.DelayMs), [&] { return Stopping_; });
            if (Stopping_) break;
        }
        // The task runs unlocked because it may call Queue, which takes the same mutex.
        lock.unlock();
        RunGuarded(Name_, task.Fn);
        lock.lock();
        Busy_ = false;
        if (Tasks_.empty()) Idle_.notify_all();
    }
    Busy_ = false;
    Idle_.notify_all();
}

std::size_t DeviceWorker::Pump() {
    if (Mode_ == DeviceThreadMode::Threaded) {
        Flush();
        return 0;
    }
    std::size_t ran = 0;
    // The bound ends the loop even if a task keeps queueing itself.
    while (ran < MaxQueued) {
        Task task;
        {
            std::lock_guard lock(Mutex_);
            if (Tasks_.empty() || Stopping_) break;
            task = std::move(Tasks_.front());
            Tasks_.pop_front();
        }
        RunGuarded(Name_, task.Fn);
        ++ran;
    }
    return ran;
}

void DeviceWorker::Flush() {
    if (Mode_ == DeviceThreadMode::Manual) {
        Pump();
        return;
    }
    if (OnWorkerThread()) return; // a task waiting for its own queue would never finish
    std::unique_lock lock(Mutex_);
    Idle_.wait(lock, [&] { return Stopping_ || (Tasks_.empty() && !Busy_); });
}

bool DeviceWorker::OnWorkerThread() const {
    return Mode_ == DeviceThreadMode::Threaded && WorkerId_ == std::this_thread::get_id();
}

std::size_t DeviceWorker::Queued() const {
    std::lock_guard lock(Mutex_);
    return Tasks_.size();
}

} // namespace wh
