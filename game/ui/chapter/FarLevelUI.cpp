/*
 * Drives the map screen of one chapter. Opening it picks a chapter, builds or refreshes the map
 * and its level points, then updates the income, grade and unlock displays. While it is open,
 * player events redraw the income box and framework messages refresh the guide, the red point and
 * the market button. The steps share state: ShowChapter sets curLevelID and CurAllRevenue,
 * UpdateUnlockFuncGuide turns the income into unlock flags, and RedPointQuickGet reads those
 * flags, so the order in OnShow matters.
 */
#include "game/ui/chapter/FarLevelUI.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Clock.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/Main.h"
#include "game/framework/MessageID.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/chapter/ChapterRules.h"
#include "game/ui/chapter/LevelPointItem.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/economy/GotoMarketUI.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"

namespace game {

namespace {

wh::RectTransform* RectOf(const wh::Ref<wh::SceneObject>& object) {
    return object.Get() ? object->GetComponent<wh::RectTransform>() : nullptr;
}

/// Widens a tip background to its text (never below its layout size); an empty text hides it.
void FitBackground(const wh::Ref<wh::SceneObject>& bg, const wh::Ref<wh::Text>& text, glm::vec2 minSize,
                   bool hideWhenEmpty) {
    wh::RectTransform* rect = RectOf(bg);
    wh::Text* t = text.Get();
    if (!rect || !t) return;
    const float width = t->PreferredWidth();
    // A width of zero collapses the rect instead of deactivating the object, so a later non-empty
    // text brings it back simply by setting a size again.
    if (hideWhenEmpty && width <= 0) {
        rect->SetSizeDelta({0, 0});
        return;
    }
    // Leaves 20 units of room around the text and keeps the height. With a layout width of 200, a
    // text 150 wide stays at 200, while one 230 wide gives 250.
    rect->SetSizeDelta({std::max(minSize.x, width + 20), minSize.y});
}

// Reads the chapter id from the first argument, given as an unsigned number, an int or a string.
// The last two go through one text parse, so -1, "12a", an empty string and a number too big for
// 32 bits give no value, as does an argument of another type. The caller then falls back to the
// current chapter.
std::optional<std::uint32_t> ChapterArgument(const wh::Args& paras) {
    if (paras.Size() == 0) return std::nullopt;
    std::string text;
    if (auto v = paras.TryGet<std::uint32_t>(0))
        return *v;
    else if (auto i = paras.TryGet<int>(0))
        text = std::to_string(*i);
    else if (auto s = paras.TryGet<std::string>(0))
        text = *s;
    std::uint32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The parse must consume the whole text; without the end check "12a" would be taken as chapter
    // 12.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

} // namespace

// The event delegates and the delayed guide timer both point at this object, so they are removed
// before it goes away. The timer can still be pending if the screen is destroyed within GuideDelay
// of pressing Play.
FarLevelUI::~FarLevelUI() {
    Subscribe(false);
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &FarLevelUI::GuideAfterPlay));
}

std::optional<std::vector<std::uint32_t>> FarLevelUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::GUIDE_UPDATEGUIDE, MessageID::REDPOINT_PVE_QUICKGET,
                                      MessageID::UI_GOTOMARKER_UPDATESTATE};
}

void FarLevelUI::NotificationHandle(std::uint32_t msgID, const wh::Args& /*content*/) {
    if (msgID == MessageID::GUIDE_UPDATEGUIDE)
        UpdateUnlockFuncGuide();
    else if (msgID == MessageID::REDPOINT_PVE_QUICKGET)
        RedPointQuickGet();
    else if (msgID == MessageID::UI_GOTOMARKER_UPDATESTATE)
        UpdateGotoMarket();
}

