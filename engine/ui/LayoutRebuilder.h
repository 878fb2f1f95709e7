#pragma once
// The layout pass over one rect tree: for the x axis, then the y axis
// (heights of wrapped texts depend on widths), first every element's inputs
// bottom-up, then every controller top-down (fitters before groups on one
// object). Code that must read a size at once calls RebuildImmediate.
//
// The UI system runs the pass over a canvas only when something in it
// changed since its last pass: a rect or text setter marked it dirty, its
// tree changed shape (objects added, removed, moved, reordered, activated,
// components added or removed), or a layout component's fields or enabled
// state changed. Writing a Transform's local position directly does not
// count: move a rect through its own setters.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace wh {

class Behaviour;
class ILayoutController;
class ILayoutElement;
class RectTransform;
class Transform;

/// What the last pass over one canvas saw.
struct LayoutState {
    struct Entry {
        ObjectHandle Handle; ///< the component, to tell whether it still exists
        const Behaviour* Owner = nullptr;
        const ILayoutElement* Element = nullptr;
        const ILayoutController* Controller = nullptr;
        std::uint64_t Settings = 0;
    };
    bool Dirty = true;
    std::uint64_t Structure = 0;
    std::vector<Entry> Entries; ///< every layout component of the tree, in walk order
};

class LayoutRebuilder {
public:
    static void RebuildImmediate(RectTransform& root);
    /// Runs the pass when something changed since the last one with `state`;
    /// true when it ran.
    static bool RebuildIfChanged(RectTransform& root, LayoutState& state);
    /// Marks every canvas at or above `t` for the next pass. Changes made by
    /// the pass itself do not count.
    static void MarkDirty(const Transform& t);
    /// Full passes run so far (for tests and benchmarks).
    static std::int64_t PassCount();
};

} // namespace wh
