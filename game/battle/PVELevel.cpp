/*
 * Runs one chapter level from its loading to the result screen, the replay or the exit.
 * SetLevelData must come before OnLoad, whose scene callback leads through OnEnterLevel,
 * StartGamePlay and CheckStartDialogue to StartDialogueCallBack, where the armies and the clock
 * start; a scenario or dialogue screen may hold up that chain. The registry's GameOverEvent and
 * the target check in OnUpdate both end in OnGameOver, which stores the result and opens the
 * result screen after a delay. mPlayState and PlayStarted_ keep these steps from running twice or
 * out of turn. Long levels swap in further scenes beside the first one.
 */
#include "game/battle/PVELevel.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/SceneOperation.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/EconomyTables.h"
#include "game/battle/BattleLog.h"
#include "game/battle/BubbleManager.h"
#include "game/battle/CameraControl.h"
#include "game/battle/GroupControl.h"
#include "game/battle/HP.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/UnitManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MySceneManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/SoundManager.h"
#include "game/framework/VibratorTool.h"
#include "game/framework/ui/ColorCorrentionEffect.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/battle/GameSkillItems.h"
#include "game/ui/battle/GameUI.h"
#include "game/ui/daily/DialogueUI.h"
#include "game/ui/home/GuideManager.h"
#include "game/skills/SkillMatchCounters.h"

