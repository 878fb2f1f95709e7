#pragma once
// The three layers screens live on, under "/UIRoot": Bottom (full-screen
// pages and the bottom bar), Middle (pop-ups, the default) and Top (tips,
// loading screens, the tutorial). A later layer draws above an earlier one;
// inside a layer, the screen shown last is in front.
#include <cstdint>

namespace game {

enum class EUICanvas : std::int32_t {
    Bottom = 0,
    Middle = 1,
    Top = 2,
};

/// "Bottom", "Middle", "Top"; "?" for other values.
inline const char* EUICanvasName(EUICanvas canvas) {
    switch (canvas) {
    case EUICanvas::Bottom:
        return "Bottom";
    case EUICanvas::Middle:
        return "Middle";
    case EUICanvas::Top:
        return "Top";
    }
    return "?";
}

} // namespace game
