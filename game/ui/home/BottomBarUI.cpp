/*
 * Turns the five bottom tabs into open and closed pages and keeps their locks, red points and
 * guides current. A request to change tab is a page name in needopen: UpdateToggle converts it
 * into a selected toggle, empties it and lets UpdateToggleState run the five tab handlers. A
 * toggle changed directly reaches the same handlers through OnValueChanged. OnShow refreshes the
 * whole bar, while later messages refresh single parts through NotificationHandle.
 */
#include "game/ui/home/BottomBarUI.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/framework/MessageID.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/BottomBarItem.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"
#include "game/ui/home/LockItem.h"

namespace game {

namespace {

constexpr const char* RankLevelUpUI = "RankLevelUPUI";
constexpr const char* CommonBtnUIName = "CommonBtnUI";

UIManager& Screens() {
    return UIManager::Instance();
}

bool Showing(const char* name) {
    return Screens().IsTheUIShowing(name);
}

/// Shows a page or pop-up the shell opens; one not built yet is named in the log.
void Open(const std::string& name, const wh::Args& args = {}) {
    if (!UIManager_GetUIClass::IsRegistered(name)) {
        wh::Log::Warning("BottomBarUI: \"" + name + "\" is not built yet; not shown");
        return;
    }
    Screens().ShowGameUI(name, args);
}

/// Shows the page of a tab. The pages are full-screen on the bar's own layer,
/// so the bar is raised above the page it opened: its tabs stay in reach.
void OpenPage(const char* name) {
    Open(name);
    if (wh::SceneObject* bar = Screens().GetView(BottomBarUI::NAME)) bar->GetTransform().SetAsLastSibling();
}

/// The function each of guides 4 to 8 teaches; its unlock keeps the sign-in page back.
const char* GuideFunction(int guide) {
    switch (guide) {
    case 4:
        return "UNLOCK_FUNC_SOLDIER";
    case 5:
        return "UNLOCK_FUNC_TREASUREBOX";
    case 6:
        return "UNLOCK_FUNC_REVENUE";
    case 7:
        return "UNLOCK_FUNC_QUICK";
    case 8:
        return "UNLOCK_FUNC_STORE";
    default:
        // Null tells UpdateUnlockFuncGuide that the guide teaches no function, so it keeps its
        // earlier decision about the sign-in page.
        return nullptr;
    }
}

void SetShown(const wh::Ref<wh::SceneObject>& o, bool on) {
    if (wh::SceneObject* object = o.Get()) object->SetActive(on);
}

} // namespace

// These values are static and outlive any one bar, so a fresh start has to put them back
// explicitly.
void BottomBarUI::ResetStatics() {
    needopen.clear();
    NeedOpenGotoMarket = false;
    CanOpenSign = true;
}

void BottomBarUI::SwitchTo(const std::string& uiname) {
    // The request is recorded before looking for a bar. With a bar present it is applied at once;
    // otherwise it waits for the next OnShow.
    SetNeedOpen(uiname);
    if (!UIManager::HasInstance()) return;
    if (auto* bar = Screens().GetGameUIBase<BottomBarUI>(NAME)) bar->UpdateToggle();
}

BottomBarUI::~BottomBarUI() {
    Subscribe(false);
    // Both timers call into this object, so a pending one must not outlive it. The check lets the
    // bar be destroyed when no scheduler exists.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &BottomBarUI::OpenGuideLater));
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &BottomBarUI::OpenSoldierGuideLater));
    }
}

void BottomBarUI::Subscribe(bool on) {
    if (on == Subscribed_) return;
    PlayerData* player = PlayerData::Existing();
    // Subscribing without a player leaves Subscribed_ false, so a later OnShow can try again.
    if (on && !player) return;
    Subscribed_ = on;
    const auto handler = wh::Delegate(this, &BottomBarUI::OnNeedTipRankUp);
    // Reached without a player only when unsubscribing: there is no event left to leave, and the
    // flag has already been cleared.
    if (!player) return;
    if (on)
        player->eventNeedTipRankUp += handler;
    else
        player->eventNeedTipRankUp -= handler;
}

