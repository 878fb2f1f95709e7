/*
 * Pairs the chapter points found under the scroll content with the chapter rows by position: point
 * i gets row i. The first show collects both lists, and every show then refreshes the points, the
 * tip line and the scroll position from the player's current chapter. Without player data the
 * points and the scroll fall back to chapter 1, while the tip line is left alone.
 */
#include "game/ui/chapter/WorldMapUI.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/chapter/ChapterPointItem.h"
#include "game/ui/chapter/ChapterRules.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void WorldMapUI::OnInitialize(wh::Transform& uiRoot) {
    WorldMapUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnReturn, wh::Delegate(this, &WorldMapUI::BtnEvnt_BtnReturn));
    // Read once, before UpdateOccupyRate resizes the background. Reading it later would take a
    // stretched width as the minimum.
    if (auto* r = Gobj_OccupyBG.Get() ? Gobj_OccupyBG->GetComponent<wh::RectTransform>() : nullptr)
        MinSizeOccupyRate = r->SizeDelta();
}

void WorldMapUI::OnShow(const wh::Args& /*paras*/) {
    UIManager& screens = UIManager::Instance();
    screens.CloseGameUI("SettingUI");
    screens.CloseGameUI("ResourceUI");
    // The lists are filled by appending, so collecting again on a later show would double them.
    if (!Collected_) {
        Collected_ = true;
        if (wh::SceneObject* content = Gobj_Content.Get())
            for (ChapterPointItem* point : content->GetComponentsInChildren<ChapterPointItem>(true))
                AllChapterItem.emplace_back(point);
        if (const auto& chapters = wh::ConfigManager::Instance().ChapterData)
            for (const wh::ChapterData* row : chapters->GetDataList())
                allChapterData.push_back(row);
    }
    UpdateMap();
    UpdateOccupyRate();
    BGPos();
}

void WorldMapUI::OnClose() {
    UIManager::Instance().ShowGameUI("SettingUI");
    UIManager::Instance().ShowGameUI("ResourceUI");
}

void WorldMapUI::UpdateMap() {
    const PlayerData* player = PlayerData::Existing();
    const std::uint32_t cur = player ? player->GetCurChapterID() : 1;
    // With 10 points and 8 rows, points 8 and 9 are hidden; surplus rows get no point.
    const std::size_t n = std::min(AllChapterItem.size(), allChapterData.size());
    for (std::size_t i = 0; i < AllChapterItem.size(); ++i) {
        ChapterPointItem* point = AllChapterItem[i].Get();
        if (!point) continue;
        point->GetObject().SetActive(i < n);
        if (i >= n) continue;
        point->SetBaseData(*allChapterData[i]);
        point->SetValue(cur);
    }
}

void WorldMapUI::UpdateOccupyRate() {
    PlayerData* player = PlayerData::Existing();
    if (!player) return;
    const std::uint32_t chapterID = player->GetCurChapterID();
    const wh::ChapterData* chapterRow = chapter::ChapterRow(chapterID);
    if (!chapterRow) return;
    const wh::LevelData* row = chapter::TipLevel(player->GetCurLevelID(chapterID), *chapterRow);
    if (!row) return;
    daily::SetText(Txt_TextOccupyRate, row->LevelTipText());
    auto* rect = Gobj_OccupyBG.Get() ? Gobj_OccupyBG->GetComponent<wh::RectTransform>() : nullptr;
    wh::Text* text = Txt_TextOccupyRate.Get();
    if (!rect || !text) return;
    // Measured after the new text is set. With a minimum width of 200, a text 150 wide keeps 200
    // and one 260 wide gives 280. A width of 0 collapses the background entirely.
    const float width = text->PreferredWidth();
    rect->SetSizeDelta(width > 0 ? glm::vec2(std::max(MinSizeOccupyRate.x, width + 20), MinSizeOccupyRate.y)
                                 : glm::vec2(0.0f));
}

void WorldMapUI::BGPos() {
    const PlayerData* player = PlayerData::Existing();
    const std::uint32_t cur = player ? player->GetCurChapterID() : 1;
    // Chapter ids start at 1 and list indexes at 0; the check for 0 also keeps cur - 1 from
    // wrapping around.
    if (cur == 0 || cur > AllChapterItem.size()) return; // no point for it: the scroll stays
    ChapterPointItem* point = AllChapterItem[cur - 1].Get();
    wh::ScrollRect* scroll = ScrR_ScrollViewMap.Get();
    if (!point || !scroll) return;
    const glm::vec3 p = point->GetTransform().LocalPosition();
    // A point at x 512, y -1024 gives 512 / 2048 = 0.25 across and 1 - 0.5 = 0.5 vertically. Only
    // distances from the origin count, not signs.
    scroll->SetHorizontalNormalizedPosition(std::fabs(p.x / ContentSize));
    scroll->SetVerticalNormalizedPosition(1 - std::fabs(p.y / ContentSize));
}

void WorldMapUI::BtnEvnt_BtnReturn() {
    UIManager& screens = UIManager::Instance();
    screens.CloseGameUI(NAME);
    screens.ShowGameUI("FarLevelUI");
    screens.ShowGameUI("CommonBtnUI");
}

} // namespace game
