/*
 * Keeps width and height in two process-wide atomics, each clamped when stored and loaded by
 * itself, so reads need no lock.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <atomic>

namespace wh {

namespace {
std::atomic<int> g_width{Screen::DefaultWidth};
std::atomic<int> g_height{Screen::DefaultHeight};
} // namespace

int Screen::Width() {
    return g_width.load();
}
int Screen::Height() {
    return g_height.load();
}

void Screen::SetSize(int width, int height) {
    g_width = std::clamp(width, 1, MaxSide);
    g_height = std::clamp(height, 1, MaxSide);
}

} // namespace wh
