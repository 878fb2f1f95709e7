/*
 * Fills the pop-up from the chapter row passed to OnShow and keeps that row for the buttons. The
 * row's ID against the player's current chapter decides which of three buttons is visible. Play
 * and Occupy share one handler, which opens the level map for the chapter and closes both this
 * pop-up and the world map.
 */
#include "game/ui/chapter/ChapterMsgUI.h"

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/pvp/PvpSprites.h"

namespace game {

void ChapterMsgUI::OnInitialize(wh::Transform& uiRoot) {
    ChapterMsgUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &ChapterMsgUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &ChapterMsgUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnPlay, wh::Delegate(this, &ChapterMsgUI::GoToFarLevel));
    BindingBtnEvent(Btn_BtnOccpty, wh::Delegate(this, &ChapterMsgUI::GoToFarLevel));
    BindingBtnEvent(Btn_BtnUnOccpty, wh::Delegate(this, &ChapterMsgUI::BtnEvnt_Later));
}

void ChapterMsgUI::OnShow(const wh::Args& paras) {
    // A show without arguments keeps the chapter and the texts of the previous one.
    if (paras.Empty()) return;
    const wh::ChapterData* row = nullptr;
    // The caller may have stored the pointer as const or non-const, so both types are tried.
    if (auto r = paras.TryGet<const wh::ChapterData*>(0))
        row = *r;
    else if (auto w = paras.TryGet<wh::ChapterData*>(0))
        row = *w;
    if (!row) {
        wh::Log::Error("ChapterMsgUI: wants [ChapterData]; the pop-up is left as it was");
        return;
    }
    // Only the pointer is kept, so the row has to stay alive as long as the pop-up may use it.
    chapterData = row;
    daily::SetText(Txt_TextTitle, row->NameText());
    daily::SetText(Txt_TextMapDes, row->DesText());
    daily::SetText(Txt_TextRevenue, wh::Format(CommonFunction::GetConstString(RevenueText),
                                               wh::FloatExtension::ToShortFormat(row->Revenue)));
    if (wh::Image* icon = Img_MapIcon.Get()) SetIcon(*icon, row->Icon);
    const PlayerData* player = PlayerData::Existing();
    // Without player data the first chapter counts as the current one.
    const std::uint32_t cur = player ? player->GetCurChapterID() : 1;
    // Exactly one button shows: with chapter 3 current, chapter 2 gets Occupy, 3 gets Play and 4
    // the button without effect.
    daily::Show(Btn_BtnOccpty, row->ID < cur);
    daily::Show(Btn_BtnUnOccpty, row->ID > cur);
    daily::Show(Btn_BtnPlay, row->ID == cur);
}

void ChapterMsgUI::GoToFarLevel() {
    // The row is null until a show has delivered one.
    if (!chapterData) return;
    UIManager& screens = UIManager::Instance();
    // The cast fixes the type of the stored argument, whatever integer type the row's ID has.
    screens.ShowGameUI("FarLevelUI", wh::Args::Of(std::uint32_t(chapterData->ID)));
    screens.CloseGameUI(NAME);
    screens.CloseGameUI("WorldMapUI");
}

void ChapterMsgUI::BtnEvnt_Close() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