void BottomBarUI::OnInitialize(wh::Transform& uiRoot) {
    BottomBarUIBase::OnInitialize(uiRoot);
    // Skips a toggle the layout lacks, so the remaining tabs still work.
    const auto bind = [](const wh::Ref<wh::Toggle>& toggle, void (BottomBarUI::*handler)(bool), BottomBarUI* self) {
        if (wh::Toggle* t = toggle.Get()) t->OnValueChanged += wh::Delegate(self, handler);
    };
    bind(Tog_TogglePve, &BottomBarUI::TogEvent_Pve, this);
    bind(Tog_ToggleHero, &BottomBarUI::TogEvent_Hero, this);
    bind(Tog_TogglePvp, &BottomBarUI::TogEvent_Pvp, this);
    bind(Tog_ToggleSkill, &BottomBarUI::TogEvent_Skill, this);
    bind(Tog_ToggleSoldier, &BottomBarUI::TogEvent_Soldier, this);
    const auto item = [](const wh::Ref<wh::SceneObject>& o) {
        return wh::Ref<BottomBarItem>(o.Get() ? o.Get()->GetComponent<BottomBarItem>() : nullptr);
    };
    FarMapItem = item(Gobj_Pve);
    HeroItem = item(Gobj_Hero);
    PvpItem = item(Gobj_Pvp);
    SkillItem = item(Gobj_Skill);
    SoldierItem = item(Gobj_Soldier);
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    const auto lock = [&tables](const wh::Ref<wh::SceneObject>& o) {
        LockItem* l = o.Get() ? o.Get()->GetComponent<LockItem>() : nullptr;
        // Each lock names its own unlock row through UnlockKey. With no unlock table the lock is
        // given null.
        if (l) l->SetValue(tables.UnlockData ? tables.UnlockData->GetData(l->UnlockKey) : nullptr);
        return wh::Ref<LockItem>(l);
    };
    LockPVE = lock(Gobj_BtnLockPVE);
    LockHero = lock(Gobj_BtnLockHero);
    LockPVP = lock(Gobj_BtnLockPVP);
    LockGroupSkill = lock(Gobj_BtnLockGroupSkill);
    LockSoldier = lock(Gobj_BtnLockSoldier);
}

// The names are case-sensitive and differ from the page names: "Pve" finds a lock, while "PVE" or
// "FarLevelUI" gives null.
LockItem* BottomBarUI::Lock(const std::string& tab) const {
    if (tab == "Pve") return LockPVE.Get();
    if (tab == "Hero") return LockHero.Get();
    if (tab == "Pvp") return LockPVP.Get();
    if (tab == "Skill") return LockGroupSkill.Get();
    if (tab == "Soldier") return LockSoldier.Get();
    return nullptr;
}

void BottomBarUI::OnShow(const wh::Args& /*paras*/) {
    Subscribe(true);
    // Called directly because a rank-up signalled before the subscription would otherwise go
    // unnoticed.
    OnNeedTipRankUp();
    // A waiting request selects its tab first; otherwise the toggles stay as they are. Both ways
    // end in UpdateToggleState, so the selected page is opened on each show.
    if (needopen.empty())
        UpdateToggleState();
    else
        UpdateToggle();
    PlayerData* player = PlayerData::Existing();
    // A chapter award is waiting. The scenario page opens in place of the award page when
    // CheckScenario finds one to show.
    if (player && player->GetNeedChapterAward() != 0)
        Open(CheckScenario() ? "ScenarioUI" : "ChapterAwardUI");
    // While the rank-up page is showing, neither the market page nor a guide is started over it.
    // NeedOpenGotoMarket stays set and is looked at again on a later show.
    if (!Showing(RankLevelUpUI)) {
        if (NeedOpenGotoMarket) {
            // Cleared before opening, so one request opens the market page once.
            NeedOpenGotoMarket = false;
            Open("GotoMarketUI");
        } else {
            UpdateUnlockFuncGuide();
        }
    }
    // The soldier and PVP locks are absent here because UpdateUnlockFuncGuide refreshes those two.
    for (const auto& lock : {LockGroupSkill, LockHero, LockPVE})
        if (LockItem* l = lock.Get()) l->UpdateState();
    UpdateRedPointSoldier();
    UpdateRedPointGroupSkill();
    UpdateRedPointHero();
    UpdatePveIcon();
}

