/*
 * Holds the state of one queued load or unload and reports its completion. SceneLoader calls
 * MarkDone first and RunCallbacks afterwards, so callbacks see the final result.
 */
#include "engine/assets/SceneOperation.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wh {

namespace {
// An exception from one callback is logged and goes no further, so the remaining callbacks still
// run.
void CallGuarded(SceneOperation& op, const SceneOperation::Callback& fn) {
    try {
        fn(op);
    } catch (const std::exception& e) {
        Log::Error("scene '" + op.SceneName() + "': completion callback failed: " + e.what());
    } catch (...) {
        Log::Error("scene '" + op.SceneName() + "': completion callback failed with an unknown exception");
    }
}
} // namespace

// Searches by id instead of keeping a pointer, so an unloaded scene gives null. Id 0 means nothing
// was activated.
Scene* SceneOperation::GetScene() const {
    if (!World_ || SceneId_ == 0) return nullptr;
    for (Scene* s : World_->LoadedScenes())
        if (s->Id() == SceneId_) return s;
    return nullptr;
}

void SceneOperation::OnCompleted(Callback fn) {
    if (!fn) return;
    if (Done_) {
        CallGuarded(*this, fn);
        return;
    }
    Callbacks_.push_back(std::move(fn));
}

void SceneOperation::MarkDone(std::string error) {
    Done_ = true;
    Error_ = std::move(error);
    // A failed operation keeps the progress it had reached.
    if (Error_.empty()) Progress_ = 1.0f;
}

void SceneOperation::RunCallbacks() {
    // The list is moved out first, so no callback can run twice.
    auto callbacks = std::move(Callbacks_);
    Callbacks_.clear();
    for (const auto& fn : callbacks)
        CallGuarded(*this, fn);
}

} // namespace wh
