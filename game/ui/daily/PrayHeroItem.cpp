/*
 * Draws one hero row and reports a choice through the callback given to SetValue. SetValue may
 * come before Awake or Start, so each entry point goes through Bind, which looks the children up
 * once.
 */
#include "game/ui/daily/PrayHeroItem.h"

#include "game/data/PlayerData.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void PrayHeroItem::Register() {
    daily::RegisterComponent<PrayHeroItem>("PrayHeroItem");
}

void PrayHeroItem::Awake() {
    Bind();
}

void PrayHeroItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    propItem = daily::Child<PropItem>(GetTransform(), "PropItem");
    togChoose = daily::Child<wh::Toggle>(GetTransform(), "TogChoose");
}

void PrayHeroItem::Start() {
    Bind();
    // Guards against adding the delegate twice, which would report one tap two times.
    if (Started_) return;
    Started_ = true;
    if (wh::Toggle* t = togChoose.Get()) t->OnValueChanged += wh::Delegate(this, &PrayHeroItem::OnToggle);
}

void PrayHeroItem::SetValue(const FHeroData& herodata, std::function<void(std::uint32_t)> callback) {
    Bind();
    HeroUID_ = herodata.UID;
    ChooseCallBack = std::move(callback);
    if (PropItem* cell = propItem.Get()) {
        const wh::NPCData* npc = CommonFunction::GetNPCData(herodata.HeroID);
        cell->SetValue(npc ? npc->Icon : std::string(), HeroColor, 0);
        // Clamped before the cast, because a level of -1 would turn into 4294967295.
        cell->SetLevel(std::uint32_t(std::max(herodata.Level, 0)));
    }
    const PlayerData* data = PlayerData::Existing();
    const bool chosen = data && data->welfareData && data->welfareData->PrayHeroUID == HeroUID_;
    // Set quietly: drawing the rows chooses nobody.
    if (wh::Toggle* t = togChoose.Get()) t->SetIsOnWithoutNotify(chosen);
}

// Only the switch to on is passed on. The previous hero's toggle going off is ignored, so a change
// of hero makes one callback.
void PrayHeroItem::OnToggle(bool on) {
    if (on && ChooseCallBack) ChooseCallBack(HeroUID_);
}

} // namespace game
