/*
 * Subscribes to the animation's end event and passes it to whatever callback ScenarioUI has set;
 * without one the event does nothing.
 */
#include "game/ui/daily/ScenarioItem.h"

#include "game/ui/daily/DailyWidgets.h"

namespace game {

void ScenarioItem::Register() {
    daily::RegisterComponent<ScenarioItem>("ScenarioItem");
}

void ScenarioItem::Awake() {
    RegisterMessage(AnimEndEvent, [this](const std::string&) { OnAnimEnd(); });
}

void ScenarioItem::OnAnimEnd() {
    if (OnAnimEndFunc) OnAnimEndFunc();
}

} // namespace game
