/*
 * Shows one level on the chapter map and opens the level pop-up when it is clicked. The map calls
 * SetBaseData once to attach a row and choose the occupy or the normal artwork, then SetValue
 * whenever progress changes to switch between locked, current and cleared. Bind finds the child
 * widgets on first need, and Start connects the buttons.
 */
#include "game/ui/chapter/LevelPointItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

namespace {

template <class T> wh::Ref<T> Part(wh::Transform& root, const char* path) {
    return wh::Ref<T>(daily::Child<T>(root, path));
}
wh::Ref<wh::SceneObject> PartObject(wh::Transform& root, const char* path) {
    return wh::Ref<wh::SceneObject>(daily::ChildObject(root, path));
}

} // namespace

void LevelPointItem::Register() {
    daily::RegisterComponent<LevelPointItem>("LevelPointItem");
}

// Finds the children once. Start, SetBaseData and SetValue each call it, so the point works
// whichever of them runs first, such as when the map fills it right after instantiation.
void LevelPointItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& self = GetTransform();
    TextName = Part<wh::Text>(self, "TextName");
    TextRevenue = Part<wh::Text>(self, "TextRevenue");
    Obj_Nomal = PartObject(self, "Nomal");
    Obj_Nomal_Base = PartObject(self, "Nomal/Base");
    Obj_Nomal_Cur = PartObject(self, "Nomal/Cur");
    Obj_Occupy = PartObject(self, "Occupy");
    Obj_Occupy_Base = PartObject(self, "Occupy/Base");
    Obj_Occupy_Cur = PartObject(self, "Occupy/Cur");
    Obj_Occupy_Finish = PartObject(self, "Occupy/Finish");
    Obj_Box = PartObject(self, "Box");
    Obj_BtnCur = PartObject(self, "BtnCur");
    Obj_BtnFinish = PartObject(self, "BtnFinish");
    BtnChoose = Part<wh::Button>(self, "BtnChoose");
    BtnEffBattle1 = Part<wh::Button>(self, "BtnEffBattle1");
    BtnEffBattle2 = Part<wh::Button>(self, "BtnEffBattle2");
}

void LevelPointItem::Start() {
    Bind();
    // Without this guard a second Start would add the click handlers again and one click would
    // open the pop-up twice.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnChoose.Get()) b->OnClick += wh::Delegate(this, &LevelPointItem::BtnEvent_EnterLevel);
    for (const auto& eff : {BtnEffBattle1, BtnEffBattle2})
        if (wh::Button* b = eff.Get()) b->OnClick += wh::Delegate(this, &LevelPointItem::BtnEvent_EffBattle);
}

void LevelPointItem::SetBaseData(const wh::LevelData& row) {
    Bind();
    // Only the address is kept, so the row must outlive the point.
    mLevelData = &row;
    daily::SetText(TextName, row.LevelNameText());
    isOccupy = row.CanOccupy == 1;
    daily::Show(Obj_Nomal, !isOccupy);
    daily::Show(Obj_Occupy, isOccupy);
    // The number put into this label is the row's UnlockLevel.
    daily::SetText(TextRevenue, wh::Format(CommonFunction::GetConstString(RevenueText), row.UnlockLevel));
}

// Compares the point's level id with the current one. With cur at 3005, level 3004 shows as
// cleared, 3005 as current and 3006 as still ahead. Does nothing until a row is attached.
void LevelPointItem::SetValue(std::uint32_t cur) {
    Bind();
    if (!mLevelData) return;
    const std::uint32_t id = mLevelData->ID;
    if (isOccupy) {
        daily::Show(Obj_Occupy_Base, id > cur);
        daily::Show(Obj_Occupy_Cur, id == cur);
        daily::Show(Obj_Occupy_Finish, id < cur);
    } else {
        // The normal artwork has no finish object, so a cleared normal level hides both parts and
        // is marked by Obj_BtnFinish alone.
        daily::Show(Obj_Nomal_Base, id > cur);
        daily::Show(Obj_Nomal_Cur, id == cur);
    }
    daily::Show(Obj_Box, id == cur);
    daily::Show(Obj_BtnCur, id == cur);
    daily::Show(Obj_BtnFinish, id < cur);
}

void LevelPointItem::BtnEvent_EnterLevel() {
    if (mLevelData) UIManager::Instance().ShowGameUI("LevelMsgUI", wh::Args::Of(mLevelData));
}

// Opens the player's current level, whichever point was clicked, unlike BtnEvent_EnterLevel, which
// opens the point's own. Without a player the id is 0; an id with no row leads to the hint and a
// log entry.
void LevelPointItem::BtnEvent_EffBattle() {
    PlayerData* player = PlayerData::Existing();
    const auto& levels = wh::ConfigManager::Instance().LevelData;
    const std::uint32_t id = player ? player->GetCurLevelID(player->GetCurChapterID()) : 0;
    const wh::LevelData* row = levels ? levels->GetData(id) : nullptr;
    if (!row) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(NoLevelText));
        wh::Log::Error("关卡不存在" + std::to_string(id));
        return;
    }
    UIManager::Instance().ShowGameUI("LevelMsgUI", wh::Args::Of(row));
}

} // namespace game
