/*
 * Closes the tooltip on a click and replays that touch on the object beneath, first as a submit
 * and then as a click. Each replay casts its own ray, so the second sees the scene as the first
 * left it.
 */
#include "game/ui/home/PropMsgClose.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/ui/UIManager.h"

namespace game {

void PropMsgClose::Register() {
    if (!wh::ComponentRegistry::Contains("PropMsgClose"))
        wh::ComponentRegistry::Register<PropMsgClose>("PropMsgClose");
}

void PropMsgClose::OnPointerClick(wh::PointerEventData& e) {
    UIManager::Instance().CloseGameUI("PropMsgUI");
    PassOn(e, true);
    PassOn(e, false);
}

void PropMsgClose::PassOn(wh::PointerEventData& e, bool submit) {
    wh::World* world = wh::World::TryCurrent();
    if (!world) return;
    const auto hits = wh::UiSystem::Of(*world).Events().RaycastAll(e.Position);
    for (const wh::RaycastResult& hit : hits) {
        // Skipping this object keeps the replayed click from calling OnPointerClick here again
        // without end.
        if (!hit.Object || hit.Object == &GetObject()) continue;
        // To that object alone, not up to its parents.
        if (submit)
            wh::EventSystem::Execute<wh::ISubmitHandler>(hit.Object,
                                                         [&](wh::ISubmitHandler& h) { h.OnSubmit(e); });
        else
            wh::EventSystem::Execute<wh::IPointerClickHandler>(
                hit.Object, [&](wh::IPointerClickHandler& h) { h.OnPointerClick(e); });
        // Ends at the first other object even if it has no handler for the event.
        return;
    }
}

} // namespace game
