/*
 * Runs two pop-ups: one announces a new grade with the functions it unlocks, the other offers
 * shortcuts to the strengthening pages. The first reads the unlock table for the range between two
 * grades, fills pooled rows and, on closing, decides whether the market prompt or the guide comes
 * next. The second lights its red points from RedPointManager on show and sends its shortcuts
 * through GoTo, which also leaves a finished battle.
 */
#include "game/ui/store/GradeLevelUpUI.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/framework/Main.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/BottomBarUI.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

// ---- grade-up --------------------------------------------------------------------------

void GradeLevelUpUI::OnInitialize(wh::Transform& uiRoot) {
    GradeLevelUpUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &GradeLevelUpUI::BtnEvnt_BtnClose));
    store::SetActive(Gobj_FuncUnlockItem, false);
    // Set so that a second grade-up can show this pop-up again while it is still open.
    CanOpenRepeat = true;
}

// The unlock list needs both grades, while the number shown comes from the player data and not
// from the arguments. Without player data it reads 0.
void GradeLevelUpUI::OnShow(const wh::Args& paras) {
    const auto old = paras.TryGet<std::uint32_t>(0);
    const auto cur = paras.TryGet<std::uint32_t>(1);
    if (old && cur) ShowUnlock(*old, *cur);
    const PlayerData* player = PlayerData::Existing();
    if (wh::Text* t = Txt_Text_Level.Get()) t->SetText(std::to_string(player ? player->GradeLevel() : 0));
}

// Refills the rows from the start: j counts the rows in use, the pool grows when j reaches its
// size, and rows past j are hidden at the end. If 4 rows exist and 2 functions unlock, rows 2 and
// 3 go inactive.
void GradeLevelUpUI::ShowUnlock(std::uint32_t old, std::uint32_t cur) {
    Shown_.clear();
    const auto& table = wh::ConfigManager::Instance().UnlockData;
    std::size_t j = 0;
    if (table)
        for (const wh::UnlockData* row : table->GetData(old, cur)) {
            // Skipping before j advances leaves no gap in the list for a function without an icon.
            if (row->Icon == "0") continue;
            // A row of the unlock list: the function's icon and its unlock line.
            while (allItem.size() <= j) {
                wh::SceneObject* source = Gobj_FuncUnlockItem.Get();
                wh::SceneObject* made =
                    source ? CommonFunction::InstantiateGameObject(source, source->GetTransform().Parent())
                           : nullptr;
                if (!made) break;
                allItem.emplace_back(made);
            }
            // No template or a failed copy leaves the pool short, so filling stops here instead of
            // indexing past its end.
            if (allItem.size() <= j) break;
            wh::SceneObject& item = *allItem[j].Get();
            item.SetActive(true);
            if (wh::Image* icon = store::ChildComponent<wh::Image>(item.GetTransform(), "Icon").Get()) {
                // The loader takes the bare icon name, while the image needs the same name behind
                // ImagePrefix.
                if (ResourceManager* resources = ResourceManager::Instance())
                    resources->LoadSprite(row->Icon);
                icon->SetSprite(std::string(ResourceManager::ImagePrefix) + row->Icon);
            }
            if (wh::Text* text = store::ChildComponent<wh::Text>(item.GetTransform(), "Text").Get())
                text->SetText(row->UnlockTip());
            Shown_.push_back(row);
            ++j;
        }
    for (std::size_t i = j; i < allItem.size(); ++i)
        if (wh::SceneObject* o = allItem[i].Get()) o->SetActive(false);
}

void GradeLevelUpUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
    // The flag is copied and cleared before any screen opens, so one request leads to one market
    // prompt. The guide is notified only when no prompt is due.
    const bool due = BottomBarUI::NeedOpenGotoMarket;
    BottomBarUI::NeedOpenGotoMarket = false;
    if (due)
        UIManager::Instance().ShowGameUI("GotoMarketUI");
    else
        MessageCenter::Instance().SendNotification(MessageID::GUIDE_UPDATEGUIDE);
}

// ---- promote hub ---------------------------------------------------------------------

void PromoteUI::OnInitialize(wh::Transform& uiRoot) {
    PromoteUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnHero, wh::Delegate(this, &PromoteUI::BtnEvnt_BtnHero));
    BindingBtnEvent(Btn_BtnSoldier, wh::Delegate(this, &PromoteUI::BtnEvnt_BtnSoldier));
    BindingBtnEvent(Btn_BtnGroupSkill, wh::Delegate(this, &PromoteUI::BtnEvnt_BtnGroupSkill));
    BindingBtnEvent(Btn_BtnEquip, wh::Delegate(this, &PromoteUI::BtnEvnt_BtnEquip));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &PromoteUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &PromoteUI::BtnEvnt_BtnClose));
}

void PromoteUI::OnShow(const wh::Args& /*paras*/) {
    const RedPointManager* red = RedPointManager::Existing();
    // The hero point lights for either of two reasons, an unlock or any listed hero. Without a red
    // point manager all four points stay dark.
    store::SetActive(Gobj_BtnHero_RedPoint_Hero,
                     red && (red->HeroLevelUpState_Unlock || red->TipHeroUIDs.size() > 0));
    store::SetActive(Gobj_BtnSoldier_RedPoint_Soldier, red && red->SoldierLevelUpState);
    store::SetActive(Gobj_BtnGroupSkill_RedPoint_GroupSkill,
                     red && (red->GroupSkillLevelUpState_Active || red->GroupSkillLevelUpState_Buff));
    store::SetActive(Gobj_BtnEquip_RedPoint_Equip, red && red->HeroLevelUpState_Equip);
}

void PromoteUI::GoTo(const char* page) {
    UIManager& screens = UIManager::Instance();
    // The bar selects the page now when it shows, else when it next shows.
    BottomBarUI::SwitchTo(page);
    // A showing result screen means a battle has just ended: the game goes back to the menu state
    // before the battle and result screens are closed. From the home screens this part is skipped
    // and only the hub closes.
    if (screens.IsTheUIShowing("GameOverUI")) {
        if (Main* main = Main::Existing())
            main->ChangeState("MenuState");
        else
            wh::Log::Error("PromoteUI: no Main to leave the battle");
        screens.CloseGameUI("GameUI");
        screens.CloseGameUI("GameOverUI");
    }
    screens.CloseGameUI(NAME);
}

void PromoteUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
