/*
 * Stores a gradient's keys in normalised form and evaluates them: SetKeys clamps and sorts, and
 * Evaluate relies on that order to find the neighbouring keys by a linear scan.
 */
#include "engine/fx/Gradient.h"

#include <algorithm>

namespace wh {

Gradient Gradient::Constant(const glm::vec4& color) {
    Gradient g;
    g.SetKeys({{0.0f, color}});
    return g;
}

Gradient Gradient::TwoColors(const glm::vec4& start, const glm::vec4& end) {
    Gradient g;
    g.SetKeys({{0.0f, start}, {1.0f, end}});
    return g;
}

void Gradient::SetKeys(std::vector<GradientKey> keys) {
    for (auto& k : keys)
        k.Time = std::clamp(k.Time, 0.0f, 1.0f);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.Time < b.Time; });
    // Cutting after the sort drops the keys latest in time, not the last ones passed.
    if (keys.size() > MaxKeys) keys.resize(MaxKeys);
    Keys_ = std::move(keys);
}

glm::vec4 Gradient::Evaluate(float t) const {
    if (Keys_.empty()) return glm::vec4(1.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= Keys_.front().Time) return Keys_.front().Color;
    for (std::size_t i = 1; i < Keys_.size(); ++i) {
        const GradientKey& b = Keys_[i];
        if (t > b.Time) continue;
        const GradientKey& a = Keys_[i - 1];
        if (Mode_ == GradientMode::Fixed) return b.Color;
        const float span = b.Time - a.Time;
        if (span <= 0.0f) return b.Color;
        // `t` lies after `a` and no later than `b`: with keys at 0.2 and 0.6, t = 0.3 gives u =
        // 0.25.
        const float u = (t - a.Time) / span;
        return a.Color + (b.Color - a.Color) * u;
    }
    return Keys_.back().Color;
}

} // namespace wh
