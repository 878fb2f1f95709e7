#pragma once
// The task screen: main tasks, daily tasks and achievements in three tabs,
// each row with its go-to, claim or doubled claim, and the day's liveness bar
// with its chests. All task state is TaskManager's; the screen reads it,
// asks for claims and redraws on UI_TASK_UPDATE and UI_TASKLIVENESS_UPDATE.
//
// Argument: empty (the last tab stays), or [0] a task id (std::uint32_t)
// whose range picks the tab.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/TaskManager.h"
#include "game/data/TaskState.h"
#include "game/services/ServiceEnums.h"
#include "game/ui/daily/LivenessItem.h"
#include "game/ui/daily/TaskUIBase.h"

namespace game {

class LivenessItem;
class UIDynamic;

class TaskUI : public TaskUIBase {
public:
    static constexpr const char* NAME = "TaskUI";
    static constexpr int MaxLiveness = 60;
    static constexpr const char* strLiveness = "{0}/{1}";
    static constexpr AwardAdType Placement = AwardAdType::multipTask;

    TaskUI() = default;
    ~TaskUI() override;

    /// The tab a task id belongs to: below 10000 main, up to 19999 daily, up to 29999 achievements.
    static ETaskPage PageOf(std::uint32_t taskid);
    /// Unclaimed first, then in progress, then finished; by ascending id within a state.
    static void SortTask(std::vector<std::shared_ptr<TaskState>>& list);

    ETaskPage CurTaskPage() const { return curTaskPage; }
    const std::vector<std::shared_ptr<TaskState>>& CurPageTaskStateList() const { return CurPageTaskStateList_; }
    const std::vector<wh::Ref<LivenessItem>>& AllLivenessItem() const { return AllLivenessItem_; }
    std::uint32_t DoubleAwardTaskID() const { return doubleAwardTaskID; }

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void ChangeTaskPageType(std::uint32_t taskid);
    ETaskPage PageFromToggles() const;
    void UpdateTask();
    void UpdateLiveness();
    void UpdateItem(wh::SceneObject& row, int index);
    void OnDoubleAward(std::uint32_t taskid);
    void OnAwardVideo(std::string placement);
    void OnToggle(bool on);
    void BtnEvnt_Close();

    ETaskPage curTaskPage = ETaskPage::Main;
    wh::Ref<UIDynamic> content;
    std::vector<std::shared_ptr<TaskState>> CurPageTaskStateList_;
    std::vector<wh::Ref<LivenessItem>> AllLivenessItem_;
    std::uint32_t doubleAwardTaskID = 0;
    bool Subscribed_ = false;
};

} // namespace game
