#pragma once
// What the layout pass asks of components. An element reports sizes (text,
// images, layout groups, layout elements); a controller sets sizes and
// positions (layout groups set their children, fitters set their own rect).
// Sizes are in the rect's parent units; a negative value means "no opinion".
//
// The layout pass skips a canvas in which nothing changed; a component's
// LayoutSettings fingerprints the public fields that shape its layout, so a
// field written directly (a grid's CellSize) is seen as a change too.
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace wh {

/// Folds one value into a layout fingerprint (order matters).
template <class T> std::uint64_t LayoutMix(std::uint64_t h, const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes)
        h = (h ^ b) * 1099511628211ull; // FNV-1a
    return h;
}

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Called bottom-up before the sizes of an axis are read (0 = x, 1 = y).
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    /// Higher priority wins among the elements of one object.
    virtual int LayoutPriority() const { return 0; }
    /// True: the object is skipped by the layout group above it.
    virtual bool IgnoreLayout() const { return false; }
    /// Fingerprint of the public fields that shape the layout (see above).
    virtual std::uint64_t LayoutSettings() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Self controllers (fitters) run before group controllers on one object.
    virtual bool IsSelfController() const { return false; }
    virtual void SetLayout(int axis) = 0;
    /// Fingerprint of the public fields that shape the layout (see above).
    virtual std::uint64_t LayoutSettings() const { return 0; }
};

} // namespace wh
