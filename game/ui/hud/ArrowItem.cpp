/*
 * Keeps a pointer arrow over a unit by projecting the unit's part to the screen each frame and
 * converting that point into the parent rectangle. SetValue chooses the target, LateUpdate moves
 * the arrow and decides when to close, and Close starts the animation and a timer that ends in
 * Hide. The arrow keeps following its target while it closes.
 */
#include "game/ui/hud/ArrowItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "game/battle/CameraControl.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitCharacter.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/hud/ScreenAnchor.h"

namespace game {

void ArrowItem::Register() {
    daily::RegisterComponent<ArrowItem>("ArrowItem");
}

void ArrowItem::Awake() {
    animarrow = wh::Ref<wh::Animator>(GetObject().GetComponent<wh::Animator>());
}

void ArrowItem::OnDestroy() {
    // Drops a pending Hide, so the timer cannot call into a destroyed arrow.
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &ArrowItem::Hide));
}

// Returns null for a null unit, for one that is not an NPCUnit and for one without a character.
wh::Transform* ArrowItem::HPPart(Unit* unit) {
    auto* npc = dynamic_cast<NPCUnit*>(unit);
    return npc && npc->Character ? npc->Character->FindPart(wh::GlobalConst::HPPOS_NAME) : nullptr;
}

void ArrowItem::SetValue(wh::Transform& parent, NPCUnit& npcunit) {
    Rtrans = wh::Ref<wh::Transform>(&parent);
    NPCUnit_ = UnitHandle(&npcunit);
    Group_ = {};
    Target_ = wh::Ref<wh::Transform>(HPPart(&npcunit));
    Closing_ = false;
}

void ArrowItem::SetValue(wh::Transform& parent, PlayerGroup& group) {
    Rtrans = wh::Ref<wh::Transform>(&parent);
    // The empty soldier handle is what makes LateUpdate close an army's arrow on its first pass
    // with a target.
    NPCUnit_ = {};
    Group_ = GroupHandle(&group);
    Target_ = wh::Ref<wh::Transform>(HPPart(group.FlagSoldier()));
    Closing_ = false;
}

void ArrowItem::LateUpdate() {
    wh::Transform* target = Target_.Get();
    if (!target) return;
    // An arrow on an army, or on a soldier an army took in, has done its work.
    Unit* npc = NPCUnit_.Get();
    // Closing_ lets this start the close once. Without it each frame would replay the animation
    // and add the timer again.
    if (!Closing_ && (!npc || npc->selfGroup)) Close();
    CameraControl* control = CameraControl::Instance();
    wh::Camera* camera = control ? control->Main() : nullptr;
    wh::Transform* space = Rtrans.Get();
    auto* rect = space ? space->GetObject().GetComponent<wh::RectTransform>() : nullptr;
    if (!camera || !rect) return;
    const glm::vec3 screen = ScreenAnchor::ToScreen(*camera, target->Position());
    const wh::Camera* ui = UIManager::HasInstance() ? UIManager::Instance().UICamera() : nullptr;
    glm::vec2 local;
    // When the point cannot be converted, the arrow keeps its last position.
    if (wh::UiSpace::ScreenPointToLocalPointInRectangle(*rect, {screen.x, screen.y}, ui, local))
        GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
}

void ArrowItem::Close() {
    Closing_ = true;
    if (wh::Animator* anim = animarrow.Get()) anim->Play(CloseState);
    Scheduler::Instance().AddTimer(CloseTime, false, OnScheduler(this, &ArrowItem::Hide));
}

void ArrowItem::Hide() {
    GetObject().SetActive(false);
}

} // namespace game
