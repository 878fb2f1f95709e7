/*
 * Drives the home's top buttons. OnInitialize binds the clicks, gives each lock its unlock row and
 * publishes the bag button for the static getters; OnShow then refreshes locks, treasure box,
 * quick task and red dots. After that, red-point, task and guide messages and the player's
 * treasure-time event rerun just the parts they touch. The two group tips are computed from dots
 * already set on screen, so a dot must be updated before its tip. The treasure countdown is a
 * routine on Main that shares needTime with the gift button, and at most one may run.
 */
#include "game/ui/daily/WelfareAwardType.h"
#include "game/ui/home/CommonBtnUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/PlayerDataWelfare.h"
#include "game/data/RedPointManager.h"
#include "game/data/TaskManager.h"
#include "game/data/TaskState.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Main.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/LockItem.h"

namespace game {

namespace {

// The bag button's transform and animator, kept outside the instance so that static callers can
// reach them. OnInitialize fills both and OnDestory resets both together, so the two never
// describe different buttons.
struct Published {
    wh::Ref<wh::Transform> package;
    wh::Ref<wh::Animator> anim;
};

Published& Statics() {
    static Published p;
    return p;
}

// A widget the layout lacks is skipped, so callers need no null test of their own.
void SetShown(const wh::Ref<wh::SceneObject>& o, bool on) {
    if (wh::SceneObject* object = o.Get()) object->SetActive(on);
}

/// Shows a screen a button opens; one not built yet is named in the log.
void Open(const std::string& name, const wh::Args& args = {}) {
    // Asking for the class first turns a missing screen into a log line; ShowGameUI is then called
    // for registered names only.
    if (!UIManager_GetUIClass::IsRegistered(name)) {
        wh::Log::Warning("CommonBtnUI: \"" + name + "\" is not built yet; not shown");
        return;
    }
    UIManager::Instance().ShowGameUI(name, args);
}

// A missing object counts as inactive, so a tip built from several dots still works when one of
// them is not in the layout.
bool Active(const wh::Ref<wh::SceneObject>& o) {
    return o.Get() && o.Get()->ActiveSelf();
}

// Without player data the grade is 0, which keeps every box with an unlock level above 0 locked.
std::uint32_t Grade() {
    const PlayerData* player = PlayerData::Existing();
    return player ? player->GradeLevel() : 0;
}

} // namespace

wh::Transform* CommonBtnUI::PackageTrans() {
    return Statics().package.Get();
}

wh::Animator* CommonBtnUI::AnimPackage() {
    return Statics().anim.Get();
}

// The result may be zero or negative, and both mean ready. A claim 10000 s ago gives 10800 - 10000
// = 800 s left; one 20000 s ago gives -9200.
std::int64_t CommonBtnUI::TreasureWait(std::int64_t treasureTime, std::int64_t now) {
    // Signed seconds: a claim time ahead of the clock (set back) waits in full.
    return now > treasureTime ? treasureTime - now + TreasureWaitSeconds : TreasureWaitSeconds;
}

// Minutes are not split into hours: 3725 s gives "62:05" and 10799 s gives "179:59". Negative
// input is raised to 0 first, because the division and remainder would otherwise print minus
// signs.
std::string CommonBtnUI::CountDownText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return wh::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

// Repeats the cleanup of OnDestory for an object destroyed without it. Both calls do nothing the
// second time. The handler and the routine each hold this object, so neither may outlive it.
CommonBtnUI::~CommonBtnUI() {
    Subscribe(false);
    StopCountDown();
}

void CommonBtnUI::OnDestory() {
    Subscribe(false);
    StopCountDown();
    // From here PackageTrans and AnimPackage return null until another OnInitialize publishes a
    // button.
    Statics() = Published{};
}

// Keeps the treasure-time handler attached at most once, however often the screen is shown or
// closed. Subscribed_ changes only after the player check when turning on, so a show without
// player data leaves it false and the next show tries again. When turning off with the player
// gone, the flag is cleared and there is nothing to detach from.
void CommonBtnUI::Subscribe(bool on) {
    if (on == Subscribed_) return;
    PlayerData* player = PlayerData::Existing();
    if (on && !player) return;
    Subscribed_ = on;
    if (!player) return;
    const auto handler = wh::Delegate(this, &CommonBtnUI::UpdateGift);
    if (on)
        player->eventUpdateTreasureTime += handler;
    else
        player->eventUpdateTreasureTime -= handler;
}

void CommonBtnUI::OnInitialize(wh::Transform& uiRoot) {
    CommonBtnUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_Package, wh::Delegate(this, &CommonBtnUI::BtnEvnt_Package));
    BindingBtnEvent(Btn_GiftBox, wh::Delegate(this, &CommonBtnUI::BtnEvnt_GiftBox));
    BindingBtnEvent(Btn_BtnStore, wh::Delegate(this, &CommonBtnUI::BtnEvnt_BtnStore));
    BindingBtnEvent(Btn_Promote, wh::Delegate(this, &CommonBtnUI::BtnEvnt_Promote));
    BindingBtnEvent(Btn_Task, wh::Delegate(this, &CommonBtnUI::BtnEvnt_Task));
    BindingBtnEvent(Btn_BtnQuickTask, wh::Delegate(this, &CommonBtnUI::BtnEvnt_QuickTask));
    BindingBtnEvent(Btn_BtnTaskDes, wh::Delegate(this, &CommonBtnUI::BtnEvnt_QuickTask));
    BindingBtnEvent(Btn_BtnWelfare, wh::Delegate(this, &CommonBtnUI::BtnEvnt_BtnWelfare));
    BindingBtnEvent(Btn_BtnPray, wh::Delegate(this, &CommonBtnUI::BtnEvnt_BtnPray));
    if (wh::Button* bag = Btn_Package.Get()) {
        Statics().package = &bag->GetTransform();
        Statics().anim = bag->GetObject().GetComponent<wh::Animator>();
    }
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    // Hands a lock its unlock row, found by the key the LockItem itself carries. A node without a
    // LockItem yields an empty reference, which later code tests before use; a missing table or
    // row is passed on as null.
    const auto lock = [&tables](const wh::Ref<wh::SceneObject>& o) {
        LockItem* l = o.Get() ? o.Get()->GetComponent<LockItem>() : nullptr;
        if (l) l->SetValue(tables.UnlockData ? tables.UnlockData->GetData(l->UnlockKey) : nullptr);
        return wh::Ref<LockItem>(l);
    };
    LockPackage = lock(Gobj_Package_BtnLockPackage);
    LockStore = lock(Gobj_BtnStore_BtnLockStore);
    LockPromote = lock(Gobj_Promote_BtnLockPromote);
    LockTreasure = lock(Gobj_GiftBox_BtnLockTreasure);
    LockTask = lock(Gobj_Task_BtnLockTask);
    TreasureUnlockData = tables.UnlockData ? tables.UnlockData->GetData("UNLOCK_FUNC_TREASUREBOX") : nullptr;
    if (!TreasureUnlockData) wh::Log::Error("CommonBtnUI: no unlock row UNLOCK_FUNC_TREASUREBOX; the box is open");
}

