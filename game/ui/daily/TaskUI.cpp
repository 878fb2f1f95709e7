/*
 * Runs the task screen: three tabs over one recycled list, and a strip of chests for the daily
 * points. The toggles hold the chosen tab; UpdateTask reads it from them, fetches and sorts that
 * page's tasks, and has the list call UpdateItem for its rows. Task and liveness messages redraw
 * the open screen. A doubled claim spans two steps, with doubleAwardTaskID carrying the task from
 * the button press to the video's callback.
 */
#include "game/ui/daily/TaskUI.h"

#include <algorithm>

#include "engine/assets/Instantiator.h"
#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "game/data/PlayerData.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIDynamic.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/daily/TaskItem.h"

namespace game {

// The video event is static and outlives the screen, so a screen destroyed without OnClose must
// still remove its delegate.
TaskUI::~TaskUI() {
    if (Subscribed_) GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &TaskUI::OnAwardVideo);
}

// Ids are split by range: 9999 is Main, 10000 and 19999 are Daily, 20000 is Achievement.
ETaskPage TaskUI::PageOf(std::uint32_t taskid) {
    // Ids past 29999 belong to no tab: the last tab found on stays (none turns on).
    if (taskid < 10000) return ETaskPage::Main;
    if (taskid <= 19999) return ETaskPage::Daily;
    return ETaskPage::Achievement;
}

// Orders by what the player can do: claimable first, then open, then other states, finished last,
// and by id within a rank. Finished 5, open 7, claimable 9 and open 3 come out as 9, 3, 7, 5. The
// entries must not be null.
void TaskUI::SortTask(std::vector<std::shared_ptr<TaskState>>& list) {
    auto rank = [](ETaskState s) {
        switch (s) {
        case ETaskState::Unclaimed:
            return 0;
        case ETaskState::Unlock:
            return 1;
        case ETaskState::Finished:
            return 3;
        default:
            return 2;
        }
    };
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        const int ra = rank(a->State), rb = rank(b->State);
        return ra != rb ? ra < rb : a->TaskID < b->TaskID;
    });
}

std::optional<std::vector<std::uint32_t>> TaskUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_TASK_UPDATE, MessageID::UI_TASKLIVENESS_UPDATE};
}

void TaskUI::NotificationHandle(std::uint32_t msgID, const wh::Args&) {
    if (msgID == MessageID::UI_TASK_UPDATE) {
        UpdateTask();
        // Redrawn as well, because a change in the tasks can come with new daily points.
        UpdateLiveness();
    } else if (msgID == MessageID::UI_TASKLIVENESS_UPDATE) {
        UpdateLiveness();
    }
}

void TaskUI::OnInitialize(wh::Transform& uiRoot) {
    TaskUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &TaskUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &TaskUI::BtnEvnt_Close));
    for (const auto* tog : {&Tog_ToggleMain, &Tog_ToggleDaily, &Tog_ToggleAchievement})
        if (wh::Toggle* t = tog->Get()) t->OnValueChanged += wh::Delegate(this, &TaskUI::OnToggle);
    if (wh::SceneObject* parent = Gobj_TaskParent.Get()) {
        content = parent->GetComponent<UIDynamic>();
        // Set here, ahead of the first Init in UpdateTask, so the list has its fill function when
        // it needs rows.
        if (UIDynamic* list = content.Get())
            list->UpdateItem = [this](wh::SceneObject& row, int index) { UpdateItem(row, index); };
    }
    daily::Show(Gobj_TaskItem, false);

    // The chest strip: one chest per row, placed along the bar by its points.
    wh::SceneObject* tpl = Gobj_LivenessItem.Get();
    wh::SceneObject* strip = Gobj_AllItem.Get();
    const auto& table = wh::ConfigManager::Instance().LivenessData;
    if (tpl && strip && table) {
        tpl->SetActive(false);
        const auto* stripRect = strip->GetComponent<wh::RectTransform>();
        const float width = stripRect ? stripRect->GetRect().Width : 0.0f;
        for (const wh::LivenessData* row : table->GetDataList()) {
            wh::SceneObject* chest = wh::Instantiate(*tpl, &strip->GetTransform());
            if (!chest) continue;
            chest->SetName("Liveness" + std::to_string(row->ID));
            chest->SetActive(true);
            LivenessItem* item = chest->GetOrAddComponent<LivenessItem>();
            item->SetValue(*row);
            // Position is proportional to points: on a strip 600 wide, a chest at half of
            // MaxLiveness sits at 300. Without a RectTransform on the strip the width is 0 and all
            // chests land at 0.
            if (auto* r = chest->GetComponent<wh::RectTransform>())
                r->SetAnchoredPosition({width * float(row->Liveness) / float(MaxLiveness), 0.0f});
            // The chests are built once with the screen; later updates only pass them the new
            // points.
            AllLivenessItem_.emplace_back(item);
        }
    }
}

