#pragma once
// One row of the task list: icon, name, progress text, the sure reward (gold,
// gems or stamina as an icon with its amount and its doubled amount, any
// other kind in an item cell with its info click) and the row's button for
// its state: go to where the task is done, claim, claim twice over after a
// video (currencies only), or finished.
//
// Children: "Icon", "TextTaskName", "TextTaskDes", "Award/Gold|Gem|Vit"
// (each with "Text"), "Award/AwardProp" (a DropItem cell), "AwardDouble" with
// "Gold|Gem|Vit" (each with "Text"), "BtnGoTo", "BtnGetAward", "BtnFinished",
// "BtnDoubleAward".
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/data/TaskState.h"
#include "game/ui/home/DropItem.h"

namespace game {

class TaskItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t LivenessDesText = 125; ///< "+{0} liveness: {1}"
    static constexpr std::int32_t SureRate = 10000;

    /// Fills the row from a task's state; `func` is the screen's double-award callback.
    void SetValue(const TaskState& taskstate, int taskpage, std::function<void(std::uint32_t)> func);

    /// The first entry of drop `awardId` that always drops; empty without one.
    static std::optional<wh::DropPropData> SureEntry(std::uint32_t awardId);
    /// Gold, gems and stamina show as a currency icon (and may be doubled).
    static bool IsCurrency(wh::PropType type);

    const TaskState& Task() const { return taskState; }
    const std::optional<wh::DropPropData>& ShownReward() const { return dropPropData; }

    void Awake() override;
    void Start() override;
    static void Register();

private:
    void Bind();
    void ShowReward();
    void UpdateButtons();
    void BtnEvnt_GoTo();
    void BtnEvnt_GetAward();
    void BtnEvnt_DoubleAward();

    bool Bound_ = false, Started_ = false;
    wh::Ref<wh::Image> ImgIcon;
    wh::Ref<wh::Text> TextTaskName, TextTaskDes;
    wh::Ref<wh::SceneObject> Obj_Gold, Obj_Gem, Obj_Vit, Obj_AwardProp;
    wh::Ref<wh::Text> TextGold, TextGem, TextVit;
    wh::Ref<DropItem> propItem;
    wh::Ref<wh::SceneObject> ObjAwardDouble, Obj_DoubleGold, Obj_DoubleGem, Obj_DoubleVit;
    wh::Ref<wh::Text> TextDoubleGold, TextDoubleGem, TextDoubleVit;
    wh::Ref<wh::Button> BtnGoTo, BtnGetAward, BtnFinished, BtnDoubleAward;

    TaskState taskState;
    const wh::BaseTaskData* TaskData = nullptr;
    std::optional<wh::DropPropData> dropPropData;
    std::function<void(std::uint32_t)> DoubleAwardFunc;
};

} // namespace game
