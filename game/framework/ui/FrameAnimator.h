#pragma once
// Plays a sprite sequence on the image (or else the sprite renderer) of its
// object, at `framerate` frames a second shaped by `curve` over the sequence.
// `loop` counts the plays that remain: -1 repeats forever, 0 and 1 play once,
// n plays n times; each end of the sequence raises FinishEvent, and the last
// one disables the animator back on its first frame.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace wh {
class Image;
class SpriteRenderer;
} // namespace wh

namespace game {

class FrameAnimator : public wh::Behaviour {
public:
    /// Keys (time 0..1 over the sequence, value), linear between them; the
    /// value before the first and after the last key is held.
    struct Curve {
        std::vector<glm::vec2> Keys{{0.0f, 1.0f}, {1.0f, 1.0f}};
        float Evaluate(float t) const;
    };

    std::vector<std::string> frames; ///< sprite names
    float framerate = 20;            ///< frames per second (negative: plays from the end)
    bool ignoreTimeScale = true;     ///< unscaled time, so it plays while the game is paused
    int loop = -1;
    Curve curve;
    wh::Event<> FinishEvent;
    wh::Ref<wh::Image> image;
    wh::Ref<wh::SpriteRenderer> spriteRenderer;

    const std::vector<std::string>& Frames() const { return frames; }
    float Framerate() const { return framerate; }
    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    int Loop() const { return loop; }
    int CurrentFrameIndex() const { return currentFrameIndex; }

    /// Takes `_framerate` when it is at least 1 and `_loop` when it is not 0, then plays.
    void Play(float _framerate, int _loop);
    void Pause();
    void Stop();
    /// Back to the first frame (the last one when playing backwards), shown.
    void Reset();
    void UpdateSprite(std::vector<std::string> spr);

    void Start() override;
    void Update() override;
    /// Fields: "frames" (sprite names), "framerate", "ignoreTimeScale", "loop".
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    void DoUpdate();
    void Show();
    float Now() const;

    int currentFrameIndex = 0;
    float timer = 0;             ///< time of the last frame change, seconds
    float currentFramerate = 20; ///< its sign is the stepping direction
};

} // namespace game
