/*
 * Shows a speech text over a unit and keeps it there. SetValue sets the text and schedules the
 * background fit; SetTarget picks the unit; LateUpdate then projects the unit's position into the
 * parent rectangle each time it runs, or switches the bubble off when the unit is dead or gone.
 */
#include "game/battle/BubbleItem.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/UnitCharacter.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"

namespace game {

void BubbleItem::Awake() {
    // A missing child leaves its member unset, which SetValue and FitBackground both check for.
    if (wh::Transform* bg = GetTransform().Find("RTBubbleBG")) RTBubbleBG = bg->GetObject().GetComponent<wh::RectTransform>();
    if (wh::Transform* text = GetTransform().Find("TextBubble")) TextBubble = text->GetObject().GetComponent<wh::Text>();
}

void BubbleItem::SetValue(const std::string& content) {
    Content_ = content;
    if (TextBubble) TextBubble->SetText(content);
    // The text's preferred size is known once its layout ran: size the
    // background two frames later.
    Scheduler::Instance().AddFrame(2, false, OnScheduler(this, &BubbleItem::FitBackground));
}

void BubbleItem::FitBackground() {
    if (!RTBubbleBG || !TextBubble) return;
    RTBubbleBG->SetSizeDelta({TextBubble->PreferredSize(0) + Padding, TextBubble->PreferredSize(1) + Padding});
}

void BubbleItem::SetTarget(NPCUnit& npc) {
    target_ = UnitHandle(&npc);
    // Without a character or that part, LateUpdate follows the unit's own position.
    targetPart_ = npc.Character ? npc.Character->FindPart(wh::GlobalConst::HPPOS_NAME) : nullptr;
}

NPCUnit* BubbleItem::Target() const {
    // The cast relies on SetTarget having put an NPCUnit into the handle.
    return static_cast<NPCUnit*>(target_.Get());
}

void BubbleItem::LateUpdate() {
    NPCUnit* npc = Target();
    if (!npc || npc->IsDead()) {
        // The speaker fell or went back to its pool: the bubble goes with it.
        target_.Reset();
        GetObject().SetActive(false);
        return;
    }
    wh::Camera* role = wh::Camera::Main(GetObject().GetWorld());
    if (!role) return;
    const glm::vec3 at = targetPart_ ? targetPart_->Position() : npc->GetTransform().Position();
    const glm::vec3 screen = role->WorldToScreenPoint(at);
    ScreenPos_ = {screen.x, screen.y};
    auto* rect = GetObject().GetComponent<wh::RectTransform>();
    wh::Transform* parent = GetTransform().Parent();
    // The anchored position is set from a point in the parent's rectangle, so without a parent
    // rectangle the bubble stays where it was.
    auto* parentRect = parent ? parent->GetObject().GetComponent<wh::RectTransform>() : nullptr;
    if (!rect || !parentRect) return;
    const wh::Camera* ui = UIManager::HasInstance() ? UIManager::Instance().UICamera() : nullptr;
    glm::vec2 local;
    if (wh::UiSpace::WorldToLocalPointInRectangle(*parentRect, at, role, ui, local)) rect->SetAnchoredPosition(local);
}

} // namespace game
