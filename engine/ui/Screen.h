#pragma once
// The size of the drawable area in pixels, as the host reports it. Canvases
// scale their reference resolution to it. Headless runs keep the default
// portrait size unless the host or a test sets another.
#include <glm/glm.hpp>

namespace wh {

class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr int MaxSide = 16384; ///< larger values are clamped

    static int Width();
    static int Height();
    static glm::vec2 Size() { return {float(Width()), float(Height())}; }
    /// Sizes below 1 become 1; sizes above MaxSide become MaxSide.
    static void SetSize(int width, int height);
    static void Reset() { SetSize(DefaultWidth, DefaultHeight); }
};

} // namespace wh