void CommonBtnUI::OnShow(const wh::Args& /*paras*/) {
    Subscribe(true);
    // Locks go first because the promote dot and the store guide below read IsUnlock.
    for (const auto& lock : {LockPackage, LockStore, LockPromote, LockTreasure, LockTask})
        if (LockItem* l = lock.Get()) l->UpdateState();
    // While the rank-up screen is showing, neither the guides nor the treasure box are refreshed
    // here; a later guide message runs the same method.
    if (!UIManager::Instance().IsTheUIShowing("RankLevelUPUI")) UpdateUnlockFuncGuide();
    UpdateQuickTask();
    UpdateRedPointTask();
    UpdateWelfareRedPoint();
    // Must follow UpdateRedPointTask, since the right tip reads the task dot it sets. The left tip
    // depends on UpdateWelfareRedPoint in the same way.
    UpdateRightTipState();
    UpdateLeftTipState();
}

void CommonBtnUI::OnClose() {
    Subscribe(false); // the countdown keeps running on Main
}

void CommonBtnUI::UpdateUnlockFuncGuide() {
    UpdateGift();
    const LockItem* store = LockStore.Get();
    if (store && store->IsUnlock() && GuideManager::curGuideID() == 8) GuideManager::Instance().OpenGuide(8);
}

// Chooses between a running wait and a closed box without a time. The wait is recomputed from the
// claim time and the current clock on each call, so calling it again corrects the countdown
// instead of extending it. A missing unlock row counts as unlocked.
void CommonBtnUI::UpdateGift() {
    const bool unlocked = !TreasureUnlockData || Grade() >= TreasureUnlockData->UnlockLevel;
    PlayerData* player = PlayerData::Existing();
    if (unlocked) {
        if (GuideManager::curGuideID() == 5) GuideManager::Instance().OpenGuide(5);
        // The wait holds for every guide id once the box is unlocked.
        if (player && player->welfareData && player->welfareData->CanTreasure()) {
            const auto t = std::int64_t(player->GetTreasureTime());
            const auto now = std::int64_t(CommonFunction::GetDateTime(wh::Clock::Now()));
            needTime = TreasureWait(t, now);
            // The old routine has to stop before a new one starts: two of them would both lower
            // needTime and the clock would run at double speed.
            StopCountDown();
            if (Main* main = Main::Instance()) {
                cor_countdown = main->StartRoutine(GiftCountDown());
            } else {
                wh::Log::Error("CommonBtnUI: no Main to run the treasure countdown on");
                // Without Main nothing can tick, so the box is set once to the state that needTime
                // gives now.
                ShowGiftReady(needTime <= 0);
            }
            return;
        }
    }
    // Reached when the box is locked, player or welfare data is missing, or CanTreasure refuses
    // another box. The box is closed and no countdown remains.
    StopCountDown();
    SetShown(Gobj_GiftBox_GiftOpen, false);
    SetShown(Gobj_GiftBox_GiftClose, true);
    if (wh::Text* text = Txt_TextGiftBoxTime.Get()) text->SetText("");
}

