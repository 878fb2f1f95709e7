/*
 * Fills one row of the task list and turns its buttons into calls on TaskManager or on the owning
 * screen. SetValue picks the config row by page, then ShowReward finds the guaranteed reward, and
 * UpdateButtons decides from state and reward which buttons appear. Rows may be refilled for
 * another task, so each fill replaces the state, config row, reward and callback, and the click
 * handlers read these at the moment of the click.
 */
#include "game/ui/daily/TaskItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "game/data/TaskManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

using daily::Child;
using daily::ChildObject;

void TaskItem::Register() {
    daily::RegisterComponent<TaskItem>("TaskItem");
}

void TaskItem::Awake() {
    Bind();
}

// Runs its lookups once, whichever of Awake, Start and SetValue comes first, since a list may fill
// a row before its Start.
void TaskItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    ImgIcon = Child<wh::Image>(root, "Icon");
    TextTaskName = Child<wh::Text>(root, "TextTaskName");
    TextTaskDes = Child<wh::Text>(root, "TextTaskDes");
    Obj_Gold = ChildObject(root, "Award/Gold");
    Obj_Gem = ChildObject(root, "Award/Gem");
    Obj_Vit = ChildObject(root, "Award/Vit");
    TextGold = Child<wh::Text>(root, "Award/Gold/Text");
    TextGem = Child<wh::Text>(root, "Award/Gem/Text");
    TextVit = Child<wh::Text>(root, "Award/Vit/Text");
    Obj_AwardProp = ChildObject(root, "Award/AwardProp");
    // The same node as Obj_AwardProp: that reference shows or hides it, this one fills it.
    propItem = Child<DropItem>(root, "Award/AwardProp");
    ObjAwardDouble = ChildObject(root, "AwardDouble");
    Obj_DoubleGold = ChildObject(root, "AwardDouble/Gold");
    Obj_DoubleGem = ChildObject(root, "AwardDouble/Gem");
    Obj_DoubleVit = ChildObject(root, "AwardDouble/Vit");
    TextDoubleGold = Child<wh::Text>(root, "AwardDouble/Gold/Text");
    TextDoubleGem = Child<wh::Text>(root, "AwardDouble/Gem/Text");
    TextDoubleVit = Child<wh::Text>(root, "AwardDouble/Vit/Text");
    BtnGoTo = Child<wh::Button>(root, "BtnGoTo");
    BtnGetAward = Child<wh::Button>(root, "BtnGetAward");
    BtnFinished = Child<wh::Button>(root, "BtnFinished");
    BtnDoubleAward = Child<wh::Button>(root, "BtnDoubleAward");
}

void TaskItem::Start() {
    Bind();
    // The flag keeps each click handler attached once; a second copy would claim twice for one
    // tap.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnGoTo.Get()) b->OnClick += wh::Delegate(this, &TaskItem::BtnEvnt_GoTo);
    if (wh::Button* b = BtnGetAward.Get()) b->OnClick += wh::Delegate(this, &TaskItem::BtnEvnt_GetAward);
    if (wh::Button* b = BtnDoubleAward.Get()) b->OnClick += wh::Delegate(this, &TaskItem::BtnEvnt_DoubleAward);
}

// Returns a copy of the first entry with a real type and a rate of exactly 10000. With entries
// rated 5000, 10000 and 10000, the second is taken. An unknown drop id or a drop with chance
// entries only gives an empty result, and the row then shows no reward.
std::optional<wh::DropPropData> TaskItem::SureEntry(std::uint32_t awardId) {
    const auto& table = wh::ConfigManager::Instance().DropData;
    const wh::DropData* drop = table ? table->GetData(awardId) : nullptr;
    if (!drop) return std::nullopt;
    for (const wh::DropPropData& entry : drop->DropProp)
        if (entry.PropType != wh::PropType::None && entry.PropRate == SureRate) return entry;
    return std::nullopt;
}

bool TaskItem::IsCurrency(wh::PropType type) {
    return type == wh::PropType::Gold || type == wh::PropType::Gem || type == wh::PropType::Vit;
}

