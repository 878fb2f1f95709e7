/*
 * Keeps one list of entries per message id and walks it inside the sender's call. Registering and
 * removing both ask the observer for its ids, so these must not change in between or entries stay
 * behind. Destroyed engine objects are noticed only when a post reaches their entry.
 */
#include "game/framework/MessageCenter.h"

#include <algorithm>

namespace game {

void MessageCenter::Initialize() {
    Observers_.clear();
}

MessageCenter::Entry MessageCenter::MakeEntry(IObserver& observer) {
    Entry e;
    e.Observer = &observer;
    // An observer that is not an engine object stays untracked and never counts as dead, so it
    // must be removed before it is destroyed.
    if (const auto* object = dynamic_cast<const wh::Object*>(&observer)) {
        e.Handle = object->Handle();
        e.Tracked = true;
    }
    return e;
}

void MessageCenter::RegisterObserver(IObserver& observer) {
    const auto ids = observer.NotificationRegister();
    if (!ids) return;
    for (std::uint32_t id : *ids)
        Observers_[id].push_back(MakeEntry(observer));
    observer.OnRegister();
}

void MessageCenter::RemoveObserver(IObserver& observer) {
    const auto ids = observer.NotificationRegister();
    if (!ids) return;
    for (std::uint32_t id : *ids) {
        auto it = Observers_.find(id);
        if (it == Observers_.end()) continue;
        auto& list = it->second;
        auto entry =
            std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.Observer == &observer; });
        if (entry != list.end()) list.erase(entry);
        if (list.empty()) Observers_.erase(it);
    }
    observer.OnRemove();
}

void MessageCenter::SendNotification(std::uint32_t msgID, const wh::Args& content) {
    NotifyObserver(msgID, content);
}

void MessageCenter::NotifyObserver(std::uint32_t msgID, const wh::Args& content) {
    for (std::size_t i = 0;; ++i) {
        // Look the list up again each step: a handler may register, remove,
        // or empty it (which drops the id) and post further messages.
        auto it = Observers_.find(msgID);
        if (it == Observers_.end() || i >= it->second.size()) return;
        // Copied, since a handler that registers an observer may reallocate the list.
        const Entry entry = it->second[i];
        if (entry.IsDead()) {
            // Its screen was destroyed without closing; never call into freed memory.
            it->second.erase(it->second.begin() + std::ptrdiff_t(i));
            if (it->second.empty()) Observers_.erase(it);
            // At i = 0 this wraps and the loop's ++i brings it back to 0, so the entry that moved
            // up is visited next.
            --i;
            continue;
        }
        entry.Observer->NotificationHandle(msgID, content);
    }
}

std::size_t MessageCenter::ObserverCount(std::uint32_t msgID) const {
    auto it = Observers_.find(msgID);
    // Includes destroyed observers that no post has dropped yet.
    return it == Observers_.end() ? 0 : it->second.size();
}

} // namespace game