void FarLevelUI::OnInitialize(wh::Transform& uiRoot) {
    FarLevelUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnPlayPVE, wh::Delegate(this, &FarLevelUI::BtnEvnt_BtnPlay));
    BindingBtnEvent(Btn_BtnQuickGet, wh::Delegate(this, &FarLevelUI::BtnEvnt_BtnQuickGet));
    BindingBtnEvent(Btn_BtnRevenue, wh::Delegate(this, &FarLevelUI::BtnEvnt_BtnRevenue));
    BindingBtnEvent(Btn_BtnMap, wh::Delegate(this, &FarLevelUI::BtnEvnt_BtnMap));
    BindingBtnEvent(Btn_BtnGroupMsg, wh::Delegate(this, &FarLevelUI::BtnEvnt_BtnGroupMsg));
    BindingBtnEvent(Btn_BtnGotoMarket, wh::Delegate(this, &FarLevelUI::BtnEvnt_BtnGotoMarket));
    CanOpenRepeat = true;
    // The layout sizes are read here, before FitBackground first changes them. Read later, the
    // minimum would be the last fitted width and the backgrounds could not shrink back.
    if (wh::RectTransform* r = RectOf(Gobj_OccupyBG)) MinSizeOccupyRate = r->SizeDelta();
    if (wh::RectTransform* r = RectOf(Gobj_RevenueBG)) MinSizeRevenueTip = r->SizeDelta();
    // The row stays null when the table is missing, and UpdateUnlockFuncGuide then keeps both
    // income buttons hidden.
    if (const auto& unlocks = wh::ConfigManager::Instance().UnlockData)
        RevenueUnlockData = unlocks->GetData(std::string_view("UNLOCK_FUNC_REVENUE"));
}

// Adds or removes the two income box handlers together. Subscribed_ makes repeated calls harmless:
// showing the screen again does not add a second pair, and the destructor after OnClose does not
// remove one twice.
void FarLevelUI::Subscribe(bool on) {
    PlayerData* player = PlayerData::Existing();
    if (!player || on == Subscribed_) return;
    Subscribed_ = on;
    if (on) {
        player->eventUpdateRankLevel += wh::Delegate(this, &FarLevelUI::UpdateRevenueBox);
        player->eventUpdateOccupyRevenue += wh::Delegate(this, &FarLevelUI::UpdateRevenueBox);
    } else {
        player->eventUpdateRankLevel -= wh::Delegate(this, &FarLevelUI::UpdateRevenueBox);
        player->eventUpdateOccupyRevenue -= wh::Delegate(this, &FarLevelUI::UpdateRevenueBox);
    }
}

void FarLevelUI::OnShow(const wh::Args& paras) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->FirstOpenHomeUI();
    Subscribe(true);
    PlayerData* player = PlayerData::Existing();
    // With neither a usable argument nor a player, chapter 1 is shown.
    const std::uint32_t chapter = ChapterArgument(paras).value_or(player ? player->GetCurChapterID() : 1);
    // Must come before UpdateUnlockFuncGuide, because it refreshes CurAllRevenue, which decides
    // whether the income buttons are open.
    ShowChapter(chapter);
    UpdateGradeMsg();
    // Skipped while the grade-up screen is showing, so no guide opens along with it; the unlock
    // flags then keep their earlier values until GUIDE_UPDATEGUIDE arrives.
    if (!UIManager::Instance().IsTheUIShowing("GradeLevelUpUI")) UpdateUnlockFuncGuide();
    const auto& levels = wh::ConfigManager::Instance().LevelData;
    if (const wh::LevelData* row = levels ? levels->GetData(PlayLevelID()) : nullptr)
        daily::SetText(Txt_TextVit, wh::Format(CommonFunction::GetConstString(VitCostText), row->UseVit));
    // Reads QuickGetIsUnlock, so it has to follow the unlock update above.
    RedPointQuickGet();
    UpdateGotoMarket();
}

void FarLevelUI::OnClose() {
    Subscribe(false);
}

// Uses the player's current chapter, not the one on display, so Play leads to the current level
// even while another chapter is being viewed. Returns 0 without a player.
std::uint32_t FarLevelUI::PlayLevelID() {
    if (const Main* main = Main::Existing(); main && main->TestLevel) return main->TestLevelID;
    PlayerData* player = PlayerData::Existing();
    return player ? player->GetCurLevelID(player->GetCurChapterID()) : 0;
}

