/*
 * Drives the battle screen: the match clock, the message line, a chapter level's targets, the
 * skill buttons and the pause menu. OnShow resets these parts, fills them from the local army and
 * level, and starts the clock, whose tick CountDownTime re-arms itself until time runs out or the
 * match is decided. Begin and End let the match supply its own length, counting test and time-out
 * action. Battle events arrive through NotificationHandle, which feeds the message queue and
 * strikes off targets; the last target struck reports the win. OnClose undoes what OnShow attached
 * to the army, the arena and the scheduler.
 */
#include "game/ui/battle/GameUI.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/formats/TextFormat.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupControl.h"
#include "game/battle/GroupStatePost.h"
#include "game/battle/PVPLevel.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Main.h"
#include "game/framework/MessageID.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/battle/BattleScreenCommon.h"
#include "game/ui/battle/GameSkillItems.h"
#include "game/ui/battle/TargetItem.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"

namespace game {

using battleui::SetActive;

namespace {

constexpr const char* HPUIName = "HPUI";

// Null without a registry or without a local player, so callers test the result each time instead
// of keeping it.
PlayerGroup* LocalArmy() {
    GroupControl* registry = GroupControl::Instance();
    return registry ? registry->GetLocalPlayer() : nullptr;
}

// Sets both dimensions, so a caller that wants to keep the height has to pass the current one.
void SetWidth(wh::SceneObject* object, float width, float height) {
    if (!object) return;
    if (wh::RectTransform* rect = object->GetComponent<wh::RectTransform>()) rect->SetSizeDelta({width, height});
}

/// The arena's quit event: the match is given up (restart or quit).
void ReportArenaQuit() {
    // Reads the arena's own group data and the used time, so it has to run before the match is
    // replayed or left.
    GameAnalyticManager* analytics = GameAnalyticManager::Instance();
    if (!analytics) return;
    const PVPLevel& arena = PVPLevel::Instance();
    const wh::GroupData* army = arena.SelfGroupData.get();
    GroupSkillLevels skills;
    if (army && army->GroupSkill)
        for (const auto& [id, level] : *army->GroupSkill) skills.emplace_back(id, std::uint32_t(level));
    const PlayerData* player = PlayerData::Existing();
    // Missing data is still reported, with rank 1, chief level id 0 or an empty skill list in its
    // place.
    analytics->PVPFail(player ? player->RankLevel() : 1, army && army->ChiefData ? army->ChiefData->NPCLevelID : 0,
                       skills, float(GameUI::UseTime_()));
}

/// Pays `vit` stamina for a replay; false, with the not-enough tip and the refill offer, when short.
bool PayReplay(std::int32_t vit) {
    // Only compares the balance; OnClick_Restart subtracts the stamina after the replay call. With
    // a cost of 5, a balance of 4 is refused and 5 passes. Without player data the replay is
    // refused with no tip.
    PlayerData* player = PlayerData::Existing();
    if (!player) return false;
    if (player->VitNum() < vit) {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Vit);
        CommonFunction::ShowReplenishUI(wh::PropType::Vit);
        return false;
    }
    return true;
}

} // namespace

GameUI::~GameUI() {
    // The timer and the arena both point at this object, so they must let go of it before it is
    // destroyed. The HasInstance tests keep the destructor from calling on a singleton that does
    // not exist.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(OnScheduler(this, &GameUI::CountDownTime));
    if (InstalledOnArena_ && PVPLevel::HasInstance()) PVPLevel::Instance().SetMatchClock(nullptr);
}

