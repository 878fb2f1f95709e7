/*
 * Fills the level pop-up and starts the battle from it. OnShow takes a level row, keeps the
 * pointer and lets UpdateMsg derive the texts, buttons and rewards from that row and the player's
 * progress. Play checks grade and stamina and pays before entering, while Trial goes straight to
 * EnterLevel; both end in the same table lookup and battle start.
 */
#include "game/ui/chapter/LevelMsgUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/chapter/ChapterRules.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/PropItem.h"

namespace game {

namespace {

// Accepts the row wrapped as a const or a plain pointer, since the two are different argument
// types; anything else gives null.
const wh::LevelData* LevelArgument(const wh::Args& paras) {
    if (auto row = paras.TryGet<const wh::LevelData*>(0)) return *row;
    if (auto row = paras.TryGet<wh::LevelData*>(0)) return *row;
    return nullptr;
}

bool TestLevel() {
    const Main* main = Main::Existing();
    return main && main->TestLevel;
}

} // namespace

void LevelMsgUI::EnterLevel(const wh::LevelData& level) {
    // The match takes the table's own row.
    const auto& levels = wh::ConfigManager::Instance().LevelData;
    // Looked up again by id because the pop-up holds a const row while the battle start is given
    // the table's mutable one.
    wh::LevelData* row = levels ? levels->GetData(level.ID) : nullptr;
    if (!row) {
        wh::Log::Error("LevelMsgUI: level " + std::to_string(level.ID) + " has no row; not entered");
        return;
    }
    CommonFunction::EnterPVE(*row);
}

void LevelMsgUI::OnInitialize(wh::Transform& uiRoot) {
    LevelMsgUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &LevelMsgUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &LevelMsgUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnPlay, wh::Delegate(this, &LevelMsgUI::BtnEvnt_BtnPlay));
    BindingBtnEvent(Btn_BtnTrial, wh::Delegate(this, &LevelMsgUI::BtnEvnt_BtnTrial));
    Cells_.Bind(Gobj_DropItem.Get());
}

void LevelMsgUI::OnShow(const wh::Args& paras) {
    // Opening without arguments keeps the level already on display.
    if (paras.Empty()) return;
    const wh::LevelData* row = LevelArgument(paras);
    if (!row) {
        wh::Log::Error("LevelMsgUI: wants [LevelData]; the pop-up is left as it was");
        return;
    }
    curLevelData = row;
    UpdateMsg();
}

// Rebuilds the whole pop-up from curLevelData, which must not be null; OnShow sets it just before
// the call.
void LevelMsgUI::UpdateMsg() {
    const wh::LevelData& level = *curLevelData;
    daily::SetText(Txt_TextVit, wh::Format(CommonFunction::GetConstString(VitCostText), level.UseVit));
    daily::SetText(Txt_TextTitle, level.LevelNameText());
    daily::SetText(Txt_TextLevelDes, level.LevelDesText());
    daily::Show(Gobj_Revenue, level.CanOccupy == 1);
    daily::SetText(Txt_TextRevenue, wh::Format(CommonFunction::GetConstString(RevenueText),
                                               wh::FloatExtension::ToShortFormat(level.Revenue)));
    daily::SetText(Txt_TextBossDes, level.EnimyDesText());
    const wh::NPCData* boss = CommonFunction::GetHeroData(level.EnimyHero);
    if (boss)
        if (PropItem* cell = Gobj_BossItem.Get() ? Gobj_BossItem->GetComponent<PropItem>() : nullptr)
            cell->SetValue(boss->Icon, BossFrame, 0);

    PlayerData* player = PlayerData::Existing();
    // The chapter is the level id divided by 1000: 3007 belongs to chapter 3. Without a player the
    // current level counts as 0.
    const std::uint32_t cur = player ? player->GetCurLevelID(level.ID / 1000) : 0;
    const bool cleared = chapter::StateOf(level.ID, cur) == chapter::LevelState::Cleared;
    // A cleared level shows the taken text in place of the boss name; with neither, the label
    // keeps its previous text.
    if (cleared)
        daily::SetText(Txt_TextOccuty, CommonFunction::GetConstString(TakenText));
    else if (boss)
        daily::SetText(Txt_TextOccuty, boss->Name());

    // One decision sets the play button, the trial button and the cost display, so the three stay
    // consistent; the developer's test level feeds into it too.
    const chapter::LevelOffer offer = chapter::OfferFor(level.ID, cur, TestLevel());
    daily::Show(Btn_BtnPlay, offer.Play);
    daily::Show(Btn_BtnTrial, offer.Trial);
    daily::Show(Gobj_Vit, offer.Cost);

    const std::vector<wh::DropPropData> rewards = chapter::LevelRewards(level, cleared);
    for (std::size_t i = 0; i < rewards.size(); ++i)
        Cells_.Fill(i, rewards[i]);
    // Cells are reused between levels, so those left from a longer reward list are hidden: after
    // five rewards, a level with three hides from index 3.
    Cells_.HideFrom(rewards.size());
    RewardCount_ = rewards.size();
}

void LevelMsgUI::BtnEvnt_BtnPlay() {
    if (!curLevelData) return;
    PlayerData* player = PlayerData::Existing();
    if (!player) return;
    const wh::LevelData& level = *curLevelData;
    // Grade is checked before stamina, and nothing is paid until both checks pass, so a refused
    // attempt costs nothing.
    if (player->GradeLevel() < level.UnlockLevel) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(GradeLowText));
        return;
    }
    if (player->VitNum() < level.UseVit) {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Vit);
        // Besides the hint, the player is offered a way to refill stamina.
        CommonFunction::ShowReplenishUI(wh::PropType::Vit);
        return;
    }
    player->UpdateVitNum(-level.UseVit, false);
    EnterLevel(level);
    GuideManager::Instance().CloseGuide(HomeBattleGuide);
}

void LevelMsgUI::BtnEvnt_BtnTrial() {
    // No grade check and no stamina payment on this path.
    if (curLevelData) EnterLevel(*curLevelData);
}

void LevelMsgUI::BtnEvnt_Close() {
    UIManager::Instance().CloseGameUI(NAME);
}

void LevelMsgUI::DoCloseAnimation(UICallback callback) {
    PlayCloseAnimation(Anim_Content, std::move(callback));
}

} // namespace game
