#pragma once
// The rectangle of a UI object, placed relative to its parent's rectangle:
// anchors (fractions of the parent rect), a pivot (fraction of its own
// rect), an anchored position (pivot offset from the anchor reference
// point) and a size delta (size beyond what the anchors span).
//
// The object's Transform stays the single truth for its position: the
// anchored position is read from and written to the local position's x and
// y, so a tween of the Transform and a layout of the rect agree. When a
// rect's size or pivot changes, its children with rects are moved so that
// their anchored positions hold, and their sizes follow their anchors.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Rect.h"

namespace wh {

enum class RectEdge : std::uint8_t { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return AnchorMin_; }
    glm::vec2 AnchorMax() const { return AnchorMax_; }
    glm::vec2 Pivot() const { return Pivot_; }
    glm::vec2 SizeDelta() const { return SizeDelta_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    /// Pivot position relative to the anchor reference point, in parent units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    /// Lower-left corner relative to the lower-left anchor.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 v);
    /// Upper-right corner relative to the upper-right anchor.
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 v);
    /// Stretches over the whole parent: anchors (0,0)-(1,1), both offsets zero.
    void StretchToParent();

    /// The rect in local space (its origin is the pivot).
    Rect GetRect() const;
    glm::vec2 Size() const;
    /// Sets the size on one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors to one parent edge, `inset` units in, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    std::array<glm::vec3, 4> LocalCorners() const;

    /// The parent's rect, or null at the top of a rect hierarchy.
    RectTransform* ParentRect() const;

    /// Raised after this rect's size changed (by its own setters or its parent's).
    Event<> DimensionsChanged;

    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    struct Frame {
        Rect Parent; ///< the parent's local rect (zero without a parent)
        bool HasParent;
    };
    Frame ParentFrame() const;
    glm::vec2 SizeIn(const Frame& f) const;
    glm::vec2 AnchorReference(const Frame& f) const;
    Rect RectIn(const Frame& f) const;
    /// Runs `change`, keeps the anchored position, then propagates.
    template <class F> void Change(F&& change);
    void WriteAnchored(const Frame& f, glm::vec2 anchored);
    void OnParentRectChanged(const Rect& oldParent, const Rect& newParent);
    void AfterRectChanged(const Rect& before);

    glm::vec2 AnchorMin_{0.5f};
    glm::vec2 AnchorMax_{0.5f};
    glm::vec2 Pivot_{0.5f};
    glm::vec2 SizeDelta_{100.0f}; ///< units of the parent; a fresh rect is 100 x 100
};

} // namespace wh