std::string GameUI::ClockText(int seconds) {
    // Minutes do not roll over into hours: 125 gives "02:05" and 3600 gives "60:00".
    return wh::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

// ---- show and close ---------------------------------------------------------------------

void GameUI::OnInitialize(wh::Transform& uiRoot) {
    // The base fills the widget references that everything below uses, so it has to run first.
    GameUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnPause, wh::Delegate(this, &GameUI::OnClick_Pause));
    BindingBtnEvent(Btn_BtnRestart, wh::Delegate(this, &GameUI::OnClick_Restart));
    BindingBtnEvent(Btn_BtnContinue, wh::Delegate(this, &GameUI::OnClick_Continue));
    BindingBtnEvent(Btn_BtnQuit, wh::Delegate(this, &GameUI::OnClick_Quit));
    if (wh::SceneObject* speed = Gobj_GroupSkillSpeed.Get())
        SpeedGroupSkill_ = wh::Ref<GameGroupSkillItem>(speed->GetComponent<GameGroupSkillItem>());
    if (wh::SceneObject* hero = Gobj_HeroSkillItem.Get())
        HeroSkill_ = wh::Ref<GameHeroSkillItem>(hero->GetComponent<GameHeroSkillItem>());
    // These objects are templates: the skill buttons and target rows are cloned from them and
    // switched on one by one, and the state item is handed to the group labels in OnShow.
    SetActive(Gobj_GroupSkillItem, false);
    SetActive(Gobj_TargetItem, false);
    SetActive(Gobj_GroupStateItem, false);
    if (wh::SceneObject* door = Gobj_Demo_zhuanchang.Get()) {
        door->SetActive(false);
        Anim_Door = wh::Ref<wh::Animator>(door->GetComponent<wh::Animator>());
    }
    if (wh::Text* warning = Txt_TextWarning.Get())
        if (wh::Image* image = Img_warning.Get()) {
            // Fits the warning's background to its text plus padding, keeping the height from the
            // layout, or MsgBGHeight when the image has no rectangle.
            const wh::RectTransform* rect = image->GetObject().GetComponent<wh::RectTransform>();
            SetWidth(&image->GetObject(), warning->PreferredWidth() + WarningPadding,
                     rect ? rect->SizeDelta().y : MsgBGHeight);
        }
}

void GameUI::OnShow(const wh::Args& paras) {
    // A message routine left from the previous battle is stopped before its queue is emptied, so
    // no old line shows up in the new one.
    StopMsg();
    MsgList_.clear();
    ClearMsgLine();
    SetActive(Gobj_Pause, false);
    if (!paras.Empty()) {
        // The length comes as a number whose text is a whole number.
        if (auto seconds = paras.TryGet<double>(0)) MaxTime = int(*seconds);
        else if (auto text = paras.TryGet<std::string>(0)) MaxTime = std::atoi(text->c_str());
    }
    SetActive(Gobj_FogTip, false);
    SetWidth(Gobj_MsgBG.Get(), MsgBGMinWidth, MsgBGHeight);
    if (wh::Text* tip = Txt_TextGroupSkillTip.Get()) {
        wh::Tweens::Kill(tip);
        // Starts fully transparent; the kill above stops a running fade from changing the alpha
        // again.
        tip->Color = glm::vec4(1, 1, 1, 0);
    }
    const EGameType type = battleui::GameType();
    ChapterLevelLink* level = ChapterLevelLink::Current();
    // The title and the target list need both the level type and a current level; otherwise both
    // are hidden.
    if (type == EGameType::Level && level) {
        SetActive(Gobj_LevelTitle, true);
        if (wh::Text* title = Txt_TextTitle.Get()) title->SetText(level->LevelName());
        InitTarget();
        SetActive(Gobj_Target, true);
    } else {
        SetActive(Gobj_LevelTitle, false);
        SetActive(Gobj_Target, false);
    }
    if (UIManager_GetUIClass::IsRegistered(HPUIName)) UIManager::Instance().ShowGameUI(HPUIName);
    if (GroupStatePost* labels = GroupStatePost::Instance()) {
        // The template is handed over before Init. When this screen has none, the labels keep the
        // one they already had.
        if (Gobj_GroupStateItem.Get()) labels->Template = Gobj_GroupStateItem;
        labels->Init(UIManager::Instance().UICamera(), wh::Camera::Main());
    }
    UpdateGroupSkill();
    UpdateHeroSkill();
    // Must be set before CountDownTime below, which shows this value and counts down from it.
    CurTime = MaxTime;
    if (GuideManager::curGuideID() == 2) GuideManager::Instance().OpenGuide(2);
    // The arena counts by this screen's clock while it is shown.
    if (type == EGameType::PVP) {
        PVPLevel::Instance().SetMatchClock(this);
        // Remembers that the clock was handed over, so OnClose and the destructor withdraw it only
        // if this screen installed it.
        InstalledOnArena_ = true;
    }
    StopClock();
    // Called directly rather than through the timer, so the full time is visible at once instead
    // of a second later.
    CountDownTime();
    // The callback captures this screen, so OnClose must clear it while the army can still call
    // it.
    if (PlayerGroup* army = LocalArmy()) army->UpdateRunAwayFog = [this] { UpdateRunAwayTip(); };
    SetActive(Btn_BtnPause, !GuideManager::Instance().InGuide);
}