void TaskItem::SetValue(const TaskState& taskstate, int taskpage, std::function<void(std::uint32_t)> func) {
    Bind();
    DoubleAwardFunc = std::move(func);
    TaskManager* manager = TaskManager::Instance();
    // Online time is brought up to date before the state is copied and the progress text is built,
    // so the row does not start from an older figure.
    if (taskstate.eTaskType == ETaskType::OnlineTime && manager)
        manager->UpdateTaskType(static_cast<int>(ETaskType::OnlineTime), 1);
    taskState = taskstate;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    // Reset first, so a refilled row whose page or id has no match does not keep the previous
    // task's data.
    TaskData = nullptr;
    // The page decides which table the id is looked up in; a table that is not loaded leaves
    // TaskData null.
    switch (static_cast<ETaskPage>(taskpage)) {
    case ETaskPage::Main:
        if (tables.MainTaskData) TaskData = tables.MainTaskData->GetData(taskstate.TaskID);
        break;
    case ETaskPage::Daily:
        if (tables.DailyTaskData) TaskData = tables.DailyTaskData->GetData(taskstate.TaskID);
        break;
    case ETaskPage::Achievement:
        if (tables.AchievementData) TaskData = tables.AchievementData->GetData(taskstate.TaskID);
        break;
    }
    if (TaskData) {
        if (wh::Image* icon = ImgIcon.Get()) {
            icon->SetSprite(std::string(ResourceManager::ImagePrefix) + TaskData->Icon);
            icon->SetNativeSize();
        }
        daily::SetText(TextTaskName, TaskData->Name());
        std::string des = manager ? manager->TaskDesFormat(taskstate.TaskID, TaskData->Des(), TaskData->TargetNum,
                                                           static_cast<int>(taskstate.eTaskType))
                                  : TaskData->Des();
        // The progress text goes in as the second argument: 20 points and "Win 3 battles" become
        // "+20 liveness: Win 3 battles".
        if (TaskData->Liveness > 0)
            des = wh::Format(CommonFunction::GetConstString(LivenessDesText), TaskData->Liveness, des);
        daily::SetText(TextTaskDes, des);
    } else {
        wh::Log::Warning("TaskItem: no row for task " + std::to_string(taskstate.TaskID));
    }
    // Must run before UpdateButtons, which reads the reward found here to decide about doubling.
    ShowReward();
    UpdateButtons();
}

// Shows the reward in one of two forms: a currency icon with its amount, or an item cell for other
// kinds. Every form that does not apply is hidden, because a refilled row may still show the last
// one.
void TaskItem::ShowReward() {
    dropPropData = TaskData ? SureEntry(TaskData->AwardID) : std::nullopt;
    const wh::PropType type = dropPropData ? dropPropData->PropType : wh::PropType::None;
    const int amount = dropPropData ? dropPropData->PropNum : 0;
    // One line per currency, holding references to the widgets of its plain and doubled display. A
    // new currency needs a line here and a case in IsCurrency, or it would also appear in the item
    // cell.
    const struct {
        wh::PropType Type;
        const wh::Ref<wh::SceneObject>& Plain;
        const wh::Ref<wh::Text>& PlainText;
        const wh::Ref<wh::SceneObject>& Double;
        const wh::Ref<wh::Text>& DoubleText;
    } kinds[] = {{wh::PropType::Gold, Obj_Gold, TextGold, Obj_DoubleGold, TextDoubleGold},
                 {wh::PropType::Gem, Obj_Gem, TextGem, Obj_DoubleGem, TextDoubleGem},
                 {wh::PropType::Vit, Obj_Vit, TextVit, Obj_DoubleVit, TextDoubleVit}};
    for (const auto& k : kinds) {
        const bool on = dropPropData && type == k.Type;
        daily::Show(k.Plain, on);
        daily::Show(k.Double, on);
        if (on) {
            daily::SetText(k.PlainText, wh::FloatExtension::ToShortFormat(amount));
            // A reward of 300 shows as 300 in the plain display and as 600 in the doubled one.
            daily::SetText(k.DoubleText, wh::FloatExtension::ToShortFormat(amount * 2));
        }
    }
    const bool cell = dropPropData && !IsCurrency(type);
    daily::Show(Obj_AwardProp, cell);
    if (cell)
        if (DropItem* drop = propItem.Get()) {
            drop->SetValue(*dropPropData);
            // The pointer leads into the member dropPropData and not to a local copy, so it
            // outlives this call.
            if (PropItem* item = drop->Item.Get()) item->SetClickData(0, &*dropPropData);
        }
}

// An unclaimed currency reward offers both the plain and the doubled claim; an unclaimed item
// offers only the plain one. A state other than the three tested here leaves the row without a
// button.
void TaskItem::UpdateButtons() {
    const ETaskState state = taskState.State;
    const bool claimable = state == ETaskState::Unclaimed;
    const bool canDouble = claimable && dropPropData && IsCurrency(dropPropData->PropType);
    daily::Show(BtnGoTo, state == ETaskState::Unlock);
    daily::Show(BtnGetAward, claimable);
    daily::Show(BtnDoubleAward, canDouble);
    daily::Show(ObjAwardDouble, canDouble);
    daily::Show(BtnFinished, state == ETaskState::Finished);
}

void TaskItem::BtnEvnt_GoTo() {
    if (TaskData)
        if (TaskManager* manager = TaskManager::Instance()) manager->GoToTaskType(TaskData->TargetType, TaskData->TargetNum);
    // Closes the list even when there is no config row or manager, so the button always leaves the
    // screen.
    UIManager::Instance().CloseGameUI("TaskUI");
}

void TaskItem::BtnEvnt_GetAward() {
    // The second argument is the multiplier: 1 here, 2 when TaskUI claims after a video.
    if (TaskManager* manager = TaskManager::Instance()) manager->GetTaskAward(taskState.TaskID, 1);
}

// The row only hands over its task id. TaskUI remembers it, plays the video and makes the claim.
void TaskItem::BtnEvnt_DoubleAward() {
    if (DoubleAwardFunc) DoubleAwardFunc(taskState.TaskID);
}

} // namespace game
