#pragma once
// Base of the widgets a player operates (buttons, toggles, sliders): an
// interactable flag that canvas groups above can veto, a target graphic and
// a colour-tint transition across the normal, highlighted, pressed and
// disabled states. The tint multiplies the graphic's colour, so code that
// sets the colour keeps control of it.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace wh {

class Graphic;

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Disabled };
enum class SelectableTransition : std::uint8_t { None, ColorTint };

struct ColorBlock {
    glm::vec4 Normal{1.0f};
    glm::vec4 Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 Disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool Interactable() const { return Interactable_; }
    void SetInteractable(bool on);
    /// Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    SelectableTransition Transition = SelectableTransition::ColorTint;
    ColorBlock Colors;
    Ref<Graphic> TargetGraphic; ///< defaults to the graphic on the same object

    SelectionState State() const;
    bool IsPressed() const { return Pressed_; }
    bool IsHovered() const { return Hovered_; }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(FieldReader& fields) override;

protected:
    void ApplyTransition();

private:
    bool Interactable_ = true;
    bool Pressed_ = false;
    bool Hovered_ = false;
};

} // namespace wh
