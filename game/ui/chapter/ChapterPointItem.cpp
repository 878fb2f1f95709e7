/*
 * Shows one chapter row as a point on the map. SetBaseData supplies the row and name, then
 * SetValue picks the look by comparing the row's ID with the current chapter; a click hands the
 * row to the chapter pop-up. The entry points that touch widgets bind them first, so data may
 * arrive before Awake.
 */
#include "game/ui/chapter/ChapterPointItem.h"

#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void ChapterPointItem::Register() {
    daily::RegisterComponent<ChapterPointItem>("ChapterPointItem");
}

void ChapterPointItem::Bind() {
    // The lookup runs once, even if a part was not found.
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& self = GetTransform();
    TextName = wh::Ref<wh::Text>(daily::Child<wh::Text>(self, "TextName"));
    Obj_Occupy_Base = wh::Ref<wh::SceneObject>(daily::ChildObject(self, "Occupy_Base"));
    Obj_Occupy_Cur = wh::Ref<wh::SceneObject>(daily::ChildObject(self, "Occupy_Cur"));
    Obj_Occupy_Finish = wh::Ref<wh::SceneObject>(daily::ChildObject(self, "Occupy_Finish"));
    BtnCur = wh::Ref<wh::Button>(daily::Child<wh::Button>(self, "BtnCur"));
    BtnFinish = wh::Ref<wh::Button>(daily::Child<wh::Button>(self, "BtnFinish"));
}

void ChapterPointItem::Start() {
    Bind();
    // A second pass would add the click handler again, and one click would open the pop-up twice.
    if (Started_) return;
    Started_ = true;
    for (const auto& btn : {BtnCur, BtnFinish})
        if (wh::Button* b = btn.Get()) b->OnClick += wh::Delegate(this, &ChapterPointItem::BtnEvent_Show);
}

void ChapterPointItem::SetBaseData(const wh::ChapterData& row) {
    Bind();
    // The address is kept, not a copy, so the row must outlive this item.
    mChapterData = &row;
    daily::SetText(TextName, row.NameText());
}

void ChapterPointItem::SetValue(std::uint32_t cur) {
    Bind();
    // SetBaseData has to come first; without a row the looks stay as they are.
    if (!mChapterData) return;
    const std::uint32_t id = mChapterData->ID;
    daily::Show(Obj_Occupy_Base, id > cur);
    daily::Show(Obj_Occupy_Cur, id == cur);
    daily::Show(Obj_Occupy_Finish, id < cur);
    // There are three looks but two buttons: with chapter 3 current, points 3 and 4 show BtnCur
    // and point 2 shows BtnFinish.
    daily::Show(BtnCur, id >= cur);
    daily::Show(BtnFinish, id < cur);
}

void ChapterPointItem::BtnEvent_Show() {
    if (mChapterData) UIManager::Instance().ShowGameUI("ChapterMsgUI", wh::Args::Of(mChapterData));
}

} // namespace game