void GameUI::OnClose() {
    if (UIManager_GetUIClass::IsRegistered(HPUIName)) UIManager::Instance().CloseGameUI(HPUIName);
    if (GroupStatePost* labels = GroupStatePost::Existing()) labels->Destroy();
    StopMsg();
    MsgList_.clear();
    StopClock();
    if (PlayerGroup* army = LocalArmy()) army->UpdateRunAwayFog = nullptr;
    if (InstalledOnArena_) {
        // Cleared here so that the destructor does not withdraw the clock a second time, when
        // another screen may have installed its own.
        InstalledOnArena_ = false;
        PVPLevel::Instance().SetMatchClock(nullptr);
    }
    Begun_ = false;
    Counting_ = nullptr;
    TimeOut_ = nullptr;
}

std::optional<std::vector<std::uint32_t>> GameUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_TIPS_GAMEMSG, MessageID::UI_LEVEL_TARGET_KILLONE,
                                      MessageID::UI_LEVEL_TARGET_KILLALL, MessageID::UI_GAME_HERODIE,
                                      MessageID::GUIDE_GUIDESKILL_SPEED};
}

void GameUI::NotificationHandle(std::uint32_t msgID, const wh::Args& content) {
    switch (msgID) {
    case MessageID::UI_TIPS_GAMEMSG: {
        if (content.Empty()) return;
        const std::string text = content.GetOr<std::string>(0, "");
        // The mere presence of a second argument makes a message urgent; its value is not read. An
        // urgent message goes to the front of the queue and cuts off the one on show.
        const bool front = content.Size() > 1;
        if (front) MsgList_.push_front(text);
        else MsgList_.push_back(text);
        ShowMsg(front);
        break;
    }
    case MessageID::UI_LEVEL_TARGET_KILLONE:
        if (!content.Empty()) UpdateTargetKillOne(content.GetOr<std::string>(0, ""));
        break;
    case MessageID::UI_LEVEL_TARGET_KILLALL: UpdateTargetKillAll(); break;
    case MessageID::UI_GAME_HERODIE: {
        PlayerGroup* army = LocalArmy();
        PlayerUnit* chief = army ? army->Chief() : nullptr;
        // The message does not say whose hero died, so the local chief is checked; the button
        // shows the dead text only when that chief is gone or dead.
        if ((!chief || chief->IsDead()) && HeroSkill_.Get()) HeroSkill_.Get()->SetHeroDie();
        break;
    }
    case MessageID::GUIDE_GUIDESKILL_SPEED:
        // Undoes the zero scale that UpdateGroupSkill gives the speed button in the first battle.
        if (GameGroupSkillItem* speed = SpeedGroupSkill_.Get()) speed->GetTransform().SetLocalScale({1, 1, 1});
        break;
    default: break;
    }
}

// ---- the clock ------------------------------------------------------------------------------

void GameUI::Begin(float seconds, std::function<bool()> counting, std::function<void()> timeOut) {
    // The callbacks are stored before the clock may restart below, because a length of 0 reaches
    // the time-out within this very call.
    Counting_ = std::move(counting);
    TimeOut_ = std::move(timeOut);
    Begun_ = true;
    // Cuts off the fraction and never goes below 0: 90.7 gives 90 and -5 gives 0.
    const int length = std::max(0, int(seconds));
    // With an equal length the clock started by OnShow simply runs on, and seconds already counted
    // are not given back.
    if (length != MaxTime) {
        // The match asks for another length than the screen was shown with.
        MaxTime = length;
        CurTime = length;
        StopClock();
        CountDownTime();
    }
}

void GameUI::End() {
    // The displayed time stays as it was. Dropping the callbacks releases whatever the match
    // captured in them.
    StopClock();
    Counting_ = nullptr;
    TimeOut_ = nullptr;
}

void GameUI::SetClockText(int seconds) {
    if (wh::Text* text = Txt_TextTime.Get()) text->SetText(ClockText(seconds));
}

void GameUI::StopClock() {
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(OnScheduler(this, &GameUI::CountDownTime));
    ClockArmed_ = false;
}

