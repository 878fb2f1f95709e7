/*
 * Keeps one combat label per army and moves it over the army's CombatPos object, held inside the
 * screen's edges. Init measures the label template to get those edges, then labels the local army
 * and after it the others. FixedUpdate does nothing until Init has run; it projects each anchor
 * through the role camera, clamps the point and converts it to the label's parent rect. Texts
 * change apart from that, through each army's UpdateCombatEvent, which AddLabel subscribes to and
 * Destroy leaves.
 */
#include "game/battle/GroupStatePost.h"

#include <algorithm>

#include "engine/assets/Instantiator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/GroupControl.h"
#include "game/battle/PlayerGroup.h"
#include "game/framework/FloatExtension.h"

namespace game {

namespace {
std::vector<PlayerGroup*> AllGroups() {
    const GroupControl* registry = GroupControl::Existing();
    return registry ? registry->GetAllGroup() : std::vector<PlayerGroup*>{};
}

PlayerGroup* LocalGroup() {
    const GroupControl* registry = GroupControl::Existing();
    return registry ? registry->GetLocalPlayer() : nullptr;
}

void SetText(wh::SceneObject& label, const char* path, const std::string& text) {
    if (wh::Transform* t = label.GetTransform().Find(path))
        if (auto* widget = t->GetObject().GetComponent<wh::Text>()) widget->SetText(text);
}
} // namespace

glm::vec2 GroupStatePost::LabelPosition(glm::vec3 screen, float minX, float minY, float maxX, float maxY) {
    // A point behind the camera projects mirrored, so flipping it puts the label on the correct
    // side: (-50, 200, -3) becomes (50, -200, 3), and y is then clamped to minY.
    if (screen.z < 0) screen = -screen;
    // std::clamp needs ordered bounds. If the label is wider than the screen, say minX 60 and maxX
    // 40, the upper bound is raised to 60 and the label sits there.
    return {std::clamp(screen.x, minX, std::max(minX, maxX)),
            std::clamp(screen.y, minY, std::max(minY, maxY))};
}

void GroupStatePost::Init(wh::Camera* uiCamera, wh::Camera* roleCamera) {
    _uiCamera = wh::Ref<wh::Camera>(uiCamera);
    _roleCamera = wh::Ref<wh::Camera>(roleCamera);
    // The screen bounds come from the label's size, whether or not the
    // player has an army of their own to label.
    if (wh::SceneObject* tpl = Template.Get()) Measure(*tpl);
    // The local army goes first, so its label is made as the player's own; the call below then
    // passes over it.
    if (PlayerGroup* local = LocalGroup()) AddLabel(*local, true);
    CreateAddGroupState();
    _init = true;
}

void GroupStatePost::CreateAddGroupState() {
    for (PlayerGroup* g : AllGroups())
        if (g && !Label(*g)) AddLabel(*g, g->Manual);
}

wh::SceneObject* GroupStatePost::Label(const PlayerGroup& group) const {
    for (const auto& [g, label] : _roles)
        if (g.Get() == &group) return label.Get();
    return nullptr;
}

void GroupStatePost::AddLabel(PlayerGroup& group, bool self) {
    wh::SceneObject* tpl = Template.Get();
    if (!tpl) return;
    wh::SceneObject* label = wh::Instantiator::Instantiate(*tpl, tpl->GetTransform().Parent());
    if (!label) return;
    label->SetName(tpl->Name() + "_" + std::to_string(group.mGroupLayer));
    // Only the starting state: FixedUpdate later shows or hides every label by its army's
    // condition.
    label->SetActive(!self);
    if (wh::Transform* marker = label->GetTransform().Find("Self")) marker->GetObject().SetActive(self);
    if (wh::Transform* name = label->GetTransform().Find("Text_Name")) name->GetObject().SetActive(!self);
    if (group.mGroupData) SetText(*label, "Text_Name", group.mGroupData->GroupName);
    SetText(*label, "Text_Combat", wh::FloatExtension::ToShortFormat(group.Combat()));
    _roles.emplace_back(GroupHandle(&group), wh::Ref<wh::SceneObject>(label));
    group.UpdateCombatEvent += wh::Event<PlayerGroup&>::Handler(this, &GroupStatePost::OnCombat);
    if (self) Measure(*label);
}

void GroupStatePost::Measure(wh::SceneObject& label) {
    wh::Camera* ui = _uiCamera.Get();
    const wh::Transform* tr = label.GetTransform().Find("TopRight");
    const wh::Transform* bl = label.GetTransform().Find("BottomLeft");
    // A null screen camera is the canvas's own pixel space.
    if (tr && bl)
        _halfItemSize = (wh::UiSpace::WorldToScreenPoint(ui, tr->Position()) -
                         wh::UiSpace::WorldToScreenPoint(ui, bl->Position())) / 2.0f;
    wh::Camera* role = _roleCamera.Get() ? _roleCamera.Get() : wh::Camera::Main();
    if (!role) return;
    const glm::vec4 rect = role->PixelRect();
    // The edges are drawn in by half a label so that its whole area stays visible. In a rect from
    // 0 to 1920 with a half width of 100, x runs from 100 to 1820.
    minX = rect.x + _halfItemSize.x;
    maxX = rect.z - _halfItemSize.x;
    minY = rect.y + _halfItemSize.y;
    maxY = rect.w - _halfItemSize.y;
}

void GroupStatePost::OnCombat(PlayerGroup& group) {
    wh::SceneObject* label = Label(group);
    // An army without units or anchor keeps its last text, as FixedUpdate hides its label anyway.
    if (!label || group.Units().empty() || !group.CombatPos.Get()) return;
    SetText(*label, "Text_Combat", wh::FloatExtension::ToShortFormat(group.Combat()));
}

void GroupStatePost::FixedUpdate() {
    if (!_init) return;
    if (!_roleCamera.Get()) _roleCamera = wh::Ref<wh::Camera>(wh::Camera::Main());
    wh::Camera* role = _roleCamera.Get();
    if (!role) return;
    wh::Camera* ui = _uiCamera.Get();
    for (const auto& [handle, ref] : _roles) {
        wh::SceneObject* label = ref.Get();
        if (!label) continue;
        PlayerGroup* group = handle.Get();
        wh::SceneObject* anchor = group ? group->CombatPos.Get() : nullptr;
        // The label is hidden, not destroyed, so it comes back once the army has units and an
        // anchor again.
        if (!group || group->Units().empty() || !anchor) {
            label->SetActive(false);
            continue;
        }
        label->SetActive(true);
        _screenPos = role->WorldToScreenPoint(anchor->GetTransform().Position());
        const glm::vec2 at = LabelPosition(_screenPos, minX, minY, maxX, maxY);
        // The label's canvas is in pixels: the clamped screen point is read
        // back on the labels' parent rect, as the bubbles are placed.
        auto* rect = label->GetComponent<wh::RectTransform>();
        wh::Transform* parent = label->GetTransform().Parent();
        auto* parentRect = parent ? parent->GetObject().GetComponent<wh::RectTransform>() : nullptr;
        glm::vec2 local;
        // If the conversion fails, the label stays where it was last placed.
        if (rect && parentRect && wh::UiSpace::ScreenPointToLocalPointInRectangle(*parentRect, at, ui, local))
            rect->SetAnchoredPosition(local);
    }
}

void GroupStatePost::Destroy() {
    if (!_init) return;
    for (const auto& [handle, ref] : _roles) {
        // Labels outlive neither this object nor their subscriptions, but an army or label may
        // already be gone, so each is looked up through its handle first.
        if (PlayerGroup* g = handle.Get())
            g->UpdateCombatEvent -= wh::Event<PlayerGroup&>::Handler(this, &GroupStatePost::OnCombat);
        if (wh::SceneObject* label = ref.Get()) label->GetWorld().Destroy(*label);
    }
    _roles.clear();
    // Makes a second Destroy do nothing and stops FixedUpdate until the next Init.
    _init = false;
}

} // namespace game
