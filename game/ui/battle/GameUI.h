#pragma once
// The battle screen over a running match: the match clock (it ends the match
// by time), the message line, a chapter level's targets, the warning while
// the player's army is outside the safe zone, the skill buttons with their
// cooldowns, and the pause menu with Continue, Restart and Quit. While it is
// shown it keeps the HP numbers' layer open and the labels over the armies.
//
// The screen is the match's clock while it is shown: it installs itself on
// the arena match when shown and hands the match its own clock back when
// closed, so a match without the screen counts the same way by itself.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/MatchClock.h"
#include "game/framework/ui/UIBase.h"
#include "game/ui/battle/ChapterLevelLink.h"

namespace wh {
class Animator;
class RectTransform;
} // namespace wh

namespace game {

class GameGroupSkillItem;
class GameHeroSkillItem;
class TargetItem;

class GameUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::SceneObject> Gobj_InputArea;
    wh::Ref<wh::SceneObject> Gobj_HeroSkillItem, Gobj_AllSkill, Gobj_GroupSkillItem, Gobj_GroupSkillSpeed;
    wh::Ref<wh::Text> Txt_TextGroupSkillTip;
    wh::Ref<wh::SceneObject> Gobj_MsgBG;
    wh::Ref<wh::Image> Img_MsgBG;
    wh::Ref<wh::Text> Txt_TextMsg;
    wh::Ref<wh::SceneObject> Gobj_LevelTitle;
    wh::Ref<wh::Text> Txt_TextTitle, Txt_TextTime;
    wh::Ref<wh::SceneObject> Gobj_Target, Gobj_TargetItem;
    wh::Ref<wh::Button> Btn_BtnPause;
    wh::Ref<wh::SceneObject> Gobj_FogTip;
    wh::Ref<wh::Image> Img_warning;
    wh::Ref<wh::Text> Txt_TextWarning;
    wh::Ref<wh::SceneObject> Gobj_Pause;
    wh::Ref<wh::Button> Btn_BtnRestart, Btn_BtnQuit, Btn_BtnContinue;
    wh::Ref<wh::SceneObject> Gobj_Demo_zhuanchang, Gobj_GroupStateItem;

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_InputArea = FindObject(uiRoot, "InputArea");
        Gobj_HeroSkillItem = FindObject(uiRoot, "SkillBar/HeroSkillItem");
        Gobj_AllSkill = FindObject(uiRoot, "SkillBar/AllSkill");
        Gobj_GroupSkillItem = FindObject(uiRoot, "SkillBar/AllSkill/GroupSkillItem");
        Gobj_GroupSkillSpeed = FindObject(uiRoot, "SkillBar/Guide0_7");
        Txt_TextGroupSkillTip = Find<wh::Text>(uiRoot, "SkillBar/TextGroupSkillTip");
        Gobj_MsgBG = FindObject(uiRoot, "MsgBG");
        Img_MsgBG = Find<wh::Image>(uiRoot, "MsgBG");
        Txt_TextMsg = Find<wh::Text>(uiRoot, "MsgBG/TextMsg");
        Gobj_LevelTitle = FindObject(uiRoot, "Top/LevelTitle");
        Txt_TextTitle = Find<wh::Text>(uiRoot, "Top/LevelTitle/TextTitle");
        Txt_TextTime = Find<wh::Text>(uiRoot, "Top/TextTime");
        Gobj_Target = FindObject(uiRoot, "Top/Target");
        Gobj_TargetItem = FindObject(uiRoot, "Top/Target/TargetItem");
        Btn_BtnPause = Find<wh::Button>(uiRoot, "Top/BtnPause");
        Gobj_FogTip = FindObject(uiRoot, "FogTip");
        Img_warning = Find<wh::Image>(uiRoot, "FogTip/warning");
        Txt_TextWarning = Find<wh::Text>(uiRoot, "FogTip/warning/TextWarning");
        Gobj_Pause = FindObject(uiRoot, "Pause");
        Btn_BtnRestart = Find<wh::Button>(uiRoot, "Pause/Panel/BtnRestart");
        Btn_BtnQuit = Find<wh::Button>(uiRoot, "Pause/Panel/BtnQuit");
        Btn_BtnContinue = Find<wh::Button>(uiRoot, "Pause/Panel/BtnContinue");
        Gobj_Demo_zhuanchang = FindObject(uiRoot, "Demo_zhuanchang");
        Gobj_GroupStateItem = FindObject(uiRoot, "GroupState/GroupStateItem");
    }
};

