/*
 * Polls a pending start once per frame through load, activation and delay. A set StartPlay_ marks
 * the start as pending; a missing or failed load, or Cancel, clears it, and later updates do
 * nothing.
 */
#include "game/battle/MatchEntry.h"

#include "engine/assets/SceneLoader.h"
#include "engine/assets/SceneOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void MatchEntryWait::Begin(std::shared_ptr<wh::SceneOperation> load, std::function<void()> startPlay) {
    Load_ = std::move(load);
    StartPlay_ = std::move(startPlay);
    Elapsed_ = -1;
    if (Load_ && !Load_->IsDone()) Load_->SetAllowSceneActivation(false);
}

void MatchEntryWait::Update() {
    if (!StartPlay_) return;
    if (!Load_) {
        Cancel();
        return;
    }
    if (Load_->Failed()) {
        wh::Log::Error("the arena did not load, no match starts: " + Load_->Error());
        Cancel();
        return;
    }
    if (!Load_->IsDone()) {
        // Held loads stop at 0.9 (as summed in single precision: a hair either side).
        if (Load_->Progress() >= wh::SceneLoader::HeldProgress - 1e-4f) Load_->SetAllowSceneActivation(true);
        return;
    }
    // The frame that first sees the scene in only starts the clock; its own frame time is not
    // counted.
    if (Elapsed_ < 0) {
        Elapsed_ = 0;
        return;
    }
    Elapsed_ += wh::Time::DeltaTime();
    if (Elapsed_ + 1e-4f < StartDelay) return;
    // Moved out before Cancel clears the member, so the callback may call Begin again without its
    // new state being wiped.
    std::function<void()> start = std::move(StartPlay_);
    Cancel();
    start();
}

void MatchEntryWait::Cancel() {
    Load_.reset();
    StartPlay_ = nullptr;
    Elapsed_ = -1;
}

} // namespace game
