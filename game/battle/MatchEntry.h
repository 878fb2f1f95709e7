#pragma once
// The hand-over from matching to play as the match sees it: the matching
// screen holds the arena scene's activation while it shows the armies
// joining, releases it at 100 %, waits one second and starts play. The
// matching screen implements this interface when it exists; until then, and
// in every headless run, the match uses MatchEntryWait, which it ticks itself.
#include <functional>
#include <memory>

namespace wh {
class SceneOperation;
}

namespace game {

class MatchEntry {
public:
    virtual ~MatchEntry() = default;

    /// The arena scene is loading (`load`): hold its activation, then once
    /// the scene is in and the wait is over call `startPlay` once. A load
    /// that fails starts nothing.
    virtual void Begin(std::shared_ptr<wh::SceneOperation> load, std::function<void()> startPlay) = 0;
    /// Once per frame while the match is loading or playing.
    virtual void Update() {}
    /// The match is left: nothing is started any more.
    virtual void Cancel() = 0;
};

/// Matching without a screen: releases the scene as soon as it is loaded,
/// then starts play one second of game time after it is in.
class MatchEntryWait : public MatchEntry {
public:
    static constexpr float StartDelay = 1.0f; ///< seconds of game time between the scene's entry and play

    void Begin(std::shared_ptr<wh::SceneOperation> load, std::function<void()> startPlay) override;
    void Update() override;
    void Cancel() override;
    bool Waiting() const { return static_cast<bool>(StartPlay_); }

private:
    std::shared_ptr<wh::SceneOperation> Load_;
    std::function<void()> StartPlay_;
    float Elapsed_ = -1; ///< seconds since the scene was in; < 0 before
};

} // namespace game
