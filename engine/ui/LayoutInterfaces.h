#pragma once
// What the layout pass asks of components. An element reports sizes (text,
// images, layout groups, layout elements); a controller sets sizes and
// positions (layout groups set their children, fitters set their own rect).
// Sizes are in the rect's parent units; a negative value means "no opinion".
namespace wh {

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
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Self controllers (fitters) run before group controllers on one object.
    virtual bool IsSelfController() const { return false; }
    virtual void SetLayout(int axis) = 0;
};

} // namespace wh
