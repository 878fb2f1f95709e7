/*
 * Moves a content rect behind a view by rewriting its position, from drags, from normalized
 * positions and from the per-frame LateUpdate. ContentBounds puts the content into the view's
 * local space, and CalculateOffset turns that into the correction that closes a gap at an edge.
 * OnDrag and LateUpdate each build a proposed position, apply that correction in whole or in part
 * and write it through SetContentAnchored. NotifyIfChanged closes these paths and raises
 * OnValueChanged when the content's position, its bounds or the view differ from the stored ones.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace wh {

namespace {
// Turns overshoot into a damped distance that nears but never passes the view size: 100 past the
// edge of a 500 view gives about 49.5. The sign of `over` is kept.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
} // namespace

RectTransform* ScrollRect::ViewRect() {
    if (RectTransform* v = Viewport.Get()) return v;
    return GetObject().GetComponent<RectTransform>();
}

// All four corners are transformed, so a scaled or rotated content still yields its enclosing box.
// A missing rect gives an empty one.
Rect ScrollRect::ContentBounds() {
    RectTransform* view = ViewRect();
    RectTransform* content = Content.Get();
    if (!view || !content) return {};
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& c : content->WorldCorners()) {
        const glm::vec3 p = view->GetTransform().InverseTransformPoint(c);
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    // A content smaller than the view grows around its pivot, so a short
    // list neither scrolls nor reports a position other than its start.
    const Rect viewRect = view->GetRect();
    const glm::vec2 size = hi - lo;
    // View height 100, content height 60, pivot 1: the missing 40 is all added below, so the top
    // edge stays the start.
    const glm::vec2 extra = glm::max(viewRect.Size() - size, glm::vec2(0.0f));
    const glm::vec2 pivot = content->Pivot();
    lo -= extra * pivot;
    hi += extra * (glm::vec2(1.0f) - pivot);
    return Rect::MinMax(lo, hi);
}

// `delta` is a shift not yet applied; the result is what to add after it to close the gap. View 0
// to 100, content 0 to 300, delta 20 gives -20. One edge per axis is corrected, left and top
// tested first; a switched-off axis stays 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) {
    glm::vec2 offset(0.0f);
    if (Movement == ScrollMovement::Unrestricted || !ViewRect()) return offset;
    const Rect view = ViewRect()->GetRect();
    const Rect content = ContentBounds();
    glm::vec2 min = content.Min(), max = content.Max();
    if (Horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > view.X)
            offset.x = view.X - min.x;
        else if (max.x < view.X + view.Width)
            offset.x = view.X + view.Width - max.x;
    }
    if (Vertical) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < view.Y + view.Height)
            offset.y = view.Y + view.Height - max.y;
        else if (min.y > view.Y)
            offset.y = view.Y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchored(glm::vec2 p) {
    RectTransform* content = Content.Get();
    if (!content) return;
    glm::vec2 cur = content->AnchoredPosition();
    if (!Horizontal) p.x = cur.x;
    if (!Vertical) p.y = cur.y;
    if (p != cur) content->SetAnchoredPosition(p);
}

glm::vec2 ScrollRect::NormalizedPosition() {
    RectTransform* view = ViewRect();
    if (!view || !Content) return glm::vec2(0.0f);
    const Rect v = view->GetRect();
    const Rect c = ContentBounds();
    glm::vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // The hidden length is the scroll range: view 0 to 100 over content -50 to 250 gives 50 /
        // 200 = 0.25, with 0 at the left or bottom. Without a range the division is skipped and
        // the answer is 0 or 1.
        const float hidden = c.Size()[axis] - v.Size()[axis];
        if (hidden <= 0.001f)
            out[axis] = v.Min()[axis] > c.Min()[axis] + 0.001f ? 1.0f : 0.0f;
        else
            out[axis] = (v.Min()[axis] - c.Min()[axis]) / hidden;
    }
    return out;
}

// Inverse of NormalizedPosition, but the value is not clamped and Horizontal and Vertical are not
// consulted. With 200 hidden, 1 puts the content's minimum 200 before the view's, which lines up
// the far edges. A real move also stops that axis's velocity.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* view = ViewRect();
    RectTransform* content = Content.Get();
    if (!view || !content || !std::isfinite(value)) return;
    const Rect v = view->GetRect();
    const Rect c = ContentBounds();
    const float hidden = c.Size()[axis] - v.Size()[axis];
    const float targetMin = v.Min()[axis] - value * hidden;
    glm::vec3 local = content->GetTransform().LocalPosition();
    // The content's local axis is the viewport's when they share a parent
    // chain without rotation, which scroll views are built with.
    local[axis] += targetMin - c.Min()[axis];
    if (local != content->GetTransform().LocalPosition()) {
        content->GetTransform().SetLocalPosition(local);
        Velocity_[axis] = 0;
    }
    NotifyIfChanged();
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

bool ScrollRect::LocalCursor(glm::vec2 screen, glm::vec2& out) {
    RectTransform* view = ViewRect();
    if (!view) return false;
    Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    const ScreenProjection* cam = canvas && canvas->RenderMode == CanvasRenderMode::WorldSpace
                                      ? canvas->RootCanvas()->WorldCamera()
                                      : nullptr;
    return UiSpace::ScreenPointToLocalPointInRectangle(*view, screen, cam, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    Velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !Content) return;
    // From the press point, so the content stays under the finger instead of
    // lagging by the drag threshold.
    if (!LocalCursor(e.PressPosition, PointerStart_)) return;
    ContentStart_ = Content->AnchoredPosition();
    Dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!Dragging_ || !IsActiveAndEnabled() || !Content) return;
    glm::vec2 cursor;
    if (!LocalCursor(e.Position, cursor)) return;
    // Measured from the press, not from the last event, so edge corrections do not add up over a
    // drag.
    glm::vec2 position = ContentStart_ + (cursor - PointerStart_);
    const glm::vec2 offset = CalculateOffset(position - Content->AnchoredPosition());
    position += offset;
    if (Movement == ScrollMovement::Elastic) {
        const Rect view = ViewRect()->GetRect();
        // `position` is at the edge here; subtracting the damped overshoot lets it pass by that
        // much, since `offset` points back inside.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Height);
    }
    SetContentAnchored(position);
    NotifyIfChanged();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    Dragging_ = false;
}

// Both are cleared so that no drag or glide resumes when the component is enabled again.
void ScrollRect::OnDisable() {
    Dragging_ = false;
    Velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content.Get();
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!Dragging_ && (offset != glm::vec2(0.0f) || Velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (Movement == ScrollMovement::Elastic && offset[axis] != 0) {
                // Settle back over about Elasticity seconds.
                const float k = std::min(1.0f, dt / std::max(Elasticity, 1e-3f));
                // Elasticity 0.1 with dt 0.02 closes a fifth of the gap each frame; k stops at 1
                // so a long frame lands on the edge.
                position[axis] += offset[axis] * k;
                Velocity_[axis] = 0;
            } else if (Inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.25 leaves half after 0.5 seconds.
                Velocity_[axis] *= std::pow(std::clamp(DecelerationRate, 0.0f, 1.0f), dt);
                // Decay alone would trail on for long, so slow remains are cut to zero.
                if (std::fabs(Velocity_[axis]) < 1.0f) Velocity_[axis] = 0;
                position[axis] += Velocity_[axis] * dt;
            } else {
                Velocity_[axis] = 0;
            }
        }
        if (Movement == ScrollMovement::Clamped) {
            const glm::vec2 clamp = CalculateOffset(position - content->AnchoredPosition());
            position += clamp;
            for (int axis = 0; axis < 2; ++axis)
                if (clamp[axis] != 0) Velocity_[axis] = 0;
        }
        SetContentAnchored(position);
    }
    if (Dragging_ && Inertia) {
        const glm::vec2 fresh = (content->AnchoredPosition() - PrevPosition_) / dt;
        Velocity_ = Velocity_ + (fresh - Velocity_) * std::min(1.0f, dt * 10.0f);
    }
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    const glm::vec2 pos = content->AnchoredPosition();
    const Rect c = ContentBounds();
    const Rect v = view->GetRect();
    const bool changed = !HasPrev_ || pos != PrevPosition_ || !(c == PrevContent_) || !(v == PrevView_);
    PrevPosition_ = pos;
    PrevContent_ = c;
    PrevView_ = v;
    // The first call only records a baseline. State is stored before the event, so a listener that
    // scrolls again compares with current values.
    if (changed && HasPrev_) OnValueChanged.Invoke(NormalizedPosition());
    HasPrev_ = true;
}

void ScrollRect::LoadFields(FieldReader& fields) {
    if (fields.Has("content")) Content = fields.ComponentRef<RectTransform>("content");
    if (fields.Has("viewport")) Viewport = fields.ComponentRef<RectTransform>("viewport");
    Horizontal = fields.Bool("horizontal", Horizontal);
    Vertical = fields.Bool("vertical", Vertical);
    const std::string m = fields.String("movementType", "Elastic");
    // A missing or unknown name gives Elastic, whatever Movement held before.
    Movement = m == "Clamped"        ? ScrollMovement::Clamped
               : m == "Unrestricted" ? ScrollMovement::Unrestricted
                                     : ScrollMovement::Elastic;
    Elasticity = fields.Float("elasticity", Elasticity);
    Inertia = fields.Bool("inertia", Inertia);
    DecelerationRate = std::clamp(fields.Float("decelerationRate", DecelerationRate), 0.0f, 1.0f);
}

} // namespace wh