namespace game {

using wh::GlobalConst;

namespace {

constexpr const char* BattleMusic = "bgm_battle";
constexpr const char* LevelPropPath = "Prefabs/Level/";
constexpr const char* LevelPropParent = "LevelProps";

void ShowScreen(const std::string& name, const wh::Args& args = {}) {
    // A screen that is not registered is reported once and skipped, so no step may wait for it:
    // the scenario and dialogue steps test the registration themselves before they hand over.
    if (!UIManager_GetUIClass::IsRegistered(name)) {
        BattleLog::ReportOnce("the chapter level goes on without its screen \"" + name + "\" (not built yet)");
        return;
    }
    UIManager::Instance().ShowGameUI(name, args);
}

void CloseScreen(const std::string& name) {
    if (UIManager_GetUIClass::IsRegistered(name)) UIManager::Instance().CloseGameUI(name);
}

float Now() {
    return wh::Time::GameTime();
}

std::uint32_t NextLevelOf(const wh::LevelData& level) {
    PlayerData* player = PlayerData::Instance();
    // The id is divided by 1000 as a whole number, so level 3005 asks with 3. Without a player the
    // answer is 0, and as no id is below 0, a level then counts as not yet cleared.
    return player ? player->GetCurLevelID(level.ID / 1000) : 0;
}

} // namespace

// ---- choosing and loading --------------------------------------------------------------

void PVELevel::SetLevelData(const wh::LevelData* level) {
    _currentLevelData = level;
    // Worked out here and not updated when the level is completed, so the closing dialogue of a
    // first win still sees it as first. If NextLevelOf gives 3005, level 3005 is first and 3004 is
    // not.
    IsFirst = level && level->ID >= NextLevelOf(*level);
}

void PVELevel::OnLoad() {
    isPause = false;
    GlobalConst::ALL_UNIT_PAUSE = false;
    if (GroupControl* registry = GroupControl::Instance()) {
        registry->OnPause(false);
        // Removing the handler before adding it keeps a single subscription however often a level
        // is loaded; two would call OnRegistryGameOver twice for one result.
        registry->GameOverEvent -= wh::Delegate(this, &PVELevel::OnRegistryGameOver);
        registry->GameOverEvent += wh::Delegate(this, &PVELevel::OnRegistryGameOver);
    }
    if (RoleSpawner* spawner = RoleSpawner::Instance()) spawner->_isPause = false;
    mPlayState = EGamePlayState::OnLoad;
    PlayStarted_ = false;
    Result_ = {};
    curLevelGroupData.reset();
    LongLevel.clear();
    LongLevelIdx = 0;
    doorcallback = nullptr;
    GameTime = DefaultGameTime;
    if (!_currentLevelData) {
        wh::Log::Error("PVELevel: no level was chosen; nothing is loaded");
        return;
    }
    CurSceneName = _currentLevelData->SceneName;
    // CurSceneName moves on with the parts of a long level, while BaseSceneName_ stays on the
    // first scene so that OnExitLevel can unload both.
    BaseSceneName_ = CurSceneName;
    MySceneManager* scenes = MySceneManager::Instance();
    if (!scenes) {
        wh::Log::Error("PVELevel: no scene manager, the level cannot load");
        return;
    }
    scenes->LoadScene(CurSceneName, wh::LoadSceneMode::Additive, [this] { OnEnterLevel(); });
    ShowScreen("LoadingUI");
    // Without a loading screen the scene is let in as soon as it is loaded.
    OwnEntry_.Begin(scenes->AsyncOp(), [] {});
}

void PVELevel::OnEnterLevel() {
    if (mPlayState != EGamePlayState::OnLoad) return; // a load finishing after the level was left
    mPlayState = EGamePlayState::Enter;
    // The record comes first: it fills curLevelGroupData, from which the dialogues, the armies and
    // the targets are read once play starts.
    BuildLevelRecord();
    if (GroupControl* registry = GroupControl::Instance()) registry->InitBronPoint();
    StartGamePlay();
    if (BubbleManager* bubbles = BubbleManager::Instance()) bubbles->ResetBubbleData();
}

void PVELevel::BuildLevelRecord() {
    wh::World* world = wh::World::TryCurrent();
    LevelGroup* group = world ? world->FindObjectOfType<LevelGroup>() : nullptr;
    wh::SceneObject* holder = group ? &group->GetObject() : nullptr;
    if (!group) {
        wh::Log::Warning("PVELevel: the scene " + CurSceneName + " has no level record; no armies, no targets");
        return;
    }
    // InitData runs before the copy, so the copy holds what it prepared. The copy belongs to the
    // level and can later take more targets without changing the scene's object.
    group->InitData();
    curLevelGroupData = std::make_shared<LevelGroupData>(*group);
    if (auto* parts = holder->GetComponent<LongLevelData>()) LongLevel = parts->AllEnemy;
    // The level's props: a template of their own, placed in the level's scene.
    if (!_currentLevelData->LevelProp.empty()) {
        wh::SceneObject* parent = world->Find(LevelPropParent);
        const std::string path = LevelPropPath + _currentLevelData->LevelProp;
        if (!wh::AssetDatabase::Global().Instantiate(path, parent ? &parent->GetTransform() : &holder->GetTransform()))
            wh::Log::Error("PVELevel: the level's props \"" + path + "\" could not be placed");
    }
}

// ---- play ----------------------------------------------------------------------------------

void PVELevel::StartGamePlay() {
    mPlayState = EGamePlayState::OnPlay;
    // The level's own skill counts (the simulation's summary line reads them).
    SkillMatchCounters::Reset();
    PlayerData* player = PlayerData::Instance();
    // The scenario is chosen only if its screen is registered; otherwise nothing would come back
    // to CheckStartDialogue and the level would not start.
    if (!Unattended && player && player->CanShowScenario(0) && UIManager_GetUIClass::IsRegistered("ScenarioUI")) {
        ShowScreen("ScenarioUI"); // it continues with CheckStartDialogue when it closes
        return;
    }
    CheckStartDialogue();
}

void PVELevel::CheckStartDialogue() {
    if (mPlayState != EGamePlayState::OnPlay || PlayStarted_) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerBG(BattleMusic);
    if (!Unattended && IsFirst && curLevelGroupData && !curLevelGroupData->StartDialogue.empty() &&
        UIManager_GetUIClass::IsRegistered("DialogueUI")) {
        // Play starts only when the dialogue reports its end, so the armies and the clock wait for
        // it. The callback is in place before the screen is opened.
        DialogueUI::FinishedCallBack = [] { PVELevel::Instance().StartDialogueCallBack(); };
        ShowScreen("DialogueUI",
                   wh::Args{std::make_shared<std::vector<DialogueInfo>>(curLevelGroupData->StartDialogue)});
        return;
    }
    StartDialogueCallBack();
}

void PVELevel::StartDialogueCallBack() {
    if (mPlayState != EGamePlayState::OnPlay || !_currentLevelData || PlayStarted_) return;
    PlayStarted_ = true;
    // DoSpawnGroup has to run before the screen and the clock, as it replaces the default GameTime
    // with the time in the record.
    DoSpawnGroup();
    ShowScreen("GameUI", wh::Args{GameTime});
    // The clock is given a condition that holds only while the level is in play and not paused.
    // When the time runs out, the registry is asked to settle the outcome.
    Clock_->Begin(
        GameTime, [this] { return !isPause && mPlayState == EGamePlayState::OnPlay; },
        [] {
            if (GroupControl* registry = GroupControl::Instance()) registry->TimeOutCheckGameOver();
        });
    // The neutral soldiers are those of the player's rank, as in the arena.
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    if (PlayerData* player = PlayerData::Instance())
        if (const wh::RankData* rank = tables.RankData ? tables.RankData->GetData(player->RankLevel()) : nullptr)
            RoleSpawner::InitAllNpcType(rank->NPCType, rank->NPCTypeRate);
    if (RoleSpawner* spawner = RoleSpawner::Instance()) spawner->OpenRoleSpawnerFreedom();
    else wh::Log::Error("PVELevel: the level has no neutral-soldier spawner");
    GuideManager::Instance().NextGuide();
    // isreplay is read for this report and cleared right after, so a replay is reported as one
    // only once and the next level chosen counts as a normal start.
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->LevelStart(_currentLevelData->ID, isreplay ? "replay" : "level");
    isreplay = false;
    startTime = Now();
}

void PVELevel::DoSpawnGroup() {
    GroupControl* registry = GroupControl::Instance();
    if (!registry) {
        wh::Log::Error("PVELevel: no battle registry, no army is spawned");
        return;
    }
    PlayerData* player = PlayerData::Instance();
    std::shared_ptr<wh::GroupData> self = player ? player->GetSelfGroupData() : nullptr;
    const LevelGroupData empty;
    const LevelGroupData& record = curLevelGroupData ? *curLevelGroupData : empty;
    // A time of 0 or less in the record means the default time.
    GameTime = record.GameTime > 0 ? record.GameTime : DefaultGameTime;
    registry->BronLevelGroup(record, self);
    SpawnFreedomSoldiers(record);
    // ApplyCamera looks up the local player's army to follow it, so it runs after BronLevelGroup.
    ApplyCamera(record.CameraData);
}

void PVELevel::SpawnFreedomSoldiers(const LevelGroupData& record) {
    RoleSpawner* spawner = RoleSpawner::Instance();
    if (!spawner) return;
    for (const LevelSoldierData& s : record.FreedomSoldierData)
        if (NPCUnit* unit = spawner->CreateFreedomAt(s.NpcID, s.point.position))
            unit->GetTransform().SetLocalEulerAngles(s.point.rotation);
}

void PVELevel::ApplyCamera(const CameraParamter& camera) {
    CameraControl* control = CameraControl::Instance();
    if (!control) return;
    control->SetParamter(camera);
    if (GroupControl* registry = GroupControl::Instance())
        if (PlayerGroup* self = registry->GetLocalPlayer()) {
            control->SetTarget(&self->GetTransform());
            control->SkipAnimation();
        }
}

void PVELevel::OnUpdate() {
    OwnEntry_.Update();
    Clock_->Update();
    // Before the spawn no enemy army stands, so the targets must not be tested until PlayStarted_
    // is set.
    if (mPlayState == EGamePlayState::OnPlay && PlayStarted_ && TargetsMet())
        OnGameOver(true, 1);
}

bool PVELevel::TargetsMet() const {
    GroupControl* registry = GroupControl::Existing();
    // The player's army has to be alive, so a fight in which both sides fall is not won here.
    if (!registry || !registry->IsAlive(registry->LocalPlayerLayer)) return false;
    // A named army counts as defeated when no living army with units bears the name, so armies
    // sharing it must all fall. A name that no army has counts as defeated too.
    auto defeated = [registry](const std::string& name) {
        for (PlayerGroup* g : registry->GetAllGroup())
            if (g && g->mGroupLayer != registry->LocalPlayerLayer && g->mGroupData &&
                g->mGroupData->GroupName == name && !g->IsDie() && g->UnitCount() > 0)
                return false;
        return true;
    };
    auto allDefeated = [registry] {
        for (PlayerGroup* g : registry->GetAllGroup())
            if (g && g->mGroupLayer == GlobalConst::LAYER_ENEMY && !g->IsDie() && g->UnitCount() > 0) return false;
        return true;
    };
    const std::vector<LevelTargetInfo>& targets = LevelTarget();
    if (targets.empty()) return allDefeated();
    for (const LevelTargetInfo& t : targets) {
        // The targets must hold together: a KillOne target looks at its named army, and other
        // types ask for the whole enemy side. With two KillOne targets and only the first army
        // fallen, the second one returns false.
        if (t.TargetType == TargetTypeEnum::KillOne ? !defeated(t.GroupName) : !allDefeated()) return false;
    }
    return true;
}

void PVELevel::OnPause() {
    isPause = true;
    mGamePasue.Invoke(true);
    if (GroupControl* registry = GroupControl::Instance()) registry->OnPause(true);
}

void PVELevel::OnResume() {
    isPause = false;
    mGamePasue.Invoke(false);
    if (GroupControl* registry = GroupControl::Instance()) registry->OnPause(false);
}

// ---- the end ------------------------------------------------------------------------------------

void PVELevel::OnRegistryGameOver(bool win, int rank) {
    OnGameOver(win, rank);
}

void PVELevel::OnGameOver(bool win, int rank) {
    // The registry's event and TargetsMet can both report an end; the state leaves OnPlay below,
    // so the later report is dropped.
    if (mPlayState != EGamePlayState::OnPlay || !_currentLevelData) return; // decided once
    GlobalConst::ALL_UNIT_PAUSE = true;
    CameraControl::PlayCloseupEffect(int(ECloseupEffect::CLOSEUP_TYPE_SPEED));
    GameAnalyticManager* analytics = GameAnalyticManager::Instance();
    if (win) {
        mPlayState = EGamePlayState::OnWin;
        if (analytics) analytics->LevelFinish(_currentLevelData->ID, Now() - startTime);
        if (VibratorTool* vibrator = VibratorTool::Instance()) vibrator->StartVibrator(2);
        GuideManager::Instance().NextGuideIdx(1);
    } else {
        mPlayState = EGamePlayState::OnLose;
        if (analytics) analytics->LevelFail(_currentLevelData->ID, Now() - startTime, rank);
        GuideManager::Instance().RestartGuide(2);
    }
    GuideManager::Instance().ClearGuide(0);
    GuideManager::Instance().ClearGuide(2);
    // The result is stored at once, before the delay, so leaving the level while the timer runs
    // costs the player no award.
    RecordResult(win);
    Scheduler::Instance().AddTimer(ResultDelay, false, OnScheduler(this, &PVELevel::OpenGameOverUI));
}

void PVELevel::RecordResult(bool win) {
    const wh::LevelData& level = *_currentLevelData;
    // This is read before FinishLevelID, which may move the player's progress on. If NextLevelOf
    // gives 3005, level 3004 takes AwardID and level 3005 takes FirstAwardID.
    const bool finishedBefore = level.ID < NextLevelOf(level);
    Result_ = {};
    Result_.Decided = true;
    Result_.Won = win;
    Result_.DropId = finishedBefore ? level.AwardID : level.FirstAwardID;
    if (!win) return; // a lost level pays nothing
    Result_.FirstClear = !finishedBefore;
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    // The drops and the level's completion reach the save together: a stop
    // in between never leaves the award without the clear, or the reverse.
    SaveStep step;
    Result_.Drops = player->RollDrop(Result_.DropId);
    for (const wh::DropPropData& drop : Result_.Drops) player->AddDropProp(drop, 1, false);
    player->FinishLevelID(level.ID);
}

void PVELevel::OpenGameOverUI() {
    if (mPlayState != EGamePlayState::OnWin && mPlayState != EGamePlayState::OnLose) return;
    const bool won = mPlayState == EGamePlayState::OnWin;
    if (!won)
        if (CameraControl* camera = CameraControl::Instance())
            if (ColorCorrentionEffect* effect = camera->mCorrentionEffect()) effect->SetEnabled(false);
    if (!Unattended && IsFirst && won && curLevelGroupData && !curLevelGroupData->EndDialogue.empty() &&
        UIManager_GetUIClass::IsRegistered("DialogueUI")) {
        DialogueUI::FinishedCallBack = [] { PVELevel::Instance().EndDialogueCallBack(); };
        ShowScreen("DialogueUI",
                   wh::Args{std::make_shared<std::vector<DialogueInfo>>(curLevelGroupData->EndDialogue)});
        return;
    }
    EndDialogueCallBack();
}

void PVELevel::EndDialogueCallBack() {
    if (!_currentLevelData) return; // the level was left meanwhile
    const bool won = mPlayState == EGamePlayState::OnWin;
    Clock_->End();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic(BattleMusic);
    ShowScreen("GameOverUI", wh::Args{won, static_cast<unsigned int>(Result_.DropId)});
    // ResultShown is raised even when GameOverUI is not registered, so a listener does not depend
    // on that screen.
    ResultShown.Invoke(won, Result_.DropId);
}

// ---- replay, exit and long levels -------------------------------------------------------------------

void PVELevel::OnReplay() {
    if (!_currentLevelData) return;
    isreplay = true;
    // The id is copied because OnExitLevel clears _currentLevelData. The row is then looked up
    // afresh, and SetLevelData works out IsFirst again from the progress made.
    const std::uint32_t id = _currentLevelData->ID;
    OnExitLevel();
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    SetLevelData(tables.LevelData ? tables.LevelData->GetData(id) : nullptr);
    OnLoad();
}

void PVELevel::OnExitLevel() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic(BattleMusic);
    // Both timers are taken off, as a delayed scene swap could otherwise fire into the level
    // loaded next.
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &PVELevel::OpenGameOverUI));
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &PVELevel::SwapLongLevel));
    OwnEntry_.Cancel();
    Clock_->End();
    CloseScreen("GameUI");
    if (MySceneManager* scenes = MySceneManager::Instance()) {
        if (!CurSceneName.empty()) scenes->UnloadScene(CurSceneName);
        // In a long level two scenes can be loaded, the first one and the current part. The names
        // are compared so that a level still in its first scene does not unload it twice.
        if (!BaseSceneName_.empty() && BaseSceneName_ != CurSceneName) scenes->UnloadScene(BaseSceneName_);
        ShowScreen("LoadingUI");
    }
    if (GroupControl* registry = GroupControl::Instance()) registry->ClearGroup();
    if (RoleSpawner* spawner = RoleSpawner::Instance()) spawner->ClearAllFreedom();
    UnitManager::Instance().ClearAllUnit();
    if (HP* hp = HP::Existing()) hp->ClearAllHPPro();
    RoleSpawner::ResetStatics();
    GlobalConst::ALL_UNIT_PAUSE = false;
    doorcallback = nullptr;
    PlayStarted_ = false;
    curLevelGroupData.reset();
    // A null row is what makes late callbacks such as EndDialogueCallBack and SwapLongLevel return
    // without effect.
    _currentLevelData = nullptr;
}

