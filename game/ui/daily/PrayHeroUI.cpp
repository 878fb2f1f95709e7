/*
 * Shows the owned heroes in a pool of rows that grows on demand and is reused at the next showing.
 * A tapped row calls OnChoosePrayHero, which writes the choice straight into the player's welfare
 * data, so closing has nothing left to save and only announces the change.
 */
#include "game/ui/daily/PrayHeroUI.h"

#include "engine/assets/Instantiator.h"
#include "game/data/PlayerData.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void PrayHeroUI::OnInitialize(wh::Transform& uiRoot) {
    PrayHeroUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &PrayHeroUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &PrayHeroUI::BtnEvnt_Close));
    daily::Show(Gobj_PropItem, false);
}

void PrayHeroUI::OnShow(const wh::Args&) {
    const PlayerData* data = PlayerData::Existing();
    if (!data) return;
    wh::SceneObject* tpl = Gobj_PropItem.Get();
    std::size_t i = 0;
    for (const auto& [uid, hero] : data->GetHero()) {
        // An empty entry is skipped without advancing i, so the visible rows stay contiguous.
        if (!hero) continue;
        if (i >= HeroList_.size()) {
            // The copy goes next to the template, which OnInitialize hid, hence the
            // SetActive(true) below.
            wh::SceneObject* row = tpl ? wh::Instantiate(*tpl, tpl->GetTransform().Parent()) : nullptr;
            if (!row) break;
            row->SetName("Hero" + std::to_string(i));
            row->SetActive(true);
            // One chosen hero at a time: the rows' toggles share the list's group.
            if (wh::Transform* tog = row->GetTransform().Find("TogChoose"))
                if (wh::Toggle* t = tog->GetObject().GetComponent<wh::Toggle>())
                    t->SetGroup(Gobj_ContentParent.Get() ? Gobj_ContentParent->GetComponent<wh::ToggleGroup>() : nullptr);
            HeroList_.emplace_back(row->GetOrAddComponent<PrayHeroItem>());
        }
        if (PrayHeroItem* item = HeroList_[i].Get()) {
            item->GetObject().SetActive(true);
            // Set again on each showing, because a reused row may now stand for another hero.
            item->SetValue(*hero, [this](std::uint32_t id) { OnChoosePrayHero(id); });
        }
        ++i;
    }
    // Hides rows left over from a longer list: with five rows and three heroes now, rows 3 and 4
    // go dark but stay in the pool.
    for (; i < HeroList_.size(); ++i)
        if (PrayHeroItem* item = HeroList_[i].Get()) item->GetObject().SetActive(false);
}

void PrayHeroUI::OnChoosePrayHero(std::uint32_t herouid) {
    if (PlayerData* data = PlayerData::Existing(); data && data->welfareData) data->welfareData->PrayHeroUID = herouid;
}

void PrayHeroUI::BtnEvnt_Close() {
    MessageCenter::Instance().SendNotification(MessageID::UI_WELFARE_PRAY);
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
