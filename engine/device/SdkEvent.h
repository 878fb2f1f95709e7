#pragma once
// A handler list an SDK stand-in raises from its own thread. Unlike the
// engine's Event it is guarded by a lock and holds plain callables: an SDK
// callback must not touch engine objects (whose weak-handle table belongs
// to the main thread), so the game's handler only queues work for the main
// loop. Add returns a token; Remove takes it back. Handlers run outside the
// lock, in the order they were added.
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace wh {

template <class... A> class SdkEvent {
public:
    using Handler = std::function<void(A...)>;

    int Add(Handler handler) {
        std::lock_guard lock(Mutex_);
        const int token = NextToken_++;
        Handlers_.push_back({token, std::move(handler)});
        return token;
    }
    bool Remove(int token) {
        std::lock_guard lock(Mutex_);
        for (auto it = Handlers_.begin(); it != Handlers_.end(); ++it) {
            if (it->first == token) {
                Handlers_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        std::lock_guard lock(Mutex_);
        Handlers_.clear();
    }
    std::size_t Count() const {
        std::lock_guard lock(Mutex_);
        return Handlers_.size();
    }
    void Invoke(A... args) const {
        std::vector<std::pair<int, Handler>> snapshot;
        {
            std::lock_guard lock(Mutex_);
            snapshot = Handlers_;
        }
        for (const auto& [token, handler] : snapshot)
            if (handler) handler(args...);
    }

private:
    mutable std::mutex Mutex_;
    int NextToken_ = 1;
    std::vector<std::pair<int, Handler>> Handlers_;
};

} // namespace wh
