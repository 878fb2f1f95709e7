/*
 * Steps through a list of sprite names and puts the current one on an image or sprite renderer.
 * Update turns the curve and framerate into a waiting time and calls DoUpdate once it has passed;
 * DoUpdate moves the index, handles the end of a play and calls Show. Being enabled is the play
 * switch: Play enables, while Pause, Stop, the end of the last play and an empty list disable.
 */
#include "game/framework/ui/FrameAnimator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

float FrameAnimator::Curve::Evaluate(float t) const {
    if (Keys.empty()) return 1.0f;
    if (t <= Keys.front().x) return Keys.front().y;
    // Keys must be in ascending time. With keys (0, 1) and (0.5, 3), t = 0.25 gives 1 + 2 * 0.25 /
    // 0.5 = 2.
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const glm::vec2 a = Keys[i - 1], b = Keys[i];
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return Keys.back().y;
}

void FrameAnimator::Register() {
    if (!wh::ComponentRegistry::Contains("FrameAnimator"))
        wh::ComponentRegistry::Register<FrameAnimator>("FrameAnimator");
}

float FrameAnimator::Now() const {
    return ignoreTimeScale ? wh::Time::UnscaledTime() : wh::Time::GameTime();
}

void FrameAnimator::Start() {
    if (!image) image = GetObject().GetComponent<wh::Image>();
    if (!spriteRenderer) spriteRenderer = GetObject().GetComponent<wh::SpriteRenderer>();
}

void FrameAnimator::Update() {
    if (frames.empty()) {
        SetEnabled(false);
        return;
    }
    // With 10 frames the curve is read at 0, 0.1 and so on up to 0.9. A curve value of 0.5 at
    // framerate 20 gives f = 10, a wait of 0.1 s; a zero holds the current frame.
    const float f = curve.Evaluate(float(currentFrameIndex) / float(frames.size())) * framerate;
    if (f == 0) return;
    if (Now() - timer > std::fabs(1.0f / f)) DoUpdate();
}

void FrameAnimator::DoUpdate() {
    const int count = int(frames.size());
    const int next = currentFrameIndex + (currentFramerate < 0 ? -1 : 1);
    if (next < 0 || next >= count) {
        FinishEvent.Invoke();
        // A negative loop is not counted down, so it repeats without end; 1 drops to 0 and stops
        // here, and 0 stops here too.
        if (loop > 0) --loop;
        if (loop == 0) {
            currentFrameIndex = std::clamp(currentFrameIndex, 0, count - 1);
            SetEnabled(false);
            Reset();
            return;
        }
    }
    // Wraps both ways: with 5 frames, next = 5 becomes 0 and -1 becomes 4.
    currentFrameIndex = ((next % count) + count) % count;
    Show();
    timer = Now();
}

void FrameAnimator::Show() {
    if (currentFrameIndex < 0 || currentFrameIndex >= int(frames.size())) return;
    const std::string& sprite = frames[std::size_t(currentFrameIndex)];
    if (wh::Image* i = image.Get())
        i->SetSprite(sprite);
    else if (wh::SpriteRenderer* s = spriteRenderer.Get())
        s->SetSprite(sprite);
}

void FrameAnimator::Reset() {
    currentFrameIndex = framerate < 0 ? std::max(0, int(frames.size()) - 1) : 0;
    Show();
}

void FrameAnimator::Play(float _framerate, int _loop) {
    if (_framerate >= 1) framerate = _framerate;
    if (_loop != 0) loop = _loop;
    SetEnabled(true);
}

void FrameAnimator::Pause() {
    SetEnabled(false);
}

void FrameAnimator::Stop() {
    SetEnabled(false);
    Reset();
}

void FrameAnimator::UpdateSprite(std::vector<std::string> spr) {
    frames = std::move(spr);
    Reset();
}

void FrameAnimator::LoadFields(wh::FieldReader& fields) {
    const auto& all = fields.Fields();
    if (auto it = all.find("frames"); it != all.end()) {
        frames.clear();
        if (it->is_array()) {
            for (const auto& f : *it)
                if (f.is_string()) frames.push_back(f.get<std::string>());
        } else {
            fields.Error("frames must be a list of sprite names");
        }
    }
    framerate = fields.Float("framerate", framerate);
    ignoreTimeScale = fields.Bool("ignoreTimeScale", ignoreTimeScale);
    loop = fields.Int("loop", loop);
}

} // namespace game