void GameUI::ArmClock() {
    // Removing any pending timer first keeps at most one tick outstanding; two would count two
    // seconds down per second.
    StopClock();
    Scheduler::Instance().AddTimer(1.0f, false, OnScheduler(this, &GameUI::CountDownTime));
    ClockArmed_ = true;
}

void GameUI::CountDownTime() {
    // The tick that called this is used up. Paths that return without ArmClock stop the clock, and
    // the others schedule the next second.
    ClockArmed_ = false;
    GuideManager& guides = GuideManager::Instance();
    if (guides.InGuide && GuideManager::curGuideID() == 0) {
        // The first battle has no clock.
        if (wh::Text* text = Txt_TextTime.Get()) text->SetText("");
        return;
    }
    // With MaxTime 3, the ticks show 3, 2 and 1, and the fourth finds 0, shows "00:00" and ends
    // the match without arming again. The time-out therefore comes three seconds after the first
    // display.
    if (CurTime <= 0) {
        SetClockText(CurTime);
        // A copy is called because the action may end the match through End or OnClose, which
        // clear TimeOut_ and would destroy the function while it runs.
        std::function<void()> timeOut = TimeOut_;
        // The match's own action comes first; the registry decides the outcome only when none was
        // given.
        if (timeOut) timeOut();
        else if (GroupControl* registry = GroupControl::Instance()) registry->TimeOutCheckGameOver();
        return;
    }
    const EGameType type = battleui::GameType();
    bool paused = false;
    if (type == EGameType::PVP || type == EGameType::Level) {
        const EGamePlayState state = battleui::PlayState();
        if (state == EGamePlayState::OnWin || state == EGamePlayState::OnLose) return; // frozen
        paused = battleui::MatchPaused();
        // The match can hold the clock without a pause, by answering false. The timer keeps
        // running, so counting resumes on the first tick that gets true.
        if (!paused && Counting_ && !Counting_()) paused = true;
    }
    // When the tutorial moves on to a skill step, this tick neither counts nor redraws, so the
    // player loses no second to it.
    if (guides.InGuide && CheckGroupSkill()) {
        ArmClock();
        return;
    }
    if (!paused) {
        SetClockText(CurTime);
        --CurTime;
    } else if (GuideManager::curGuideID() == 2 && GuideUI::curidx <= 2) {
        SetClockText(CurTime);
    }
    ArmClock();
}

bool GameUI::CheckGroupSkill() {
    // Applies to guide 2 alone. True means that the guide has just been advanced, which
    // CountDownTime uses to skip its count.
    if (!GuideManager::Instance().InGuide || GuideManager::curGuideID() != 2) return false;
    GameGroupSkillItem* candidate = nullptr;
    const char* name = nullptr;
    if (GuideUI::curidx == 2) {
        // Step 2 waits for the army's Thunder skill, the button that UpdateGroupSkill noted.
        candidate = GroupSkill_Guide3_.Get();
        name = Guide2_3;
    } else if (GuideUI::curidx == 3) {
        if (CommonFunction::GameOver()) return false;
        PlayerGroup* army = LocalArmy();
        PlayerUnit* chief = army ? army->Chief() : nullptr;
        if (!chief || !chief->BattleData) return false;
        const int maxHP = chief->BattleData->MaxHP();
        // Step 3 teaches healing, so it waits until the chief's health share is down to
        // Guide2HPShare or lower. The test for a positive maximum comes first to avoid dividing by
        // zero.
        if (maxHP <= 0 || float(chief->BattleData->NowHP) / float(maxHP) > Guide2HPShare) return false;
        candidate = GroupSkill_Guide2_.Get();
        name = Guide2_4;
    }
    // Reached at other steps too, and when the army lacks the wanted skill; the guide then stays
    // where it is.
    if (!candidate) return false;
    GroupControl* registry = GroupControl::Instance();
    // The guide advances only when the skill can be cast at this moment, so the player is not sent
    // to a button that would refuse.
    if (!registry || !registry->CanUseGroupSkill(registry->LocalPlayerLayer, candidate->curData)) return false;
    // The highlight rectangle gets its step name before the guide advances, so the name is already
    // in place when the next step begins.
    if (wh::Transform* rect = candidate->RTGuidePos.Get()) rect->GetObject().SetName(name);
    GuideManager::Instance().NextGuideIdx(2);
    return true;
}

// ---- messages --------------------------------------------------------------------------------