void CommonBtnUI::StopCountDown() {
    if (!cor_countdown) return;
    if (Main* main = Main::Existing()) main->StopRoutine(cor_countdown);
    cor_countdown = {};
}

void CommonBtnUI::ShowGiftReady(bool ready) {
    SetShown(Gobj_GiftBox_GiftOpen, ready);
    SetShown(Gobj_GiftBox_GiftClose, !ready);
    UpdateLeftTipState();
}

// Counts needTime down once a second and then opens the box. The text is set after the
// subtraction: with needTime 3 it shows 00:02, 00:01 and 00:00 for a second each, and the box
// opens on the next pass, 3 s after the start. A wait of 0 or less opens it on the first pass.
wh::Routine CommonBtnUI::GiftCountDown() {
    if (needTime > 0) ShowGiftReady(false);
    while (true) {
        if (needTime <= 0) {
            // Clearing the handle marks the routine as finished, so CountingDown turns false and
            // StopCountDown has nothing to stop.
            cor_countdown = {};
            ShowGiftReady(true);
            co_return;
        }
        needTime -= 1;
        if (wh::Text* text = Txt_TextGiftBoxTime.Get()) text->SetText(CountDownText(needTime));
        co_await wh::WaitForSeconds(1.0f);
    }
}

// Reads the current quick task and builds its line. Later steps rely on curQuickTask:
// UpdateRedPointTask takes the claim state from it, and the button sends its id to the task
// screen.
void CommonBtnUI::UpdateQuickTask() {
    TaskManager* tasks = TaskManager::Instance();
    curQuickTask = tasks ? tasks->GetQuickTaskContent() : nullptr;
    SetShown(Gobj_QuickTask, curQuickTask != nullptr);
    if (!curQuickTask) return;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    const wh::BaseTaskData* row = nullptr;
    // The id range picks the table: 35 / 10000 = 0 is a main task, 10023 gives 1 for a daily one
    // and 20007 gives 2 for an achievement. Other quotients leave row null, which hides the line
    // below.
    switch (curQuickTask->TaskID / 10000) {
    case 0:
        row = tables.MainTaskData ? tables.MainTaskData->GetData(curQuickTask->TaskID) : nullptr;
        break;
    case 1:
        row = tables.DailyTaskData ? tables.DailyTaskData->GetData(curQuickTask->TaskID) : nullptr;
        break;
    case 2:
        row = tables.AchievementData ? tables.AchievementData->GetData(curQuickTask->TaskID) : nullptr;
        break;
    default:
        break;
    }
    const bool claimable = curQuickTask->State == ETaskState::Unclaimed;
    SetShown(Gobj_BtnQuickTask_RedPoint_QuickTask, claimable);
    if (!row) {
        wh::Log::Error("CommonBtnUI: no task row " + std::to_string(curQuickTask->TaskID) + " for the quick task");
        SetShown(Gobj_QuickTask, false);
        return;
    }
    const std::string des =
        tasks->TaskDesFormat(row->ID, row->QuickDes(), row->TargetNum, int(curQuickTask->eTaskType));
    if (wh::Text* text = Txt_TextTaskDes.Get())
        text->SetText(wh::Format(strQuickDes, des, curQuickTask->TaskID,
                                 CommonFunction::GetConstString(claimable ? QuickClaimText : QuickGoText)));
}

void CommonBtnUI::UpdateRedPointTask() {
    TaskManager* tasks = TaskManager::Instance();
    const bool claimable = curQuickTask && curQuickTask->State == ETaskState::Unclaimed;
    // The dot has two sources, a claimable quick task or a liveness tip. The first comes from
    // curQuickTask, so UpdateQuickTask has to run before this.
    SetShown(Gobj_Task_RedPoint_Task, claimable || (tasks && tasks->NeedTipLiveness()));
}

