#pragma once
// The touch catcher around the tooltip: a click closes "PropMsgUI" and hands
// the same touch on to what lies under it, once as a submit and once as a
// click, to the topmost other object only. Buttons ignore the submit, so a
// button under the touch is pressed exactly once.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class PropMsgClose : public wh::Behaviour, public wh::IPointerClickHandler {
public:
    void OnPointerClick(wh::PointerEventData& e) override;

    static void Register();

private:
    void PassOn(wh::PointerEventData& e, bool submit);
};

} // namespace game
