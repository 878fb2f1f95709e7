/*
 * Turns announced HP changes into floating numbers taken from a queue. OnInitialize fills the
 * queue, and OnShow and OnClose add and remove the static handler. A change passes through
 * OnUnitHP and ShowHP to Show, which takes the front number, places it and starts it. The number's
 * callback puts it at the back of the queue through AddHPItem.
 */
#include "game/ui/hud/HPUI.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/battle/HP.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/hud/PlayerHPItem.h"
#include "game/ui/hud/ScreenAnchor.h"

namespace game {

void HPUI::OnInitialize(wh::Transform& uiRoot) {
    HPUIBase::OnInitialize(uiRoot);
    Root_ = wh::Ref<wh::Transform>(&uiRoot);
    wh::SceneObject* tpl = Gobj_HPItem.Get();
    if (!tpl) return;
    tpl->SetActive(false);
    for (int i = 0; i < PoolSize; ++i) {
        auto* item = CommonFunction::InstantiateObject<PlayerHPItem>(tpl, &uiRoot);
        if (!item) {
            wh::Log::Error("HPUI: the number template has no PlayerHPItem");
            return;
        }
        item->GetTransform().SetLocalScale(glm::vec3(1.0f));
        item->GetObject().SetActive(false);
        allHpItem.emplace_back(item);
    }
}

void HPUI::OnShow(const wh::Args& /*paras*/) {
    // The check prevents a second subscription on a repeated show, which would use two numbers for
    // one change.
    if (!HP::HPChanged.Contains(&HPUI::OnUnitHP)) HP::HPChanged += &HPUI::OnUnitHP;
}

void HPUI::OnClose() {
    HP::HPChanged -= &HPUI::OnUnitHP;
}

void HPUI::OnUnitHP(const glm::vec3& worldPos, float change, bool isSelf, bool /*isGroup*/) {
    if (isSelf) ShowHP(worldPos, change);
}

HPUI* HPUI::Shown() {
    if (!UIManager::HasInstance()) return nullptr;
    UIManager& screens = UIManager::Instance();
    return screens.IsTheUIShowing(NAME) ? screens.GetGameUIBase<HPUI>(NAME) : nullptr;
}

void HPUI::ShowHP(const glm::vec3& worldPos, float change) {
    if (HPUI* layer = Shown()) layer->Show(worldPos, change);
}

void HPUI::AddHPItem(PlayerHPItem& item) {
    if (!UIManager::HasInstance()) return;
    // Looks the layer up without asking whether it is showing, so a number that finishes after the
    // layer closes still returns to the queue.
    if (HPUI* layer = UIManager::Instance().GetGameUIBase<HPUI>(NAME)) layer->allHpItem.emplace_back(&item);
}

void HPUI::Show(const glm::vec3& worldPos, float change) {
    while (!allHpItem.empty() && !allHpItem.front().Get())
        allHpItem.pop_front();
    // The root and the camera are checked before a number is taken out; leaving after the pop
    // would lose that number to the pool.
    if (allHpItem.empty() || !Root_.Get()) return;
    if (!camera3D.Get()) camera3D = wh::Ref<wh::Camera>(wh::Camera::Main(Root_->GetObject().GetWorld()));
    wh::Camera* camera = camera3D.Get();
    if (!camera) return;
    PlayerHPItem* item = allHpItem.front().Get();
    allHpItem.pop_front();
    const wh::Camera* ui = UIManager::Instance().UICamera();
    ScreenAnchor::Place(item->GetTransform(), *camera, worldPos, ui ? ui->NearClipPlane() : 0.0f, false);
    // The callback captures nothing and finds the layer by name when it runs, so it holds no
    // pointer to this layer.
    item->SetValue(change, [](PlayerHPItem& done) { AddHPItem(done); });
}

} // namespace game