void PVELevel::ToNextLongLevel(std::function<void()> callback) {
    doorcallback = std::move(callback);
    // The battle screen's scene-change overlay covers the move, whether a new scene comes or not.
    if (wh::Animator* door = GameUI::Anim_Door.Get()) {
        door->GetObject().SetActive(true);
        door->Play(DoorAnimState);
    }
    // The caller's callback is moved into a wrapper that first moves the groups and then hides the
    // overlay. Whichever method runs doorcallback, this one or OnLongLevelIn, therefore does both
    // in that order.
    doorcallback = [move = std::move(doorcallback)] {
        if (move) move();
        // The groups are on the far side: the overlay goes.
        if (wh::Animator* door = GameUI::Anim_Door.Get()) door->GetObject().SetActive(false);
    };
    // A swap needs a part left at LongLevelIdx whose scene is not the current one. With two parts,
    // index 0 or 1 can swap, while at 2 the test 2 < 2 fails and the move runs at once.
    const bool swap = LongLevelIdx >= 0 && std::size_t(LongLevelIdx) < LongLevel.size() &&
                      LongLevel[std::size_t(LongLevelIdx)].TargetScene != CurSceneName;
    if (swap) {
        Scheduler::Instance().AddTimer(SwapDelay, false, OnScheduler(this, &PVELevel::SwapLongLevel));
        return;
    }
    // No next scene: the move goes on where the groups are.
    if (auto move = std::move(doorcallback)) move();
    doorcallback = nullptr;
}

