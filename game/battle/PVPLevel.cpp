/*
 * Runs an arena match as a chain of play states: OnLoad, Enter, OnPlay, then OnWin or OnLose, and
 * OnClear on exit. Scene loading, the entry wait, the clock, the registry and a timer all call
 * back at their own time, so the steps check mPlayState first and ignore a call that comes too
 * late or twice. Play needs both the entered scene and the go-ahead of the loading screen, in
 * either order. The registry decides the end, OnGameOver freezes the battle, and OpenGameOverUI
 * follows after a delay.
 */
#include "game/battle/PVPLevel.h"

#include <string>

#include "engine/assets/SceneOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleLog.h"
#include "game/battle/BubbleManager.h"
#include "game/battle/FogofwarSystem.h"
#include "game/battle/GroupControl.h"
#include "game/battle/HP.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/UnitManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MySceneManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ui/ColorCorrentionEffect.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/services/GameAnalyticManager.h"
#include "game/skills/SkillMatchCounters.h"
#include "game/ui/home/GuideManager.h"

namespace game {

using wh::GlobalConst;

namespace {

constexpr const char* BattleMusic = "bgm_battle";

/// Shows a screen when it is built; a screen still missing is said once.
void ShowScreen(const std::string& name, const wh::Args& args = {}) {
    if (!UIManager_GetUIClass::IsRegistered(name)) {
        BattleLog::ReportOnce("the arena match goes on without its screen \"" + name + "\" (not built yet)");
        return;
    }
    UIManager::Instance().ShowGameUI(name, args);
}

void CloseScreen(const std::string& name) {
    if (UIManager_GetUIClass::IsRegistered(name)) UIManager::Instance().CloseGameUI(name);
}

bool InFirstGuide() {
    return GuideManager::InFirstGuide();
}

GroupSkillLevels SkillsOf(const wh::GroupData* army) {
    GroupSkillLevels out;
    if (army && army->GroupSkill)
        for (const auto& [id, level] : *army->GroupSkill) out.emplace_back(id, std::uint32_t(level));
    return out;
}

std::uint32_t ChiefLevelId(const wh::GroupData* army) {
    return army && army->ChiefData ? army->ChiefData->NPCLevelID : 0;
}

std::uint32_t RankLevel() {
    const PlayerData* player = PlayerData::Existing();
    return player ? player->RankLevel() : 1;
}

} // namespace

// ---- loading and entry ----------------------------------------------------------

void PVPLevel::OnLoad() {
    // OnGameOver leaves ALL_UNIT_PAUSE set and a match can be left while paused, so the pause
    // flags are cleared here before anything new loads.
    isPause = false;
    GlobalConst::ALL_UNIT_PAUSE = false;
    if (GroupControl* registry = GroupControl::Instance()) registry->OnPause(false);
    if (RoleSpawner* spawner = RoleSpawner::Instance()) spawner->_isPause = false;
    mPlayState = EGamePlayState::OnLoad;
    PendingStart_ = false;
    _rank = 0;
    GuidePVP1 = InFirstGuide();
    // The registry of this world hears from us once (a new world has a new registry).
    if (GroupControl* registry = GroupControl::Instance()) {
        // Removing before adding keeps a single subscription when a replay loads again in the same
        // world; otherwise one end of match would be reported twice.
        registry->GameOverEvent -= wh::Delegate(this, &PVPLevel::OnRegistryGameOver);
        registry->GameOverEvent += wh::Delegate(this, &PVPLevel::OnRegistryGameOver);
    }
    InitGroupData();
    MySceneManager* scenes = MySceneManager::Instance();
    if (!scenes) {
        wh::Log::Error("PVPLevel: no scene manager, the arena cannot load");
        return;
    }
    scenes->LoadScene(GlobalConst::Scene_Battle, wh::LoadSceneMode::Additive, [this] { OnEnterLevel(); });
    if (GuidePVP1) {
        ShowScreen("LoadingUI");
        // The plain loading screen only lets the scene in; play starts at entry.
        OwnEntry_.Begin(scenes->AsyncOp(), [] {});
        // The tutorial waits on OwnEntry_ even if a matching screen is installed, so a wait still
        // held by that screen is cancelled to keep it from starting play.
        if (Entry_ != &OwnEntry_) Entry_->Cancel();
    } else {
        ShowScreen("LoadingPVPUI");
        // This wait and the scene's own callback may finish in either order; StartGamePlay and
        // PendingStart_ settle which of them begins play.
        Entry_->Begin(scenes->AsyncOp(), [this] { StartGamePlay(); });
    }
}

void PVPLevel::OnEnterLevel() {
    if (mPlayState != EGamePlayState::OnLoad) return; // a load finishing after the match was left
    mPlayState = EGamePlayState::Enter;
    if (GroupControl* registry = GroupControl::Instance()) registry->OnEnterLevel();
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->PVPStart(RankLevel(), ChiefLevelId(SelfGroupData.get()), SkillsOf(SelfGroupData.get()));
    if (BubbleManager* bubbles = BubbleManager::Instance()) bubbles->ResetBubbleData();
    if (CameraControl* camera = CameraControl::Instance()) CamerParamter = camera->GetParamter();
    // The tutorial has no matching screen to give the go-ahead, so it starts here; otherwise play
    // starts here only if that go-ahead already came.
    if (GuidePVP1 || PendingStart_) StartGamePlay();
}

// ---- play ------------------------------------------------------------------------

void PVPLevel::StartGamePlay() {
    if (mPlayState == EGamePlayState::OnLoad) {
        // The matching screen finished before the scene entered: play starts at entry.
        PendingStart_ = true;
        return;
    }
    // Only an entered match goes on, so a second call during play cannot spawn the armies again.
    if (mPlayState != EGamePlayState::Enter) return;
    PendingStart_ = false;
    mPlayState = EGamePlayState::OnPlay;
    // The match's own skill counts (the simulation's summary line reads them).
    SkillMatchCounters::Reset();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerBG(BattleMusic);
    // Spawning comes before the battle screen and the clock because DoSpawnGroup sets GameTime; in
    // a first match they would otherwise be given the initial 120 seconds.
    DoSpawnGroup();
    ShowScreen("GameUI", wh::Args{GameTime});
    // The first function tells the clock when it may run: not in the tutorial, while paused or
    // after the end. The second hands a timeout to the registry, which settles the outcome.
    Clock_->Begin(
        GameTime,
        [this] {
            return !GuidePVP1 && !isPause && mPlayState == EGamePlayState::OnPlay;
        },
        [] {
            if (GroupControl* registry = GroupControl::Instance()) registry->TimeOutCheckGameOver();
        });
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    // The neutral kinds come from the player's rank row and are set before the spawner opens;
    // without a row this step is skipped.
    if (const wh::RankData* rank = tables.RankData ? tables.RankData->GetData(RankLevel()) : nullptr)
        RoleSpawner::InitAllNpcType(rank->NPCType, rank->NPCTypeRate);
    FogofwarSystem::Instance().Start();
    RoleSpawner* spawner = RoleSpawner::Instance();
    if (spawner) spawner->OpenRoleSpawnerFreedom();
    else wh::Log::Error("PVPLevel: the arena has no neutral-soldier spawner");
    if (GuidePVP1) {
        // The tutorial battle allows no neutral soldiers and holds the zone still, and both are in
        // place before the guide opens.
        RoleSpawner::mMaxBornNum = 0;
        FogofwarSystem::Instance().SetPause(true);
        GuideManager::Instance().OpenGuide();
    } else {
        RoleSpawner::mMaxBornNum = MaxBornNum;
    }
}

void PVPLevel::DoSpawnGroup() {
    GameTime = GlobalConst::PVPTIME;
    GroupControl* registry = GroupControl::Instance();
    if (!registry) {
        wh::Log::Error("PVPLevel: no battle registry, no army is spawned");
        return;
    }
    GroupControl::ArmyList others(OtherGroupData.begin(), OtherGroupData.end());
    // In the tutorial a null list is passed instead of the opponents drawn in OnLoad, so only the
    // player's army is handed over.
    registry->BronGroup(GuidePVP1 ? nullptr : &others, SelfGroupData);
}

void PVPLevel::OnUpdate() {
    FogofwarSystem::Instance().OnFixedUpdate();
    Entry_->Update();
    // The comparison keeps OwnEntry_ from being updated twice in a frame when it is also the
    // installed entry.
    if (Entry_ != &OwnEntry_) OwnEntry_.Update(); // the tutorial's plain loading
    Clock_->Update();
}

void PVPLevel::OnPause() {
    FogofwarSystem::Instance().SetPause(true);
    isPause = true;
    mGamePasue.Invoke(true);
    if (GroupControl* registry = GroupControl::Instance()) registry->OnPause(true);
}

void PVPLevel::OnResume() {
    // A finished match keeps its zone paused.
    if (mPlayState == EGamePlayState::Enter || mPlayState == EGamePlayState::OnPlay)
        FogofwarSystem::Instance().SetPause(false);
    isPause = false;
    mGamePasue.Invoke(false);
    if (GroupControl* registry = GroupControl::Instance()) registry->OnPause(false);
}

// ---- the end ----------------------------------------------------------------------

void PVPLevel::OnRegistryGameOver(bool win, int rank) {
    OnGameOver(win, rank);
}

void PVPLevel::OnGameOver(bool win, int rank) {
    if (mPlayState != EGamePlayState::OnPlay) return; // decided once
    // Units stay frozen through the result screen; the next OnLoad lifts this.
    GlobalConst::ALL_UNIT_PAUSE = true;
    CameraControl::PlayCloseupEffect(int(ECloseupEffect::CLOSEUP_TYPE_SPEED));
    FogofwarSystem::Instance().SetPause(true);
    if (win) {
        mPlayState = EGamePlayState::OnWin;
        if (GroupControl* registry = GroupControl::Instance())
            if (PlayerGroup* self = registry->GetLocalPlayer()) self->PlayCheer();
    } else {
        mPlayState = EGamePlayState::OnLose;
    }
    GuideManager::Instance().ClearGuide(0);
    GuideManager::Instance().ClearGuide(2);
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->PVPFinish(RankLevel(), ChiefLevelId(SelfGroupData.get()), SkillsOf(SelfGroupData.get()),
                             Clock_->UseTime(), rank, Clock_->isTimeOut());
    // The placing is kept because the result screen opens from a timer that carries no arguments.
    _rank = rank;
    Scheduler::Instance().AddTimer(ResultDelay, false, OnScheduler(this, &PVPLevel::OpenGameOverUI));
}

void PVPLevel::OpenGameOverUI() {
    if (mPlayState != EGamePlayState::OnWin && mPlayState != EGamePlayState::OnLose) return;
    const bool won = mPlayState == EGamePlayState::OnWin;
    if (!won)
        if (CameraControl* camera = CameraControl::Instance())
            if (ColorCorrentionEffect* effect = camera->mCorrentionEffect()) effect->SetEnabled(false);
    // The clock is ended only now; it already stopped being allowed to run when the state left
    // OnPlay, and OnGameOver has read its time.
    Clock_->End();
    ShowScreen("GameOverUI", wh::Args{won, static_cast<unsigned int>(_rank)});
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic(BattleMusic);
    ResultShown.Invoke(won, _rank);
}

// ---- replay and exit --------------------------------------------------------------------

void PVPLevel::OnReplay() {
    // The full teardown comes first, so the replay loads the scene anew and draws new opponents.
    OnExitLevel();
    OnLoad();
}

void PVPLevel::OnExitLevel() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic(BattleMusic);
    // Leaving OnLoad at once makes OnEnterLevel ignore a scene load that finishes after the exit.
    mPlayState = EGamePlayState::OnClear;
    PendingStart_ = false;
    // Without this, leaving within 1.5 s of the end would let the old timer fire into whatever
    // follows.
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &PVPLevel::OpenGameOverUI));
    Entry_->Cancel();
    // Both waits are cancelled, since the tutorial uses OwnEntry_ whichever entry is installed.
    OwnEntry_.Cancel();
    Clock_->End();
    CloseScreen("GameUI");
    if (MySceneManager* scenes = MySceneManager::Instance()) {
        scenes->UnloadScene(GlobalConst::Scene_Battle);
        ShowScreen("LoadingUI");
    }
    FogofwarSystem::Instance().Clear();
    if (GroupControl* registry = GroupControl::Instance()) registry->ClearGroup();
    if (RoleSpawner* spawner = RoleSpawner::Instance()) spawner->ClearAllFreedom();
    UnitManager::Instance().ClearAllUnit();
    if (HP* hp = HP::Existing()) hp->ClearAllHPPro();
    // The next match starts from the kinds and maximum of a fresh run.
    RoleSpawner::ResetStatics();
}

} // namespace game