void GameUI::ClearMsgLine() {
    if (wh::Text* text = Txt_TextMsg.Get()) text->SetText("");
    if (wh::Image* bg = Img_MsgBG.Get()) bg->SetEnabled(false);
}

void GameUI::StopMsg() {
    if (!MsgRoutine_) return;
    // The routine was started on Main, so it has to be stopped there too. Clearing the handle lets
    // ShowMsg start a new one.
    if (Main* main = Main::Existing()) main->StopRoutine(MsgRoutine_);
    MsgRoutine_ = {};
}

void GameUI::ShowMsg(bool force) {
    // An urgent message restarts the routine and so appears at once. The line it interrupts was
    // already taken from the queue and does not return. Without force, a running routine picks up
    // the new text by itself.
    if (force) StopMsg();
    else if (MsgRoutine_) return;
    Main* main = Main::Existing();
    if (!main) {
        wh::Log::Error("GameUI: no Main to run the message line on");
        return;
    }
    MsgRoutine_ = main->StartRoutine(UpdateMsg());
}

wh::Routine GameUI::UpdateMsg() {
    while (!MsgList_.empty()) {
        // Copied, because pop_front destroys the queue's own string while the text is still
        // needed.
        const std::string text = MsgList_.front();
        MsgList_.pop_front();
        if (wh::Image* bg = Img_MsgBG.Get()) bg->SetEnabled(true);
        float width = MsgBGMinWidth;
        if (wh::Text* line = Txt_TextMsg.Get()) {
            line->SetText(text);
            // The background grows with long texts but never gets narrower than MsgBGMinWidth.
            width = std::max(MsgBGMinWidth, line->PreferredWidth() + MsgPadding);
        }
        SetWidth(Gobj_MsgBG.Get(), width, MsgBGHeight);
        // Messages queued during this wait are seen by the loop condition afterwards, so they
        // follow without a gap.
        co_await wh::WaitForSeconds(MsgTime);
    }
    ClearMsgLine();
    // The handle marks the line as busy; if it stayed set, ShowMsg would return early for later
    // ordinary messages.
    MsgRoutine_ = {};
}

// ---- targets ----------------------------------------------------------------------------------

void GameUI::InitTarget() {
    // Holds the targets still open, while AllTargetItem_ keeps the rows from earlier shows for
    // reuse.
    curAllTarget.clear();
    const ChapterLevelLink* level = ChapterLevelLink::Current();
    const std::vector<ChapterTarget> targets = level ? level->LevelTarget() : std::vector<ChapterTarget>{};
    std::size_t i = 0;
    for (const ChapterTarget& target : targets) {
        // Clones a row only when the pool is too short. With two rows kept and three targets, one
        // new row is made next to the template.
        while (AllTargetItem_.size() <= i) {
            wh::SceneObject* tpl = Gobj_TargetItem.Get();
            wh::SceneObject* made = tpl ? CommonFunction::InstantiateGameObject(tpl, tpl->GetTransform().Parent()) : nullptr;
            TargetItem* row = made ? made->GetComponent<TargetItem>() : nullptr;
            if (!row) return;
            AllTargetItem_.emplace_back(row);
        }
        if (TargetItem* row = AllTargetItem_[i].Get()) {
            row->GetObject().SetActive(true);
            row->SetValue(target);
        }
        curAllTarget.push_back(target);
        ++i;
    }
    // Surplus rows are hidden rather than destroyed; after a level with three targets, one with
    // two hides the third row.
    for (; i < AllTargetItem_.size(); ++i)
        if (TargetItem* row = AllTargetItem_[i].Get()) row->GetObject().SetActive(false);
}

void GameUI::MarkFirstRow(std::int32_t type, const std::string& name) {
    // The first unfinished row of that target: two targets on armies of the
    // same name are marked one after the other.
    for (const wh::Ref<TargetItem>& ref : AllTargetItem_) {
        TargetItem* row = ref.Get();
        // Hidden rows are leftovers from a level with more targets and still carry its data, so
        // they must not match.
        if (!row || !row->GetObject().ActiveSelf() || row->Finished) continue;
        if (row->targetInfo.TargetType != type) continue;
        // Only a KillOne target is tied to an army name; for KillAll the name is ignored.
        if (type == ChapterTarget::KillOne && row->targetInfo.GroupName != name) continue;
        row->FinishedTarget();
        return;
    }
}

