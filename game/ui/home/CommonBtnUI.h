#pragma once
// The home's top buttons beside the PVE and PVP pages: the treasure box
// with its countdown, the store, welfare and prayer (left group), the bag,
// promote and tasks (right group), and the quick-task line. Each is gated by
// its unlock row; red dots follow the red-point messages.
//
// The treasure box is ready 10800 s after its last claim, three boxes a day;
// the countdown shows "{minutes}:{seconds}" (minutes not capped at 99) and
// runs on Main, so it keeps counting while the buttons are hidden.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/home/CommonBtnUIBase.h"

namespace wh {
class UnlockData;
class Animator;
} // namespace wh

namespace game {

class LockItem;
class TaskState;

class CommonBtnUI : public CommonBtnUIBase {
public:
    static constexpr const char* NAME = "CommonBtnUI";
    static constexpr int TreasureWaitSeconds = 10800;
    static constexpr const char* strQuickDes = "{0}<color=#00ff00>[{2}]</color>";
    static constexpr std::uint32_t NotReadyText = 67, NoMoreTodayText = 179;
    static constexpr std::uint32_t QuickGoText = 122, QuickClaimText = 123;

    /// The bag button (items fly to it) and its animator; null before the first show.
    static wh::Transform* PackageTrans();
    static wh::Animator* AnimPackage();
    /// Seconds left for a box last claimed at `treasureTime` when it is `now`
    /// (seconds since 1970): a full wait for a claim time in the future.
    static std::int64_t TreasureWait(std::int64_t treasureTime, std::int64_t now);
    /// "{0:D2}:{1:D2}" of whole minutes and seconds.
    static std::string CountDownText(std::int64_t seconds);

    CommonBtnUI() = default;
    ~CommonBtnUI() override;

    std::int64_t needTime = 0; ///< seconds until the treasure box is ready
    bool CountingDown() const { return bool(cor_countdown); }

    void UpdateGift();
    void UpdateUnlockFuncGuide();
    void UpdateQuickTask();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    void OnDestory() override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

private:
    void BtnEvnt_Package();
    void BtnEvnt_GiftBox();
    void BtnEvnt_BtnStore();
    void BtnEvnt_Promote();
    void BtnEvnt_Task();
    void BtnEvnt_QuickTask();
    void BtnEvnt_BtnWelfare();
    void BtnEvnt_BtnPray();
    wh::Routine GiftCountDown();
    void StopCountDown();
    void ShowGiftReady(bool ready);
    void UpdateRedPointTask();
    void UpdateRightTipState();
    void UpdateWelfareRedPoint();
    void UpdateLeftTipState();
    void Subscribe(bool on);

    const wh::UnlockData* TreasureUnlockData = nullptr;
    wh::RoutineHandle cor_countdown;
    std::shared_ptr<TaskState> curQuickTask;
    wh::Ref<LockItem> LockPackage, LockStore, LockPromote, LockTreasure, LockTask;
    bool Subscribed_ = false;
};

} // namespace game
