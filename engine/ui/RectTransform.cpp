/*
 * Derives the rect from anchors, pivot, size delta and the parent's rect on each read; no computed
 * rect is stored. Setters that alter anchors or size go through Change, which applies the new
 * values, moves the Transform and hands over to AfterRectChanged. That step marks the layout dirty
 * and calls OnParentRectChanged on the child rects, which do the same for their own children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace wh {

// Looks at the direct parent only, so a rect below an object without one counts as a top rect.
RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform::Frame RectTransform::ParentFrame() const {
    if (const RectTransform* p = ParentRect()) return {p->GetRect(), true};
    return {Rect{}, false};
}

// Parent width 400, anchors 0.25 to 0.75 and delta -20 give 400 * 0.5 - 20 = 180. Without a parent
// the delta is the whole size.
glm::vec2 RectTransform::SizeIn(const Frame& f) const {
    if (!f.HasParent) return SizeDelta_;
    return f.Parent.Size() * (AnchorMax_ - AnchorMin_) + SizeDelta_;
}

glm::vec2 RectTransform::AnchorReference(const Frame& f) const {
    if (!f.HasParent) return glm::vec2(0.0f);
    // With split anchors the reference lies between them at the pivot's fraction: anchors 0 and 1
    // with pivot 0.25 give 0.25 of the parent.
    const glm::vec2 anchor = AnchorMin_ + (AnchorMax_ - AnchorMin_) * Pivot_;
    return f.Parent.Min() + f.Parent.Size() * anchor;
}

Rect RectTransform::RectIn(const Frame& f) const {
    const glm::vec2 size = SizeIn(f);
    return {-Pivot_.x * size.x, -Pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::GetRect() const {
    return RectIn(ParentFrame());
}
glm::vec2 RectTransform::Size() const {
    return SizeIn(ParentFrame());
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec3 local = GetTransform().LocalPosition();
    return glm::vec2(local.x, local.y) - AnchorReference(ParentFrame());
}

void RectTransform::WriteAnchored(const Frame& f, glm::vec2 anchored) {
    Transform& t = GetTransform();
    glm::vec3 local = t.LocalPosition();
    const glm::vec2 p = AnchorReference(f) + anchored;
    // Rewriting the same place must not mark the canvas, or a setter repeated each frame would
    // force a pass each time.
    if (local.x == p.x && local.y == p.y) return;
    local.x = p.x;
    local.y = p.y;
    t.SetLocalPosition(local);
    LayoutRebuilder::MarkDirty(t);
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    WriteAnchored(ParentFrame(), p);
}

// The anchored position has to be taken before `change` runs, since it is measured against the old
// anchors and pivot, then written back against the new ones.
template <class F> void RectTransform::Change(F&& change) {
    const Frame f = ParentFrame();
    const Rect before = RectIn(f);
    const glm::vec3 local = GetTransform().LocalPosition();
    const glm::vec2 anchored = glm::vec2(local.x, local.y) - AnchorReference(f);
    change();
    WriteAnchored(f, anchored);
    AfterRectChanged(before);
}

void RectTransform::AfterRectChanged(const Rect& before) {
    const Rect after = GetRect();
    // An equal rect ends the descent: the children depend on this rect, not on where it sits.
    if (after == before) return;
    LayoutRebuilder::MarkDirty(GetTransform());
    for (Transform* child : GetTransform().Children())
        if (auto* r = child->GetObject().GetComponent<RectTransform>()) r->OnParentRectChanged(before, after);
    // Raised last, so listeners find the children already placed; a pure pivot change raises
    // nothing.
    if (after.Size() != before.Size()) DimensionsChanged.Invoke();
}

// GetRect would already see the new parent, so the old rect must come from `oldParent`. When a
// parent with a centred pivot grows from 200 to 300, a child anchored at 1 moves by 50, its
// reference going from 100 to 150.
void RectTransform::OnParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    const Frame oldFrame{oldParent, true};
    const Frame newFrame{newParent, true};
    const Rect before = RectIn(oldFrame);
    const glm::vec3 local = GetTransform().LocalPosition();
    const glm::vec2 anchored = glm::vec2(local.x, local.y) - AnchorReference(oldFrame);
    WriteAnchored(newFrame, anchored);
    AfterRectChanged(before);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    Change([&] { AnchorMin_ = v; });
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    Change([&] { AnchorMax_ = v; });
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Change([&] {
        AnchorMin_ = min;
        AnchorMax_ = max;
    });
}
void RectTransform::SetPivot(glm::vec2 v) {
    // A pivot change keeps the rect where it is: the pivot point (the
    // transform's position) moves inside the rect instead.
    const Rect before = GetRect();
    const glm::vec2 size = before.Size();
    Transform& t = GetTransform();
    // Must be computed while Pivot_ still holds the old value. It is scaled and rotated because
    // the position lives in the parent's space. Unscaled and unrotated, width 100 with pivot 0.5
    // to 0 shifts x by -50 while the rect's X goes from -50 to 0.
    const glm::vec3 shift = t.LocalRotation() * (t.LocalScale() * glm::vec3((v - Pivot_) * size, 0.0f));
    Pivot_ = v;
    t.SetLocalPosition(t.LocalPosition() + shift);
    LayoutRebuilder::MarkDirty(t);
    AfterRectChanged(before);
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    Change([&] { SizeDelta_ = v; });
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta_ * Pivot_;
}
glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + SizeDelta_ * (glm::vec2(1.0f) - Pivot_);
}

// Moves the lower-left corner and holds the upper-right. Width 100, pivot 0.5, anchored 0, offset
// -50 set to -30: the delta becomes 80 and the anchored position 10, so the corners are at -30 and
// 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 offset = v - OffsetMin();
    const glm::vec2 anchored = AnchoredPosition() + offset * (glm::vec2(1.0f) - Pivot_);
    Change([&] { SizeDelta_ -= offset; });
    SetAnchoredPosition(anchored);
}
void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 offset = v - OffsetMax();
    const glm::vec2 anchored = AnchoredPosition() + offset * Pivot_;
    Change([&] { SizeDelta_ += offset; });
    SetAnchoredPosition(anchored);
}

void RectTransform::StretchToParent() {
    Change([&] {
        AnchorMin_ = glm::vec2(0.0f);
        AnchorMax_ = glm::vec2(1.0f);
        SizeDelta_ = glm::vec2(0.0f);
    });
    SetAnchoredPosition(glm::vec2(0.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    const Frame f = ParentFrame();
    const float parent = f.HasParent ? f.Parent.Size()[axis] : 0.0f;
    glm::vec2 d = SizeDelta_;
    d[axis] = size - parent * (AnchorMax_[axis] - AnchorMin_[axis]);
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    glm::vec2 aMin = AnchorMin_, aMax = AnchorMax_, delta = SizeDelta_;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    delta[axis] = size;
    Change([&] {
        AnchorMin_ = aMin;
        AnchorMax_ = aMax;
        SizeDelta_ = delta;
    });
    glm::vec2 anchored = AnchoredPosition();
    // The sign flips at the far edge: inset 10, size 100, pivot 0.5 gives -60 from the right, 60
    // from the left.
    anchored[axis] = fromEnd ? -inset - size * (1.0f - Pivot_[axis]) : inset + size * Pivot_[axis];
    SetAnchoredPosition(anchored);
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
    const Rect r = GetRect();
    return {glm::vec3(r.X, r.Y, 0), glm::vec3(r.X, r.Y + r.Height, 0),
            glm::vec3(r.X + r.Width, r.Y + r.Height, 0), glm::vec3(r.X + r.Width, r.Y, 0)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    std::array<glm::vec3, 4> c = LocalCorners();
    const glm::mat4 m = GetTransform().LocalToWorld();
    for (glm::vec3& p : c)
        p = glm::vec3(m * glm::vec4(p, 1.0f));
    return c;
}

void RectTransform::LoadFields(FieldReader& fields) {
    // Anchors and pivot first, so the size and position read in their frame.
    const glm::vec2 anchorMin = fields.Vec2("anchorMin", AnchorMin_);
    const glm::vec2 anchorMax = fields.Vec2("anchorMax", AnchorMax_);
    Change([&] {
        AnchorMin_ = anchorMin;
        AnchorMax_ = anchorMax;
        Pivot_ = fields.Vec2("pivot", Pivot_);
        SizeDelta_ = fields.Vec2("sizeDelta", SizeDelta_);
    });
    if (fields.Has("anchoredPosition")) SetAnchoredPosition(fields.Vec2("anchoredPosition"));
    // Read last, so an offset wins over the size and position loaded above.
    if (fields.Has("offsetMin")) SetOffsetMin(fields.Vec2("offsetMin"));
    if (fields.Has("offsetMax")) SetOffsetMax(fields.Vec2("offsetMax"));
}

void RectTransform::CopyFieldsFrom(const Component& source) {
    const auto* s = dynamic_cast<const RectTransform*>(&source);
    if (!s) return;
    // Taken in the source's own parent frame and applied in this one's, so the relation to the
    // anchors survives a different parent.
    const glm::vec2 anchored = s->AnchoredPosition();
    Change([&] {
        AnchorMin_ = s->AnchorMin_;
        AnchorMax_ = s->AnchorMax_;
        Pivot_ = s->Pivot_;
        SizeDelta_ = s->SizeDelta_;
    });
    SetAnchoredPosition(anchored);
}

} // namespace wh