void GameUI::TargetsDone() {
    // Runs only after a target has been struck off, so a level that lists no targets is not won
    // through this path.
    if (!curAllTarget.empty()) return;
    if (ChapterLevelLink* level = ChapterLevelLink::Current()) level->OnGameOver(true, 1);
}

void GameUI::UpdateTargetKillOne(const std::string& name) {
    auto it = std::find_if(curAllTarget.begin(), curAllTarget.end(), [&](const ChapterTarget& t) {
        return t.TargetType == ChapterTarget::KillOne && t.GroupName == name;
    });
    // An army that is not a target, or whose target is already done, changes nothing and cannot
    // report the win again.
    if (it == curAllTarget.end()) return;
    // Removes a single entry, so two targets with the same army name need two messages. The list
    // is shortened before TargetsDone tests whether it is empty.
    curAllTarget.erase(it);
    MarkFirstRow(ChapterTarget::KillOne, name);
    TargetsDone();
}

void GameUI::UpdateTargetKillAll() {
    auto it = std::find_if(curAllTarget.begin(), curAllTarget.end(),
                           [](const ChapterTarget& t) { return t.TargetType == ChapterTarget::KillAll; });
    if (it == curAllTarget.end()) return;
    curAllTarget.erase(it);
    MarkFirstRow(ChapterTarget::KillAll, "");
    TargetsDone();
}

void GameUI::UpdateRunAwayTip() {
    // Without an army the tip keeps its current state.
    if (PlayerGroup* army = LocalArmy()) SetActive(Gobj_FogTip, army->needRunAwayFog());
}

// ---- skill buttons ---------------------------------------------------------------------------------

void GameUI::UpdateGroupSkill() {
    // Buttons are reused for other skills, so old tutorial references are dropped before the new
    // assignment is known.
    GroupSkill_Guide3_ = nullptr;
    GroupSkill_Guide2_ = nullptr;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    PlayerGroup* army = LocalArmy();
    const wh::GroupData* data = army && army->mGroupData ? army->mGroupData.get() : nullptr;
    // In the arena the player's own group data stands in while the local army or its data does not
    // exist yet.
    if (!data && battleui::GameType() == EGameType::PVP) data = PVPLevel::Instance().SelfGroupData.get();
    std::size_t i = 0;
    if (data && data->GroupSkill)
        for (const auto& [id, level] : *data->GroupSkill) {
            const wh::GroupSkillData* row = tables.GroupSkillData ? tables.GroupSkillData->GetData(id) : nullptr;
            // Passive and unknown skills are skipped before i advances, so the buttons in use stay
            // next to each other.
            if (!row || row->mType != wh::ESkillType::Active) continue;
            while (AllGroupSkill_.size() <= i) {
                wh::SceneObject* tpl = Gobj_GroupSkillItem.Get();
                wh::Transform* parent = Gobj_AllSkill.Get() ? &Gobj_AllSkill.Get()->GetTransform() : nullptr;
                wh::SceneObject* made = tpl ? CommonFunction::InstantiateGameObject(tpl, parent) : nullptr;
                GameGroupSkillItem* button = made ? made->GetComponent<GameGroupSkillItem>() : nullptr;
                if (!button) break;
                AllGroupSkill_.emplace_back(button);
            }
            // The break above leaves only the cloning loop; this one ends the whole pass when no
            // button could be made for the slot.
            if (AllGroupSkill_.size() <= i) break;
            GameGroupSkillItem* button = AllGroupSkill_[i].Get();
            ++i;
            if (!button) continue;
            button->GetObject().SetActive(true);
            button->SetValue(id, level);
            // Notes the buttons that CheckGroupSkill waits for in steps 2 and 3 of guide 2.
            if (button->curData && button->curData->SkillType == wh::GroupSkillType::Thunder)
                GroupSkill_Guide3_ = wh::Ref<GameGroupSkillItem>(button);
            if (button->curData && button->curData->SkillType == wh::GroupSkillType::RecoverHP)
                GroupSkill_Guide2_ = wh::Ref<GameGroupSkillItem>(button);
        }
    for (; i < AllGroupSkill_.size(); ++i)
        if (GameGroupSkillItem* button = AllGroupSkill_[i].Get()) button->GetObject().SetActive(false);
    if (GameGroupSkillItem* speed = SpeedGroupSkill_.Get()) {
        // This button is not part of the army's list: it is always set up with skill id 1 at level
        // 21.
        speed->SetValue(1, 21);
        // Hidden in the first battle until its tutorial step shows it.
        const bool hidden = GuideManager::curGuideID() == 0;
        // Hidden by scale, so the object itself stays active and the tutorial message only has to
        // restore the scale.
        speed->GetTransform().SetLocalScale(hidden ? glm::vec3(0) : glm::vec3(1));
    }
}