void CommonBtnUI::UpdateRightTipState() {
    const RedPointManager* red = RedPointManager::Existing();
    const LockItem* promote = LockPromote.Get();
    // The dot needs an unlocked promote button as well as one of the upgrade states, so a locked
    // feature never draws attention.
    const bool dot = promote && promote->IsUnlock() && red &&
                     (red->SoldierLevelUpState || red->GroupSkillLevelUpState_Active ||
                      red->GroupSkillLevelUpState_Buff || red->HeroLevelUpState_Unlock || red->TipHeroUIDs.size() != 0);
    SetShown(Gobj_Promote_RedPoint_Promote, dot);
    SetShown(Gobj_BtnOpen_TipRight, Active(Gobj_Promote_RedPoint_Promote) || Active(Gobj_Task_RedPoint_Task));
}

void CommonBtnUI::UpdateWelfareRedPoint() {
    const RedPointManager* red = RedPointManager::Existing();
    SetShown(Gobj_BtnWelfare_RedPoint_Welfare,
             red && (red->WelfareDailyState || red->WelfarePrayState || red->WelfareSignState));
    SetShown(Gobj_BtnPray_RedPoint_Pray, red && red->WelfarePrayState);
}

void CommonBtnUI::UpdateLeftTipState() {
    // Reads the dots as they stand on screen, not the red-point data, so it is right only after
    // UpdateWelfareRedPoint.
    SetShown(Gobj_BtnOpen_TipLeft, Active(Gobj_BtnWelfare_RedPoint_Welfare) || Active(Gobj_BtnPray_RedPoint_Pray));
}

void CommonBtnUI::BtnEvnt_Package() {
    Open("BagUI");
}

// The refusals are tested in order: grade too low, wait still running, no further box today. Each
// shows its own hint, so a locked player sees the unlock condition and not a countdown message.
void CommonBtnUI::BtnEvnt_GiftBox() {
    if (TreasureUnlockData && Grade() < TreasureUnlockData->UnlockLevel) {
        CommonFunction::ShowHint(TreasureUnlockData->LockTip());
        return;
    }
    if (needTime > 0) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(NotReadyText));
        return;
    }
    const PlayerData* player = PlayerData::Existing();
    if (player && player->welfareData && player->welfareData->CanTreasure()) {
        Open("TreasureBoxUI");
        GuideManager::Instance().CloseGuide(5);
        return;
    }
    CommonFunction::ShowHint(CommonFunction::GetConstString(NoMoreTodayText));
}

void CommonBtnUI::BtnEvnt_BtnStore() {
    Open("StoreUI");
    GuideManager::Instance().CloseGuide(8);
}

void CommonBtnUI::BtnEvnt_Promote() {
    Open("PromoteUI");
}

void CommonBtnUI::BtnEvnt_Task() {
    Open("TaskUI");
}

void CommonBtnUI::BtnEvnt_QuickTask() {
    if (!curQuickTask) return;
    // The task id goes along as the argument, unlike the plain task button, which opens the same
    // screen without one.
    Open("TaskUI", wh::Args::Of(curQuickTask->TaskID));
}

void CommonBtnUI::BtnEvnt_BtnWelfare() {
    Open("WelfareUI");
}

void CommonBtnUI::BtnEvnt_BtnPray() {
    // Prayer has no screen of its own here: it opens the welfare screen with the prayer type as
    // argument.
    Open("WelfareUI", wh::Args::Of(WelfareAwardType::Pray));
}

// Each id listed here has a case in NotificationHandle. A new message needs an entry in both
// places.
std::optional<std::vector<std::uint32_t>> CommonBtnUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_TASK_UPDATESTATE,  MessageID::REDPOINT_QUICKTASK,
                                      MessageID::REDPOINT_SOLDIER,     MessageID::REDPOINT_HERO,
                                      MessageID::REDPOINT_GROUPSKILL,  MessageID::REDPOINT_WELFAREPRAY,
                                      MessageID::REDPOINT_WELFADAILY,  MessageID::REDPOINT_WELFASIGN,
                                      MessageID::GUIDE_UPDATEGUIDE};
}

void CommonBtnUI::NotificationHandle(std::uint32_t msgID, const wh::Args& /*content*/) {
    switch (msgID) {
    case MessageID::UI_TASK_UPDATESTATE:
    case MessageID::REDPOINT_QUICKTASK:
        // The order matters: the task dot uses the quick task just read, and the right tip uses
        // the task dot.
        UpdateQuickTask();
        UpdateRedPointTask();
        UpdateRightTipState();
        break;
    case MessageID::REDPOINT_SOLDIER:
    case MessageID::REDPOINT_HERO:
    case MessageID::REDPOINT_GROUPSKILL:
        UpdateRightTipState();
        break;
    case MessageID::REDPOINT_WELFAREPRAY:
    case MessageID::REDPOINT_WELFADAILY:
    case MessageID::REDPOINT_WELFASIGN:
        UpdateWelfareRedPoint();
        UpdateLeftTipState();
        break;
    case MessageID::GUIDE_UPDATEGUIDE:
        UpdateUnlockFuncGuide();
        break;
    default:
        break;
    }
}

} // namespace game