// Shows a chapter by refreshing the existing map when it already belongs to that chapter, or by
// building a new one. The income and tip displays are updated in both cases.
void FarLevelUI::ShowChapter(std::uint32_t chapterID) {
    PlayerData* player = PlayerData::Existing();
    curLevelID = player ? player->GetCurLevelID(chapterID) : 0;
    // The model is checked as well as the id, so a chapter whose map failed to load earlier is
    // tried again.
    if (curChapterData && curChapterData->ID == chapterID && curLevelModel.Get()) {
        UpdateLevelModel();
    } else {
        const wh::ChapterData* row = chapter::ChapterRow(chapterID);
        if (!row) {
            wh::Log::Error("没有章节数据" + std::to_string(chapterID));
            // A missing chapter 5 falls back to chapter 4; chapter 1 has no predecessor to try.
            row = chapterID > 1 ? chapter::ChapterRow(chapterID - 1) : nullptr;
        }
        if (!row) {
            // Neither the chapter nor the one before it: keep what is shown.
            wh::Log::Error("FarLevelUI: no chapter row for " + std::to_string(chapterID) + " or the one before");
            return;
        }
        curChapterData = row;
        InitLevelModel();
    }
    UpdateRevenueTip();
    UpdatetOccupyRate();
    UpdateRevenueBox();
}

// Replaces the map with a fresh instance for curChapterData, which must be set before the call. On
// a failed load or instantiation it logs and leaves curLevelModel and pointList empty.
void FarLevelUI::InitLevelModel() {
    // The old map goes first, and pointList is cleared with it because its entries refer to points
    // inside that map.
    if (wh::SceneObject* old = curLevelModel.Get()) old->GetWorld().DestroyImmediate(*old);
    curLevelModel = {};
    pointList.clear();
    const std::uint32_t chapter = curChapterData->ID;
    const std::string path = wh::Format(LevelModelPath, chapter);
    ResourceManager* resources = ResourceManager::Instance();
    const auto tpl = resources ? resources->Load<wh::TemplateAsset>(path) : nullptr;
    if (!tpl || !Gobj_MapBG.Get()) {
        wh::Log::Error("没有配置" + path);
        return;
    }
    wh::SceneObject* map = CommonFunction::InstantiateGameObject(tpl.get(), &Gobj_MapBG->GetTransform());
    if (!map) {
        wh::Log::Error("没有配置" + path);
        return;
    }
    curLevelModel = wh::Ref<wh::SceneObject>(map);
    for (LevelPointItem* point : map->GetComponentsInChildren<LevelPointItem>(true))
        pointList.emplace_back(point);
    // A mismatch is only logged; the points that do exist are still filled below.
    if (int(pointList.size()) < curChapterData->LevelNum)
        wh::Log::Error("章节地图不对 chapterid = " + std::to_string(chapter));
    const auto& levels = wh::ConfigManager::Instance().LevelData;
    std::size_t filled = 0;
    // A map with fewer points than rows fills the points it has.
    for (; filled < pointList.size(); ++filled) {
        // Level ids are the chapter times 1000 plus a position counted from 1: in chapter 3 the
        // first point gets 3001 and the twelfth 3012.
        const wh::LevelData* row = levels ? levels->GetData(chapter * 1000 + std::uint32_t(filled) + 1) : nullptr;
        LevelPointItem* point = pointList[filled].Get();
        // Stops at the first gap, so the rows of a chapter need consecutive ids; points after a
        // missing row are hidden.
        if (!row || !point) break;
        // The row has to be set before SetValue, which does nothing on a point without one.
        point->SetBaseData(*row);
        point->SetValue(curLevelID);
        // Moving each point to the end in turn leaves the filled points in level order among their
        // siblings.
        point->GetTransform().SetAsLastSibling();
        point->GetObject().SetActive(true);
    }
    // Surplus points are deactivated, which is also how UpdateLevelModel knows to pass over them.
    for (std::size_t i = filled; i < pointList.size(); ++i)
        if (LevelPointItem* point = pointList[i].Get()) point->GetObject().SetActive(false);
}