void PVELevel::SwapLongLevel() {
    if (!_currentLevelData || std::size_t(LongLevelIdx) >= LongLevel.size()) return;
    MySceneManager* scenes = MySceneManager::Instance();
    if (!scenes) return;
    const std::string target = LongLevel[std::size_t(LongLevelIdx)].TargetScene;
    // The level's own scene holds the armies and stays; an earlier part goes.
    if (CurSceneName != BaseSceneName_) scenes->UnloadScene(CurSceneName, wh::LoadSceneMode::Additive);
    scenes->LoadScene(target, wh::LoadSceneMode::Additive, [this] { OnLongLevelIn(); });
    OwnEntry_.Begin(scenes->AsyncOp(), [] {});
    // OnLongLevelIn finds the new part's record by comparing scene names with CurSceneName, so it
    // has to hold the new name by then.
    CurSceneName = target;
}

void PVELevel::OnLongLevelIn() {
    if (!_currentLevelData || std::size_t(LongLevelIdx) >= LongLevel.size()) return;
    // The part is read before the index moves on, because its camera is needed below; the raised
    // index makes the next ToNextLongLevel look at the following part.
    const LongLevelEnemy part = LongLevel[std::size_t(LongLevelIdx)];
    ++LongLevelIdx;
    // The part's own armies join the enemy side, from the part's record.
    wh::World* world = wh::World::TryCurrent();
    // Several LevelGroup objects can be loaded at once, as the base scene stays, so the one in the
    // new scene is picked by the scene's name.
    LevelGroup* group = nullptr;
    if (world)
        for (LevelGroup* g : world->FindObjectsOfType<LevelGroup>())
            if (const wh::Scene* scene = g->GetObject().GetScene(); scene && scene->Name() == CurSceneName) group = g;
    if (group) {
        group->InitData();
        auto record = std::make_shared<LevelGroupData>(*group);
        if (GroupControl* registry = GroupControl::Instance()) registry->BronLevelEnemies(*record);
        SpawnFreedomSoldiers(*record);
        if (curLevelGroupData) {
            // The new targets join the old ones instead of replacing them, so the target check
            // wins the level only when the earlier and the new ones are met.
            for (const LevelTargetInfo& t : record->AllTarget) curLevelGroupData->AllTarget.push_back(t);
        }
    }
    ApplyCamera(part.CameraData);
    if (auto move = std::move(doorcallback)) move();
    doorcallback = nullptr;
}

// ---- read by the screens -------------------------------------------------------------------------------

const std::vector<LevelTargetInfo>& PVELevel::LevelTarget() const {
    // The static empty list gives the returned reference something that outlives the call when
    // there is no record.
    static const std::vector<LevelTargetInfo> none;
    return curLevelGroupData ? curLevelGroupData->AllTarget : none;
}

std::uint32_t PVELevel::AwardID() const {
    return _currentLevelData ? _currentLevelData->AwardID : 0;
}

std::string PVELevel::LevelName() const {
    return _currentLevelData ? _currentLevelData->LevelNameText() : std::string();
}

std::uint32_t PVELevel::LevelID() const {
    return _currentLevelData ? _currentLevelData->ID : 0;
}

} // namespace game
