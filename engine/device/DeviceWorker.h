#pragma once
// The thread an SDK stand-in reports from. In threaded mode it is a real
// worker thread, as the phone's SDKs call back from their own threads; in
// manual mode nothing runs until a test pumps it, on the test's thread, so
// the order of callbacks is fixed. Tasks run one at a time in the order they
// were queued; a task's delay is real time on the worker (ignored when
// pumped). Flush waits until everything queued so far (and anything those
// tasks queue) has run, so tests never sleep.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace wh {

enum class DeviceThreadMode : std::uint8_t {
    Threaded = 0, ///< callbacks from a worker thread
    Manual = 1,   ///< callbacks when Pump is called
};

class DeviceWorker {
public:
    static constexpr std::size_t MaxQueued = 10000; ///< further tasks are refused with an error
    static constexpr int MaxDelayMs = 60000;        ///< longer delays are clamped

    DeviceWorker(std::string name, DeviceThreadMode mode);
    ~DeviceWorker(); ///< stops and joins; tasks not yet run are dropped
    DeviceWorker(const DeviceWorker&) = delete;
    DeviceWorker& operator=(const DeviceWorker&) = delete;

    DeviceThreadMode Mode() const { return Mode_; }
    /// False (and an error) when the worker is stopped or full.
    bool Queue(std::function<void()> task, int delayMs = 0);
    /// Manual mode: runs every queued task on the caller's thread, including
    /// tasks queued by those tasks (bounded by MaxQueued). Threaded: Flush.
    /// Returns how many ran.
    std::size_t Pump();
    /// Blocks until the queue is empty and no task runs.
    void Flush();
    void Stop();
    bool OnWorkerThread() const;
    std::size_t Queued() const;

private:
    struct Task {
        std::function<void()> Fn;
        int DelayMs = 0;
    };
    void Run();
    static void RunGuarded(const std::string& name, const std::function<void()>& fn);

    std::string Name_;
    DeviceThreadMode Mode_;
    mutable std::mutex Mutex_;
    std::condition_variable Wake_;
    std::condition_variable Idle_;
    std::deque<Task> Tasks_;
    bool Busy_ = false;
    bool Stopping_ = false;
    std::thread Thread_;
    std::thread::id WorkerId_; ///< set once at construction
};

} // namespace wh
