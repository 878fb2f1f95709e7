#pragma once
// Easing curves: map a tween's linear progress in [0, 1] to the eased
// progress the value follows. Most curves stay inside [0, 1]; the Back and
// Elastic families overshoot on purpose.
#include <cstdint>
#include <string_view>

namespace wh {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count,
};

/// The ease of a tween that sets none: out-quad, a quick start that settles
/// softly, which is what the screens' fades and flights were tuned with.
constexpr Ease DefaultEase = Ease::OutQuad;
/// Sequences run their own timeline linearly; their children keep their eases.
constexpr Ease DefaultSequenceEase = Ease::Linear;

/// Eased progress for linear progress `t` (clamped to [0, 1]); 0 maps to 0
/// and 1 to 1 for every curve.
float EvaluateEase(Ease ease, float t);

/// "Linear", "OutQuad", "InOutSine", ... (the enumerator names, case-sensitive).
std::string_view EaseName(Ease ease);
/// False (and `out` unchanged) for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

} // namespace wh