void GameUI::UpdateHeroSkill() {
    GameHeroSkillItem* button = HeroSkill_.Get();
    if (!button) return;
    PlayerGroup* army = LocalArmy();
    const wh::GroupData* data = army && army->mGroupData ? army->mGroupData.get() : nullptr;
    if (!data && battleui::GameType() == EGameType::PVP) data = PVPLevel::Instance().SelfGroupData.get();
    const wh::GroupNPCData* chief = data ? data->ChiefData.get() : nullptr;
    const wh::NPCData* npc = chief ? CommonFunction::GetNPCData(chief->NPCID) : nullptr;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    if (npc && tables.SkillData)
        for (std::uint32_t id : npc->Skills) {
            const wh::SkillData* skill = tables.SkillData->GetData(id);
            if (!skill || skill->SkillType != wh::ESkillType::Active) continue;
            // The first active skill in the chief's list takes the only hero button, and later
            // ones are not looked at. SetValue can still hide the button when the chief's level is
            // too low.
            button->SetValue(id, chief->NPCLevel);
            return;
        }
    // Reached when there is no chief, no matching table data or no active skill.
    button->GetObject().SetActive(false);
}

// ---- the pause menu --------------------------------------------------------------------------------

void GameUI::OnClick_Pause() {
    if (GuideManager::Instance().InGuide) return;
    const EGameType type = battleui::GameType();
    if (type == EGameType::PVP || type == EGameType::Level) {
        LevelInterface* match = battleui::Match();
        // A match not yet begun or already decided cannot be paused, and one that is already
        // paused is not paused twice.
        if (!match || match->PlayState() != EGamePlayState::OnPlay) return;
        if (battleui::MatchPaused()) return;
        match->OnPause();
    }
    SetActive(Gobj_Pause, true);
    // Stops scaled time in each kind of battle, including those without a match object to pause.
    // Continue, Restart and Quit each set it back to 1.
    wh::Time::SetTimeScale(0);
}

void GameUI::OnClick_Continue() {
    wh::Time::SetTimeScale(1);
    SetActive(Gobj_Pause, false);
    LevelInterface* match = battleui::Match();
    // Resumes only a match that is still in play and paused; one decided in the meantime is left
    // alone.
    if (match && match->PlayState() == EGamePlayState::OnPlay && battleui::MatchPaused()) match->OnResume();
}

void GameUI::OnClick_Restart() {
    wh::Time::SetTimeScale(1);
    const EGameType type = battleui::GameType();
    if (type == EGameType::PVP) {
        // The balance is tested before anything changes, so a refused restart reports nothing and
        // keeps the running match.
        if (!PayReplay(ReplayVit)) return;
        // Reported before the replay, while the arena still holds the match being given up.
        ReportArenaQuit();
        PVPLevel::Instance().OnReplay();
        if (PlayerData* player = PlayerData::Existing()) player->UpdateVitNum(-ReplayVit, false);
    } else if (type == EGameType::Level) {
        ChapterLevelLink* level = ChapterLevelLink::Current();
        if (!level) return;
        // Read once before the replay, so the amount tested and the amount subtracted are the
        // same.
        const std::int32_t vit = level->UseVit();
        if (!PayReplay(vit)) return;
        level->OnReplay();
        if (PlayerData* player = PlayerData::Existing()) player->UpdateVitNum(-vit, false);
    }
    // Battles of other types reach this directly: the screen closes with no stamina cost and no
    // replay call.
    UIManager::Instance().CloseGameUI(NAME);
}

void GameUI::OnClick_Quit() {
    wh::Time::SetTimeScale(1);
    // Only the arena reports a quit, and it does so before the state change leaves the match.
    if (battleui::GameType() == EGameType::PVP) ReportArenaQuit();
    if (Main* main = Main::Existing()) main->ChangeState("MenuState");
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
