#include "engine/device/MessageRouter.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wh {

MessageRouter::MessageRouter(World& world) : World_(world), MainThread_(std::this_thread::get_id()) {
    SeenFrame_ = World_.GetTime().FrameCount;
    InputHook_ = World_.AddHook(FramePhase::Input, [this] { DeliverDue(); });
}

MessageRouter::~MessageRouter() {
    World_.RemoveHook(InputHook_);
}

void MessageRouter::Enqueue(Entry entry, int delayFrames) {
    delayFrames = std::clamp(delayFrames, 1, MaxDelayFrames);
    const bool main = std::this_thread::get_id() == MainThread_;
    const std::int64_t frame = main ? World_.GetTime().FrameCount : 0;
    std::lock_guard lock(Mutex_);
    entry.Due = (main ? frame : SeenFrame_) + delayFrames;
    entry.Seq = NextSeq_++;
    Queue_.push_back(std::move(entry));
}

void MessageRouter::Send(std::string receiver, std::string method, std::string text, int delayFrames) {
    Entry e;
    e.Receiver = std::move(receiver);
    e.Method = std::move(method);
    e.Text = std::move(text);
    Enqueue(std::move(e), delayFrames);
}

void MessageRouter::Post(std::function<void()> work, int delayFrames) {
    if (!work) return;
    Entry e;
    e.Work = std::move(work);
    Enqueue(std::move(e), delayFrames);
}

void MessageRouter::DeliverDue() {
    // Take what is due first: anything a handler sends now waits for a later frame.
    std::vector<Entry> due;
    const std::int64_t frame = World_.GetTime().FrameCount;
    {
        std::lock_guard lock(Mutex_);
        SeenFrame_ = frame;
        auto split = std::stable_partition(Queue_.begin(), Queue_.end(),
                                           [&](const Entry& e) { return e.Due > frame; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(Queue_.end()));
        Queue_.erase(split, Queue_.end());
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.Seq < b.Seq; });
    for (Entry& e : due) {
        if (e.Work) {
            try {
                e.Work();
            } catch (const std::exception& ex) {
                Log::Error(std::string("device work on the main loop failed: ") + ex.what());
            }
            continue;
        }
        const bool answered = World_.SendMessage(e.Receiver, e.Method, e.Text);
        std::lock_guard lock(Mutex_);
        if (History_.size() >= MaxHistory) History_.erase(History_.begin());
        History_.push_back(Delivery{std::move(e.Receiver), std::move(e.Method), std::move(e.Text), answered});
    }
}

std::size_t MessageRouter::Pending() const {
    std::lock_guard lock(Mutex_);
    return Queue_.size();
}

std::vector<MessageRouter::Delivery> MessageRouter::Delivered() const {
    std::lock_guard lock(Mutex_);
    return History_;
}

void MessageRouter::ClearHistory() {
    std::lock_guard lock(Mutex_);
    History_.clear();
}

} // namespace wh
