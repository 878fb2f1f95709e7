/*
 * Delivers one load result to the callbacks waiting for it: OnDone queues them until Complete
 * stores the result and runs them in the order added.
 */
#include "engine/assets/AssetRequest.h"

#include <exception>

#include "engine/core/Log.h"

namespace wh {

namespace {
void CallGuarded(const AssetRequest& request, const AssetRequest::Callback& fn,
                 const std::shared_ptr<Asset>& result) {
    // A failing callback is the caller's bug; it must not stop the other callers' callbacks.
    try {
        fn(result);
    } catch (const std::exception& e) {
        Log::Error(request.Path() + ": load callback failed: " + e.what());
    } catch (...) {
        Log::Error(request.Path() + ": load callback failed with an unknown exception");
    }
}
} // namespace

void AssetRequest::OnDone(Callback fn) {
    if (!fn) return;
    if (Done_) {
        CallGuarded(*this, fn, Result_);
        return;
    }
    Callbacks_.push_back(std::move(fn));
}

void AssetRequest::Complete(std::shared_ptr<Asset> result) {
    if (Done_) return;
    // Set before the callbacks run, so a callback that calls OnDone on this request is answered at
    // once instead of being added to a list already taken.
    Done_ = true;
    Result_ = std::move(result);
    auto callbacks = std::move(Callbacks_);
    Callbacks_.clear();
    for (const auto& fn : callbacks)
        CallGuarded(*this, fn, Result_);
}

} // namespace wh
