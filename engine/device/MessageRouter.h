#pragma once
// Answers from the device plug-ins to named receiver objects. A plug-in
// answers by a method name and one text addressed to an object by name
// ("Purchaser"); the answer is queued and delivered through
// World::SendMessage at the input phase of a later frame, never inside the
// call that caused it, as the phone delivers plug-in messages on the next
// turn of the main loop. Work for the main loop (runOnUiThread, dialogs) uses
// the same queue.
//
// Safe to call from any thread: the queue sits behind one lock. A sender on
// the main thread is stamped with the world's frame number (so something
// sent before the first frame arrives in the first); a sender on another
// thread never reads the world and is stamped with the frame the router last
// saw. The router must not outlive its World (tests declare it after the World).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wh {

class World;

class MessageRouter {
public:
    static constexpr int MaxDelayFrames = 600;      ///< longer delays are clamped
    static constexpr std::size_t MaxHistory = 1000; ///< delivered messages kept for inspection

    struct Delivery {
        std::string Receiver;
        std::string Method;
        std::string Text;
        bool Answered = false; ///< some behaviour on the receiver handled it
    };

    explicit MessageRouter(World& world);
    ~MessageRouter();
    MessageRouter(const MessageRouter&) = delete;
    MessageRouter& operator=(const MessageRouter&) = delete;

    /// Queues method(text) for the active object named `receiver`, delivered
    /// at the input phase `delayFrames` (1..MaxDelayFrames) frames from now.
    void Send(std::string receiver, std::string method, std::string text, int delayFrames = 1);
    /// Queues main-loop work on the same schedule.
    void Post(std::function<void()> work, int delayFrames = 1);

    std::size_t Pending() const;
    /// Messages delivered so far, oldest first (work items are not listed).
    std::vector<Delivery> Delivered() const;
    void ClearHistory();

private:
    struct Entry {
        std::int64_t Due = 0; ///< frame number from which it is delivered
        std::int64_t Seq = 0; ///< arrival order
        std::string Receiver, Method, Text;
        std::function<void()> Work;
    };
    void Enqueue(Entry entry, int delayFrames);
    void DeliverDue();

    World& World_;
    int InputHook_ = 0;
    std::thread::id MainThread_;
    mutable std::mutex Mutex_;
    std::int64_t SeenFrame_ = 0; ///< frame number at the router's last input phase
    std::int64_t NextSeq_ = 0;
    std::vector<Entry> Queue_;
    std::vector<Delivery> History_;
};

} // namespace wh
