/*
 * Shows the rating offer and pays its reward after a trip to the store page. The market button
 * sets IsGotoMarket and notes the time; SetGotoMarket later checks both along with the stored key,
 * then pays and closes the offer. The trip state is static, so that check needs no screen object,
 * while opening or closing the offer drops an unfinished trip. The stored key is the lasting
 * record; the flag only covers the current run.
 */
#include "game/ui/economy/GotoMarketUI.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidActivity.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/DropItem.h"

namespace game {

// Only the presence of the key counts here, not its value.
bool GotoMarketUI::GetGotoMarket() {
    return !wh::Preferences::HasKey(key_GotoMarket);
}

void GotoMarketUI::SetGotoMarket() {
    // Once paid, never again: the stored key wins over a stale flag.
    if (!IsGotoMarket || !GetGotoMarket()) {
        IsGotoMarket = false;
        return;
    }
    // Leaving at 100 and returning at 105 gives 5, below 6, and nothing is paid; at 106 the
    // difference reaches 6 and the reward goes out.
    if (wh::Clock::NowSeconds() - OutTime < RateAwayMinSeconds) return;
    IsGotoMarket = false;
    // The mark is saved before the reward is granted, so a repeated call finds the key and stops
    // above.
    wh::Preferences::SetInt(key_GotoMarket, 1);
    wh::Preferences::Save();
    if (PlayerData* player = PlayerData::Existing())
        for (const wh::DropPropData& entry : wh::GlobalConst::RateAward()) player->AddDropProp(entry, 1, true);
    MessageCenter::Instance().SendNotification(MessageID::UI_GOTOMARKER_UPDATESTATE);
    if (UIManager::HasInstance()) UIManager::Instance().CloseGameUI(NAME);
}

GotoMarketUI::GotoMarketUI() {
    // Unchosen stars stay visible (dim), so a lower choice can be raised again.
    ColorFalse = glm::vec4(1.0f, 1.0f, 1.0f, 0.3f);
}

void GotoMarketUI::OnInitialize(wh::Transform& uiRoot) {
    GotoMarketUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_star[0], wh::Delegate(this, &GotoMarketUI::BtnEvnt_star1));
    BindingBtnEvent(Btn_star[1], wh::Delegate(this, &GotoMarketUI::BtnEvnt_star2));
    BindingBtnEvent(Btn_star[2], wh::Delegate(this, &GotoMarketUI::BtnEvnt_star3));
    BindingBtnEvent(Btn_star[3], wh::Delegate(this, &GotoMarketUI::BtnEvnt_star4));
    BindingBtnEvent(Btn_star[4], wh::Delegate(this, &GotoMarketUI::BtnEvnt_star5));
    BindingBtnEvent(Btn_BtnGotoMarket, wh::Delegate(this, &GotoMarketUI::BtnEvnt_BtnGotoMarket));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &GotoMarketUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &GotoMarketUI::BtnEvnt_BtnClose));
    if (wh::SceneObject* tpl = Gobj_PropItem.Get()) tpl->SetActive(false);
}

void GotoMarketUI::OnShow(const wh::Args& /*paras*/) {
    IsGotoMarket = false;
    if (!GetGotoMarket()) {
        // Rated and rewarded already: the offer does not come back.
        wh::Log::Info("GotoMarketUI: the rating reward was paid; not offered again");
        UIManager::Instance().CloseGameUI(NAME);
        return;
    }
    // The cells and the tip are built on the first show and kept for later ones. The flag is set
    // before the loop, so a failed template is not tried again.
    if (Filled_) return;
    Filled_ = true;
    wh::SceneObject* tpl = Gobj_PropItem.Get();
    wh::Transform* parent = tpl ? tpl->GetTransform().Parent() : nullptr;
    for (const wh::DropPropData& entry : wh::GlobalConst::RateAward()) {
        DropItem* cell = parent ? CommonFunction::InstantiateObject<DropItem>(tpl, parent) : nullptr;
        if (!cell) {
            wh::Log::Error("GotoMarketUI: no reward cell template with a DropItem");
            break;
        }
        cell->GetObject().SetActive(true);
        cell->SetValue(entry);
        Rewards_.emplace_back(cell);
    }
    if (wh::Text* tip = Txt_TextTip.Get()) tip->SetText(CommonFunction::GetConstString(TipText));
    if (wh::SceneObject* stars = Gobj_Star.Get()) stars->SetActive(true);
}

void GotoMarketUI::OnClose() {
    // Closing gives up a trip under way: SetGotoMarket then returns at its first test.
    IsGotoMarket = false;
    MessageCenter::Instance().SendNotification(MessageID::GUIDE_UPDATEGUIDE);
}

// Stars below index n turn full white and the rest take ColorFalse; n = 3 lights indexes 0 to 2
// and dims 3 and 4.
void GotoMarketUI::ClickStar(int n) {
    curStarNum = n;
    for (int i = 0; i < int(Btn_star.size()); ++i)
        if (wh::Button* star = Btn_star[std::size_t(i)].Get())
            if (auto* image = star->GetObject().GetComponent<wh::Image>())
                image->Color = i < n ? glm::vec4(1.0f) : ColorFalse;
}

void GotoMarketUI::BtnEvnt_BtnGotoMarket() {
    // The reward waits for the player's return from the store page.
    IsGotoMarket = true;
    OutTime = wh::Clock::NowSeconds();
    CommonFunction::OpenAPPinMarket(wh::AndroidActivity::PackageName);
}

void GotoMarketUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
