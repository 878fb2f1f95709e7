#pragma once
// The layout pass over one rect tree: for the x axis, then the y axis
// (heights of wrapped texts depend on widths), first every element's inputs
// bottom-up, then every controller top-down (fitters before groups on one
// object). The UI system runs it over every canvas each frame, so a layout
// change shows by the next frame; code that must read a size at once calls
// RebuildImmediate.
namespace wh {

class RectTransform;

class LayoutRebuilder {
public:
    static void RebuildImmediate(RectTransform& root);
};

} // namespace wh
