/*
 * Switches one tab between its selected and unselected look. SetState binds the parts through
 * InitUI when needed, then changes width, icon animation and title; a part that is absent is
 * skipped.
 */
#include "game/ui/home/BottomBarItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace game {

void BottomBarItem::Register() {
    if (!wh::ComponentRegistry::Contains("BottomBarItem"))
        wh::ComponentRegistry::Register<BottomBarItem>("BottomBarItem");
}

void BottomBarItem::InitUI() {
    // Both Awake and SetState come here, and whichever runs first does the lookup.
    if (Bound_) return;
    Bound_ = true;
    layout = GetObject().GetComponent<wh::LayoutElement>();
    wh::Transform& self = GetTransform();
    if (wh::Transform* title = self.Find("Layout/ObjTitle")) ObjTitle = &title->GetObject();
    if (wh::Transform* icon = self.Find("Layout/ObjIcon/Icon")) AnimIcon = icon->GetObject().GetComponent<wh::Animator>();
}

void BottomBarItem::SetState(bool on) {
    InitUI();
    On_ = on;
    if (wh::LayoutElement* l = layout.Get()) {
        l->PreferredWidth = on ? MaxWidth : MinWidth;
        // The new preferred width takes effect through a layout pass, so one is requested.
        wh::LayoutRebuilder::MarkDirty(GetTransform());
    }
    // The icon is played only while active in the hierarchy.
    if (wh::Animator* icon = AnimIcon.Get(); icon && icon->GetObject().ActiveInHierarchy()) icon->Play(on ? OPEN : IDLE);
    if (wh::SceneObject* title = ObjTitle.Get()) title->SetActive(on);
}

} // namespace game