void TaskUI::OnShow(const wh::Args& paras) {
    // A repeated OnShow without a close in between must not subscribe twice, or one video would
    // call back twice.
    if (!Subscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &TaskUI::OnAwardVideo);
        Subscribed_ = true;
    }
    if (paras.Size() > 0) {
        // The id has to be stored as an unsigned 32-bit value; another type takes the error
        // branch, and the screen still opens on the tab it had.
        if (const auto id = paras.TryGet<std::uint32_t>(0))
            ChangeTaskPageType(*id);
        else
            wh::Log::Error("TaskUI: wants [] or [task id]; the tab is left as it was");
    }
    // Runs before both redraws, so they show the task states as it leaves them.
    if (TaskManager* manager = TaskManager::Instance()) manager->UpdateTaskFinish();
    UpdateLiveness();
    UpdateTask();
}

void TaskUI::OnClose() {
    if (Subscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &TaskUI::OnAwardVideo);
        Subscribed_ = false;
    }
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_QUICKTASK);
}

// Sets all three toggles: id 12000 turns Daily on and the others off. An id past 29999 asks for
// all off, and PageFromToggles then falls back to the current page.
void TaskUI::ChangeTaskPageType(std::uint32_t taskid) {
    const ETaskPage page = PageOf(taskid);
    const bool known = taskid <= 29999;
    if (wh::Toggle* t = Tog_ToggleMain.Get()) t->SetIsOn(known && page == ETaskPage::Main);
    if (wh::Toggle* t = Tog_ToggleDaily.Get()) t->SetIsOn(known && page == ETaskPage::Daily);
    if (wh::Toggle* t = Tog_ToggleAchievement.Get()) t->SetIsOn(known && page == ETaskPage::Achievement);
}

// Starts from the current page, so the result is usable even with no toggle on. Should several be
// on for a moment, the last one tested wins.
ETaskPage TaskUI::PageFromToggles() const {
    ETaskPage page = curTaskPage;
    if (Tog_ToggleMain.Get() && Tog_ToggleMain->IsOn()) page = ETaskPage::Main;
    if (Tog_ToggleDaily.Get() && Tog_ToggleDaily->IsOn()) page = ETaskPage::Daily;
    if (Tog_ToggleAchievement.Get() && Tog_ToggleAchievement->IsOn()) page = ETaskPage::Achievement;
    return page;
}

void TaskUI::OnToggle(bool on) {
    // Changing tabs turns one toggle off and another on; reacting only to the second avoids an
    // extra redraw.
    if (on) UpdateTask();
}

void TaskUI::UpdateTask() {
    curTaskPage = PageFromToggles();
    TaskManager* manager = TaskManager::Instance();
    CurPageTaskStateList_ = manager ? manager->GetTaskInfo(curTaskPage) : std::vector<std::shared_ptr<TaskState>>{};
    // The list must be complete and sorted before Init, because UpdateItem uses the row index
    // directly as an index into it.
    SortTask(CurPageTaskStateList_);
    if (UIDynamic* list = content.Get()) list->Init(int(CurPageTaskStateList_.size()));
    if (manager) {
        daily::Show(Gobj_RedPoint_Main, manager->NeedTipTaskPage(ETaskPage::Main));
        daily::Show(Gobj_RedPoint_Daily, manager->NeedTipTaskPage(ETaskPage::Daily));
        daily::Show(Gobj_RedPoint_Achievement, manager->NeedTipTaskPage(ETaskPage::Achievement));
    }
}

void TaskUI::UpdateItem(wh::SceneObject& row, int index) {
    // Ignores an index outside the current page, as a shorter list may have replaced the one the
    // row was meant for.
    if (index < 0 || std::size_t(index) >= CurPageTaskStateList_.size()) return;
    TaskItem* item = row.GetOrAddComponent<TaskItem>();
    // The row gets the page along with the state, since the page selects its config table.
    item->SetValue(*CurPageTaskStateList_[std::size_t(index)], static_cast<int>(curTaskPage),
                   [this](std::uint32_t id) { OnDoubleAward(id); });
}

void TaskUI::UpdateLiveness() {
    const PlayerData* data = PlayerData::Existing();
    // Without player or task data the bar shows 0 points.
    const int points = data && data->taskData ? data->taskData->DailyLiveness : 0;
    daily::SetText(Txt_TextLiveness, wh::Format(strLiveness, points, MaxLiveness));
    if (wh::Slider* slider = Sld_SliderLiveness.Get()) slider->SetValue(float(points) / float(MaxLiveness));
    for (const auto& chest : AllLivenessItem_)
        if (LivenessItem* item = chest.Get()) item->UpdateValue(points);
}

void TaskUI::OnDoubleAward(std::uint32_t taskid) {
    // Stored before the video starts, because the callback brings only the placement name and not
    // the task.
    doubleAwardTaskID = taskid;
    daily::PlayVideo(Placement);
}

void TaskUI::OnAwardVideo(std::string placement) {
    // The event is shared by all video placements, so other screens' rewards are filtered out by
    // name; id 0 means no doubled claim is waiting.
    if (placement != NameOf(Placement) || doubleAwardTaskID == 0) return;
    const std::uint32_t id = doubleAwardTaskID;
    // Cleared ahead of the claim, so a callback arriving during it finds nothing to claim.
    doubleAwardTaskID = 0; // one video, one doubled claim
    if (TaskManager* manager = TaskManager::Instance()) manager->GetTaskAward(id, 2);
}

void TaskUI::BtnEvnt_Close() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