void BottomBarUI::OnClose() {
    Subscribe(false);
    // Leaving the home hides the menu battle (MenuState); the next PVP page shows it again.
    MenuBattleShown_ = false;
    Screens().CloseGameUI(CommonBtnUIName);
}

void BottomBarUI::OnNeedTipRankUp() {
    const PlayerData* player = PlayerData::Existing();
    if (player && player->NeedTipRankUp()) Open(RankLevelUpUI);
}

bool BottomBarUI::CheckScenario() const {
    PlayerData* player = PlayerData::Existing();
    if (!player) return false;
    const std::uint32_t chapter = player->GetCurChapterID();
    // Chapter 0 has to stop here: the subtraction below is unsigned and would wrap to a huge
    // index.
    if (chapter == 0) return false;
    // Chapters count from 1 and scenarios from 0, so chapter 3 looks for
    // "Prefabs/Scenario/Scenario_2".
    const std::uint32_t index = chapter - 1;
    return player->CanShowScenario(index) &&
           wh::AssetDatabase::Global().Exists(wh::TemplateAsset::Kind,
                                              wh::Format("Prefabs/Scenario/Scenario_{0}", index));
}

void BottomBarUI::UpdateToggle() {
    // Changes the toggles silently. With notifications, handlers would already open and close
    // pages halfway through the switch; UpdateToggleState runs them once the final state is set.
    const auto set = [](const wh::Ref<wh::Toggle>& toggle, bool on) {
        if (wh::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
    };
    // The selected toggle is set last, so an exclusive group ends with it on.
    const bool pve = needopen == "FarLevelUI", hero = needopen == "HeroUI" || needopen == "EquipUI",
               pvp = needopen == "PVPUI", skill = needopen == "GroupSkillUI", soldier = needopen == "SoldierUI";
    // "HeroUI" and "EquipUI" both select the hero tab, whose handler opens HeroUI. A name that
    // belongs to no tab changes no toggle.
    if (!(pve || hero || pvp || skill || soldier))
        wh::Log::Warning("BottomBarUI: no tab opens \"" + needopen + "\"; the tab stays");
    else {
        set(Tog_TogglePve, false);
        set(Tog_ToggleHero, false);
        set(Tog_TogglePvp, false);
        set(Tog_ToggleSkill, false);
        set(Tog_ToggleSoldier, false);
        set(pve ? Tog_TogglePve
                : hero ? Tog_ToggleHero
                : pvp  ? Tog_TogglePvp
                : skill ? Tog_ToggleSkill
                        : Tog_ToggleSoldier,
            true);
    }
    // Emptied for an unknown name as well, so the next OnShow doesn't repeat a request that was
    // already handled.
    needopen.clear();
    UpdateToggleState();
}

void BottomBarUI::UpdateToggleState() {
    const auto on = [](const wh::Ref<wh::Toggle>& toggle) { return toggle.Get() && toggle.Get()->IsOn(); };
    // All five states are read before the first handler runs, so nothing a handler does to a
    // toggle can alter what the later ones receive.
    const bool pve = on(Tog_TogglePve), hero = on(Tog_ToggleHero), pvp = on(Tog_TogglePvp),
               skill = on(Tog_ToggleSkill), soldier = on(Tog_ToggleSoldier);
    // Running the handlers of unselected tabs matters too: each closes its own page and sets its
    // tab to the narrow look. They leave the other pages alone, so the selected page survives
    // whatever its place in this order.
    TogEvent_Pve(pve);
    TogEvent_Hero(hero);
    TogEvent_Pvp(pvp);
    TogEvent_Skill(skill);
    TogEvent_Soldier(soldier);
}

void BottomBarUI::TogEvent_Pve(bool on) {
    if (BottomBarItem* item = FarMapItem.Get()) item->SetState(on);
    // The unselected branch returns before touching CommonBtnUI. Whether that bar is visible is
    // therefore decided by the selected tab alone: PVE and PVP open it, the other three close it.
    if (!on) {
        Screens().CloseGameUI("FarLevelUI");
        return;
    }
    OpenPage("FarLevelUI");
    Open(CommonBtnUIName);
    // Advances only guide 2 and only from step 0, so selecting this tab at another time moves no
    // guide on.
    if (GuideManager::curGuideID() == 2 && GuideUI::curidx == 0) GuideManager::Instance().NextGuideIdx(2);
}

void BottomBarUI::TogEvent_Hero(bool on) {
    if (BottomBarItem* item = HeroItem.Get()) item->SetState(on);
    if (!on) {
        Screens().CloseGameUI("HeroUI");
        return;
    }
    OpenPage("HeroUI");
    Screens().CloseGameUI(CommonBtnUIName);
    GuideManager::Instance().NextGuideIdx(3);
}

void BottomBarUI::TogEvent_Pvp(bool on) {
    if (BottomBarItem* item = PvpItem.Get()) item->SetState(on);
    if (!on) {
        Screens().CloseGameUI("PVPUI");
        // Leaving the tab pauses the menu battle, and the cleared flag lets the next selection
        // resume it.
        if (WarExerciseSystem* menu = WarExerciseSystem::Existing()) menu->Pause(true);
        MenuBattleShown_ = false;
        return;
    }
    OpenPage("PVPUI");
    Open(CommonBtnUIName);
    GuideManager::Instance().NextGuideIdx(2);
    // UpdateToggleState may run this handler again while the tab stays selected; the flag keeps
    // the battle from being resumed twice. It is set only once a battle was found, so a later call
    // can still pick one up.
    if (!MenuBattleShown_) {
        if (WarExerciseSystem* menu = WarExerciseSystem::Existing()) {
            menu->Pause(false);
            MenuBattleShown_ = true;
        } else {
            wh::Log::Debug("BottomBarUI: no menu battle to show behind the PVP page");
        }
    }
}

void BottomBarUI::TogEvent_Skill(bool on) {
    if (BottomBarItem* item = SkillItem.Get()) item->SetState(on);
    if (!on) {
        Screens().CloseGameUI("GroupSkillUI");
        return;
    }
    OpenPage("GroupSkillUI");
    Screens().CloseGameUI(CommonBtnUIName);
}

void BottomBarUI::TogEvent_Soldier(bool on) {
    if (BottomBarItem* item = SoldierItem.Get()) item->SetState(on);
    if (!on) {
        Screens().CloseGameUI("SoldierUI");
        return;
    }
    OpenPage("SoldierUI");
    Screens().CloseGameUI(CommonBtnUIName);
    GuideManager::Instance().NextGuideIdx(4);
}

// A named member rather than a lambda, so the destructor can name the same callback when it
// removes the timer.
void BottomBarUI::OpenGuideLater() {
    GuideManager::Instance().OpenGuide();
}

void BottomBarUI::OpenSoldierGuideLater() {
    GuideManager::Instance().OpenGuide(4);
}

void BottomBarUI::UpdateUnlockFuncGuide() {
    const int guide = GuideManager::curGuideID();
    // Guide 2 is opened only at its first step, while guides 1 and 3 are opened at any step. The
    // non-repeating timer delays the opening by GuideDelay.
    if (guide == 1 || (guide == 2 && GuideUI::curidx == 0) || guide == 3)
        Scheduler::Instance().AddTimer(GuideDelay, false, OnScheduler(this, &BottomBarUI::OpenGuideLater));
    // Guides 1 to 3 always hold the sign-in page back. For 4 to 8 the test below replaces this
    // value, and for any other guide it stays false.
    bool signWaits = guide >= 1 && guide <= 3;
    if (const char* function = GuideFunction(guide)) {
        const wh::ConfigManager& tables = wh::ConfigManager::Instance();
        const wh::UnlockData* row = tables.UnlockData ? tables.UnlockData->GetData(function) : nullptr;
        const PlayerData* player = PlayerData::Existing();
        // Holds sign-in back only when the taught function is already unlocked by rank. With an
        // UnlockLevel of 6, rank 6 waits and rank 5 does not; a missing row or player doesn't hold
        // it back.
        signWaits = row && player && player->RankLevel() >= row->UnlockLevel;
    }
    // CanOpenSign limits the page to one automatic opening until ResetStatics. It is cleared only
    // when the sign-in state is set, so an earlier refresh without it doesn't use up the chance.
    if (!signWaits && CanOpenSign) {
        const RedPointManager* red = RedPointManager::Existing();
        if (red && red->WelfareSignState) {
            CanOpenSign = false;
            Open("WelfareUI", wh::Args::Of(WelfareSignTab));
        }
    }
    if (LockItem* soldier = LockSoldier.Get()) {
        // Refreshed before the next test, so a lock that opens in this very call can start its
        // guide at once.
        if (!soldier->IsUnlock()) soldier->UpdateState();
        // The soldier tab may have opened before guide 4 came (a rank gained
        // in an earlier guide's battle): the guide opens whenever the bar is
        // refreshed with the tab open, not only at the moment its lock opens.
        if (soldier->IsUnlock() && guide == 4 && !GuideManager::Instance().InGuide)
            Scheduler::Instance().AddTimer(GuideDelay, false, OnScheduler(this, &BottomBarUI::OpenSoldierGuideLater));
    }
    // An open lock needs no further refresh, so only a closed one is updated.
    if (LockItem* pvp = LockPVP.Get(); pvp && !pvp->IsUnlock()) pvp->UpdateState();
}

void BottomBarUI::UpdateRedPointSoldier() {
    const RedPointManager* red = RedPointManager::Existing();
    const LockItem* lock = LockSoldier.Get();
    // The mark needs an open lock, a page that isn't already showing and a possible level-up. A
    // missing lock or red-point manager hides it.
    SetShown(Gobj_RedPoint_Soldier,
             lock && lock->IsUnlock() && !Showing("SoldierUI") && red && red->SoldierLevelUpState);
}

void BottomBarUI::UpdateRedPointGroupSkill() {
    const RedPointManager* red = RedPointManager::Existing();
    const LockItem* lock = LockGroupSkill.Get();
    // Either kind of skill, active or buff, is enough to show the mark.
    SetShown(Gobj_RedPoint_GroupSkill, lock && lock->IsUnlock() && !Showing("GroupSkillUI") && red &&
                                           (red->GroupSkillLevelUpState_Active || red->GroupSkillLevelUpState_Buff));
}

void BottomBarUI::UpdateRedPointHero() {
    const RedPointManager* red = RedPointManager::Existing();
    const LockItem* lock = LockHero.Get();
    // Shown when a hero can be unlocked or when the list of heroes to point out isn't empty.
    SetShown(Gobj_RedPoint_Hero, lock && lock->IsUnlock() && !Showing("HeroUI") && red &&
                                     (red->HeroLevelUpState_Unlock || red->TipHeroUIDs.size() != 0));
}

void BottomBarUI::UpdatePveIcon() {
    wh::Animator* icon = Anim_IconPve.Get();
    // An icon outside the active hierarchy is left alone; its flag is brought up to date by a
    // later call made while it is visible.
    if (!icon || !icon->GetObject().ActiveInHierarchy()) return;
    PlayerData* player = PlayerData::Existing();
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    bool open = false;
    if (player && tables.LevelData) {
        const wh::LevelData* level = tables.LevelData->GetData(player->GetCurLevelID(player->GetCurChapterID()));
        const LockItem* lock = LockPVE.Get();
        // The grade test includes the limit: with an UnlockLevel of 7, grade 7 opens the icon and
        // grade 6 does not. Without a player, level row or lock, open stays false.
        open = level && lock && lock->IsUnlock() && player->GradeLevel() >= level->UnlockLevel;
    }
    icon->SetBool(unlock, open);
}

// These are the messages NotificationHandle has cases for; a new one has to be added in both
// places.
std::optional<std::vector<std::uint32_t>> BottomBarUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::GUIDE_UPDATEGUIDE, MessageID::REDPOINT_SOLDIER,
                                      MessageID::REDPOINT_GROUPSKILL, MessageID::REDPOINT_HERO};
}

// The arguments are ignored because each refresh reads the current state itself, so a repeated
// message does no harm to the red points.
void BottomBarUI::NotificationHandle(std::uint32_t msgID, const wh::Args& /*content*/) {
    switch (msgID) {
    case MessageID::GUIDE_UPDATEGUIDE:
        UpdateUnlockFuncGuide();
        break;
    case MessageID::REDPOINT_SOLDIER:
        UpdateRedPointSoldier();
        break;
    case MessageID::REDPOINT_GROUPSKILL:
        UpdateRedPointGroupSkill();
        break;
    case MessageID::REDPOINT_HERO:
        UpdateRedPointHero();
        break;
    default:
        break;
    }
}

} // namespace game