class GameUI : public GameUIBase, public MatchClock {
public:
    static constexpr const char* NAME = "GameUI";
    static constexpr float MsgTime = 5.0f;          ///< seconds of game time a message stays
    static constexpr float MsgBGMinWidth = 290;     ///< the message background's least width
    static constexpr float MsgBGHeight = 52;
    static constexpr float MsgPadding = 20;         ///< added to the message's width
    static constexpr float WarningPadding = 116;    ///< added to the zone warning's width
    static constexpr int ReplayVit = 5;             ///< stamina of an arena restart
    static constexpr const char* Guide2_3 = "Guide2_3";
    static constexpr const char* Guide2_4 = "Guide2_4";
    static constexpr float Guide2HPShare = 0.75f;   ///< the chief's HP share below which guide 2 points at RecoverHP

    // Class-wide, as the battle reads them.
    static inline int MaxTime = 120; ///< seconds, the match length
    static inline int CurTime = 0;   ///< seconds left
    static inline std::vector<ChapterTarget> curAllTarget;
    static inline wh::Ref<wh::Animator> Anim_Door;
    static int UseTime_() { return MaxTime - CurTime > 0 ? MaxTime - CurTime : 0; }
    static bool isTimeOut_() { return CurTime == 0; }
    /// "{0:D2}:{1:D2}" of whole minutes and seconds (150 -> "02:30").
    static std::string ClockText(int seconds);

    GameUI() = default;
    ~GameUI() override;

    // ---- MatchClock (the arena match talks to the screen through it)
    void Begin(float seconds, std::function<bool()> counting, std::function<void()> timeOut) override;
    void End() override;
    float UseTime() const override { return float(UseTime_()); }
    bool isTimeOut() const override { return Begun_ && isTimeOut_(); }

    /// One tick of the clock (run once a second by a one-shot timer it re-arms).
    void CountDownTime();
    /// Guide 2: points the tutorial at a skill button that became usable; true when it did.
    bool CheckGroupSkill();
    void ShowMsg(bool force);
    void UpdateTargetKillOne(const std::string& name);
    void UpdateTargetKillAll();
    void UpdateRunAwayTip();
    void OnClick_Pause();
    void OnClick_Continue();
    void OnClick_Restart();
    void OnClick_Quit();

    // Read by tests and the tutorial.
    const std::deque<std::string>& MsgList() const { return MsgList_; }
    const std::vector<wh::Ref<GameGroupSkillItem>>& AllGroupSkill() const { return AllGroupSkill_; }
    GameGroupSkillItem* SpeedGroupSkill() const { return SpeedGroupSkill_.Get(); }
    GameGroupSkillItem* GroupSkill_Guide3() const { return GroupSkill_Guide3_.Get(); }
    GameGroupSkillItem* GroupSkill_Guide2() const { return GroupSkill_Guide2_.Get(); }
    GameHeroSkillItem* HeroSkill() const { return HeroSkill_.Get(); }
    const std::vector<wh::Ref<TargetItem>>& AllTargetItem() const { return AllTargetItem_; }
    bool ClockRunning() const { return ClockArmed_; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

private:
    void InitTarget();
    void UpdateGroupSkill();
    void UpdateHeroSkill();
    void StopClock();
    void ArmClock();
    void SetClockText(int seconds);
    void ClearMsgLine();
    void StopMsg();
    wh::Routine UpdateMsg();
    void MarkFirstRow(std::int32_t type, const std::string& name);
    void TargetsDone();

    std::deque<std::string> MsgList_;
    wh::RoutineHandle MsgRoutine_;
    std::vector<wh::Ref<GameGroupSkillItem>> AllGroupSkill_;
    wh::Ref<GameGroupSkillItem> SpeedGroupSkill_, GroupSkill_Guide3_, GroupSkill_Guide2_;
    wh::Ref<GameHeroSkillItem> HeroSkill_;
    std::vector<wh::Ref<TargetItem>> AllTargetItem_;
    std::function<bool()> Counting_;
    std::function<void()> TimeOut_;
    bool Begun_ = false;
    bool ClockArmed_ = false;
    bool InstalledOnArena_ = false;
};

} // namespace game