void FarLevelUI::UpdateLevelModel() {
    for (const auto& ref : pointList)
        if (LevelPointItem* point = ref.Get(); point && point->GetObject().ActiveSelf()) point->SetValue(curLevelID);
}

void FarLevelUI::UpdateGradeMsg() {
    const PlayerData* player = PlayerData::Existing();
    if (!player) return;
    const std::uint32_t grade = player->GradeLevel();
    daily::SetText(Txt_GradeLevel, std::to_string(grade));
    daily::SetText(Txt_GradeLevel2, std::to_string(grade));
    const auto& grades = wh::ConfigManager::Instance().GradeData;
    const wh::GradeData* row = grades ? grades->GetData(grade) : nullptr;
    // The bar shows progress within the grade: 25 experience of a needed 100 fills 0.25. A missing
    // row or a requirement of 0 gives an empty bar and avoids dividing by zero.
    if (wh::Image* bar = Img_SliderGradeLevel.Get())
        bar->SetFillAmount(row && row->Exp > 0 ? float(player->GradeExp() / double(row->Exp)) : 0.0f);
}

void FarLevelUI::UpdateRevenueTip() {
    const PlayerData* player = PlayerData::Existing();
    // The group skill bonus is added as a fraction of the base: 200 with a scale of 0.1 gives 220.
    // Without a player the income is 0, which also keeps the income buttons closed.
    CurAllRevenue = player ? (1 + player->mGroupSkillBonus.mAddProfitScale) * player->BaseAllRevenue : 0;
    daily::SetText(Txt_TextRevenue, wh::Format(CommonFunction::GetConstString(RevenueText),
                                               wh::FloatExtension::ChangeNomalNumber(CurAllRevenue)));
    FitBackground(Gobj_RevenueBG, Txt_TextRevenue, MinSizeRevenueTip, false);
}

void FarLevelUI::UpdatetOccupyRate() {
    if (!curChapterData) return;
    const wh::LevelData* row = chapter::TipLevel(curLevelID, *curChapterData);
    // With no tip row, the previous text and background size stay as they are.
    if (!row) return;
    daily::SetText(Txt_TextOccupyRate, row->LevelTipText());
    FitBackground(Gobj_OccupyBG, Txt_TextOccupyRate, MinSizeOccupyRate, true);
}

// Chooses between the full and the normal income box from the time since the last collection, the
// income rate and the storage cap. It also runs from player events, so it computes its own rate
// instead of relying on CurAllRevenue.
void FarLevelUI::UpdateRevenueBox() {
    const PlayerData* player = PlayerData::Existing();
    if (!player) return;
    const auto& grades = wh::ConfigManager::Instance().GradeData;
    const wh::GradeData* grade = grades ? grades->GetData(player->GradeLevel()) : nullptr;
    const BGroupSkillBonus& bonus = player->mGroupSkillBonus;
    const float rate = (1 + bonus.mAddProfitScale) * player->BaseAllRevenue;
    // The cap has its own bonus, separate from the one on the rate: a MaxRevenue of 1000 with a
    // scale of 0.2 gives 1200. A missing grade row gives a cap of 0.
    const float cap = (1 + bonus.mAddMaxProfitScale) * (grade ? grade->MaxRevenue : 0);
    const double now = double(CommonFunction::GetDateTime(wh::Clock::Now()));
    const bool full = chapter::RevenueFull(now - double(player->LastOccupyRevenue), rate, cap);
    daily::Show(Gobj_BtnRevenue_full, full);
    daily::Show(Gobj_BtnRevenue_nomal, !full);
}

