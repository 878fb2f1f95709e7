/*
 * Shows one prize in a reusable cell and animates its arrival. SetValue fills the cell, shrinks
 * the content to nothing and prepares a hidden glow from the pool if the equipment earns one.
 * PlayFly then moves and grows the content into place and switches the glow on, so SetValue has to
 * come first each time.
 */
#include "game/ui/daily/PrayAwardItem.h"

#include "engine/tween/TransformTweens.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/GamePools.h"
#include "game/framework/ResourceManager.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void PrayAwardItem::Register() {
    daily::RegisterComponent<PrayAwardItem>("PrayAwardItem");
}

void PrayAwardItem::Awake() {
    Bind();
}

void PrayAwardItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    transContent = root.Find("Fly");
    effectParent = root.Find("Effect");
    // A cell already assigned is kept.
    if (!Item.Get()) Item = daily::Child<PropItem>(root, "Fly");
}

std::optional<int> PrayAwardItem::EffectLevel(const wh::DropPropData& prize) {
    if (prize.PropType != wh::PropType::Equip) return std::nullopt;
    // Only the last two digits of the id count: 10318 gives 18 and so level 4, while 10311 gives
    // 11 and no glow.
    const std::uint32_t d = prize.PropID % 100;
    if (d <= 11) return std::nullopt;
    return d <= 16 ? 3 : d <= 21 ? 4 : 5;
}

void PrayAwardItem::SetValue(const wh::DropPropData& data) {
    Bind();
    wh::DropPropData prize = data;
    // A special drop is resolved first, so that both the cell and the glow go by the actual prize.
    if (prize.PropType == wh::PropType::Special)
        if (const auto& special = wh::ConfigManager::Instance().SpecialDropData)
            prize = special->GetSpecialDrop(prize.PropID, prize.PropNum);
    DropItem::SetValue(prize);
    if (wh::Transform* fly = transContent.Get()) fly->SetLocalScale(glm::vec3(0.0f));
    // Cells are reused between draws. The old glow goes back to the pool before the early returns
    // below, or it would stay on a prize that has none.
    if (wh::SceneObject* old = curEffect.Get())
        if (GamePools* pools = GamePools::Instance()) pools->Despawn(*old);
    curEffect = nullptr;
    const std::optional<int> level = EffectLevel(prize);
    if (!level) return;
    ResourceManager* resources = ResourceManager::Instance();
    GamePools* pools = GamePools::Instance();
    auto tpl = resources ? resources->LoadEffectObj("UI_QF_" + std::to_string(*level)) : nullptr;
    if (!tpl || !pools) return;
    if (wh::SceneObject* effect = pools->Spawn(tpl, effectParent.Get())) {
        // A pooled object can carry state from its last use, so scale and visibility are set anew;
        // it stays hidden until PlayFly.
        effect->GetTransform().SetLocalScale(glm::vec3(1.0f));
        effect->SetActive(false);
        curEffect = effect;
    }
}

void PrayAwardItem::PlayFly(const glm::vec3& startpos, float flytime, float delay) {
    Bind();
    if (wh::Transform* fly = transContent.Get()) {
        fly->SetPosition(startpos);
        wh::TransformTweens::DoScale(*fly, 1.0f, flytime).SetDelay(delay);
        // The start is a world position, but the target is local zero, the cell's own origin,
        // wherever the layout has put the cell.
        wh::TransformTweens::DoLocalMove(*fly, glm::vec3(0.0f), flytime).SetDelay(delay);
    }
    if (wh::SceneObject* effect = curEffect.Get()) effect->SetActive(true);
}

} // namespace game
