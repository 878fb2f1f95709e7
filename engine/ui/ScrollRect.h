#pragma once
// A scroll view: a content rect moved inside a viewport by dragging, with
// clamping (or elastic edges) and inertia after release. Its normalized
// position is 0..1 per axis: horizontal 0 shows the content's left end,
// vertical 0 its bottom end. Movement after release runs on unscaled time,
// so lists keep gliding under a paused game.
#include <glm/glm.hpp>

#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

#include "engine/core/Behaviour.h"

namespace wh {

class RectTransform;

enum class ScrollMovement : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> Content;
    Ref<RectTransform> Viewport; ///< null: the scroll view's own rect
    bool Horizontal = true;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    float Elasticity = 0.1f; ///< seconds to settle back from beyond an edge
    bool Inertia = true;
    float DecelerationRate = 0.135f; ///< velocity kept after one second, 0..1
    Event<glm::vec2> OnValueChanged;

    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
    glm::vec2 Velocity() const { return Velocity_; }
    void StopMovement() { Velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return Dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    void LoadFields(FieldReader& fields) override;

private:
    RectTransform* ViewRect();
    /// Content bounds in the viewport's local space, at least as big as the view.
    Rect ContentBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta);
    void SetContentAnchored(glm::vec2 p);
    void SetNormalizedAxis(int axis, float v);
    bool LocalCursor(glm::vec2 screen, glm::vec2& out);
    void NotifyIfChanged();

    bool Dragging_ = false;
    glm::vec2 PointerStart_{0.0f};
    glm::vec2 ContentStart_{0.0f};
    glm::vec2 Velocity_{0.0f};
    glm::vec2 PrevPosition_{0.0f};
    Rect PrevContent_{}, PrevView_{};
    bool HasPrev_ = false;
};

} // namespace wh