void FarLevelUI::UpdateUnlockFuncGuide() {
    const PlayerData* player = PlayerData::Existing();
    const std::uint32_t grade = player ? player->GradeLevel() : 1;
    // Income collection and quick collection share this one condition: the unlock row exists, the
    // grade reaches it and there is some income. Without a player the grade counts as 1.
    const bool open = RevenueUnlockData && grade >= RevenueUnlockData->UnlockLevel && CurAllRevenue > 0;
    // Read once up front, so opening the first guide cannot change which guide the second test
    // sees.
    const int guide = GuideManager::curGuideID();
    RevenueIsUnlock = open;
    daily::Show(Btn_BtnRevenue, RevenueIsUnlock);
    if (RevenueIsUnlock && guide == OfflineGuide) GuideManager::Instance().OpenGuide(OfflineGuide);
    QuickGetIsUnlock = open;
    daily::Show(Btn_BtnQuickGet, QuickGetIsUnlock);
    if (QuickGetIsUnlock && guide == QuickGetGuide) GuideManager::Instance().OpenGuide(QuickGetGuide);
}

void FarLevelUI::RedPointQuickGet() {
    PlayerData* player = PlayerData::Existing();
    daily::Show(Gobj_BtnQuickGet_RedPoint_QuickGet, QuickGetIsUnlock && player && player->CanGetRevenueQuickTimes() > 0);
}

void FarLevelUI::UpdateGotoMarket() {
    daily::Show(Btn_BtnGotoMarket, GotoMarketUI::GetGotoMarket());
}

void FarLevelUI::BtnEvnt_BtnPlay() {
    const std::uint32_t id = PlayLevelID();
    const auto& levels = wh::ConfigManager::Instance().LevelData;
    if (const wh::LevelData* row = levels ? levels->GetData(id) : nullptr) {
        UIManager::Instance().ShowGameUI("LevelMsgUI", wh::Args::Of(row));
        // The guide moves on only after a short delay, once the level pop-up has been requested.
        Scheduler::Instance().AddTimer(GuideDelay, false, OnScheduler(this, &FarLevelUI::GuideAfterPlay));
        return;
    }
    CommonFunction::ShowHint(CommonFunction::GetConstString(NoLevelText));
    // Tells a finished chapter from a missing row: with 10 levels in chapter 3, a curLevelID of
    // 3011 is past 3010 and is logged as cleared. The max keeps a negative LevelNum from wrapping
    // in the unsigned cast.
    if (curChapterData && curLevelID > curChapterData->ID * 1000 + std::uint32_t(std::max(0, curChapterData->LevelNum)))
        wh::Log::Info("已经通关");
    else
        wh::Log::Error("关卡不存在" + std::to_string(id));
}

void FarLevelUI::GuideAfterPlay() {
    // The guide is checked again when the timer fires, since its state may have changed during the
    // delay; only step 1 of the battle guide advances.
    if (GuideManager::curGuideID() == HomeBattleGuide && GuideUI::curidx == 1)
        GuideManager::Instance().NextGuideIdx(HomeBattleGuide);
}

void FarLevelUI::BtnEvnt_BtnQuickGet() {
    UIManager::Instance().ShowGameUI("QuickGetUI");
    // Closes the guide that UpdateUnlockFuncGuide opens to point at this button.
    GuideManager::Instance().CloseGuide(QuickGetGuide);
}

void FarLevelUI::BtnEvnt_BtnRevenue() {
    UIManager::Instance().ShowGameUI("LigeanceRevenueUI");
    GuideManager::Instance().CloseGuide(OfflineGuide);
}

void FarLevelUI::BtnEvnt_BtnMap() {
    UIManager::Instance().ShowGameUI("WorldMapUI");
}

void FarLevelUI::BtnEvnt_BtnGroupMsg() {
    UIManager::Instance().ShowGameUI("GroupMsgUI");
}

void FarLevelUI::BtnEvnt_BtnGotoMarket() {
    UIManager::Instance().ShowGameUI("GotoMarketUI");
}

} // namespace game
