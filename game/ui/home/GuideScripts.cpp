/*
 * Defines, for each guide, what showing a step does and what follows when the step is done;
 * Install hands these pairs of functions to the overlay. A show function activates the step's
 * objects, prepares what it points at and then displays the highlight and dialogue, or declares
 * the step done at once. A finishing function moves on to the next step, hides the overlay until a
 * later call, or ends the guide through GuideManager. Work that has to wait goes through the
 * shared timers or through polls run on Main. arenaHold carries guide 2's pause from one step to
 * the next.
 */
#include "game/ui/home/GuideScripts.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CameraControl.h"
#include "game/battle/GroupControl.h"
#include "game/battle/GroupMoveBase.h"
#include "game/battle/GroupStatePost.h"
#include "game/battle/PVPLevel.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/RoleSpawner.h"
#include "game/data/FHeroData.h"
#include "game/data/PlayerData.h"
#include "game/framework/GamePools.h"
#include "game/framework/GameState.h"
#include "game/framework/Main.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/CircleShaderController.h"
#include "game/ui/home/GuideData.h"
#include "game/ui/home/GuideItem.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"
#include "game/ui/hud/ArrowItem.h"
#include "game/ui/progression/GroupSkillUI.h"

namespace game::GuideScripts {

namespace {

// ---- shared pieces --------------------------------------------------------------

GuideUI* Overlay() {
    return UIManager::HasInstance() ? UIManager::Instance().GetGameUIBase<GuideUI>(GuideUI::NAME) : nullptr;
}

bool Showing(const char* screen) {
    return UIManager::IsShowing(screen);
}

// Also hides the guide's other step objects; a guide without an item is left alone.
void ShowObjects(GuideUI& ui, int step) {
    if (GuideItem* item = ui.Item(ui.GuideID)) item->ShowGuides(step);
}

/// The step's objects, the overlay, its highlight and dialogue.
void ShowStep(GuideUI& ui, int step, float highlightDelay = 0.0f) {
    ShowObjects(ui, step);
    ui.SetBtnBGState(true);
    ui.ShowGuideData(highlightDelay);
}

/// The step is done already: its finishing rule runs now.
void DoneAtOnce(GuideUI& ui) {
    ui.CloseGuide();
}

/// The step's objects are cleared by the overlay before a finishing rule runs.
void HideOverlay(GuideUI& ui) {
    ui.SetBtnBGState(false);
}

/// Shows a step a little later, when the pop-up it points into is up; the
/// step must still be the one shown by then.
struct LaterShow {
    int Guide = -1;
    int Step = -1;
    float HighlightDelay = 0.0f;
    void Fire() {
        GuideUI* ui = Overlay();
        // The player may have moved on during the delay, so a show scheduled for guide 3, step 4
        // does nothing once another guide or step is up.
        if (!ui || ui->GuideID != Guide || GuideUI::curidx != Step || ui->StepDone()) return;
        ShowStep(*ui, Step, HighlightDelay);
    }
    void Schedule(int guide, int step, float delay, float highlightDelay) {
        Guide = guide;
        Step = step;
        HighlightDelay = highlightDelay;
        Scheduler& timers = Scheduler::Instance();
        // A timer still waiting would fire with the fields just overwritten, so it is removed and
        // at most one show is pending.
        timers.RemoveTimer(OnScheduler(this, &LaterShow::Fire));
        timers.AddTimer(delay, false, OnScheduler(this, &LaterShow::Fire));
    }
};
// Lives as long as the program, because the timer calls back into this object after the function
// that scheduled it has returned.
LaterShow laterShow;

/// Places the highlight again once a scrolled list has moved its target.
struct LaterHighlight {
    void Fire() {
        GuideUI* ui = Overlay();
        // Not tied to a step, unlike LaterShow: whichever highlight is up when the timer fires is
        // placed again.
        if (CircleShaderController* mask = ui ? ui->circleShader() : nullptr) mask->UpdateShow();
    }
    void Schedule(float delay) {
        Scheduler& timers = Scheduler::Instance();
        timers.RemoveTimer(OnScheduler(this, &LaterHighlight::Fire));
        timers.AddTimer(delay, false, OnScheduler(this, &LaterHighlight::Fire));
    }
};
LaterHighlight laterHighlight;

// ---- guide 0: the first battle --------------------------------------------------

constexpr int MoveStep = 2;
constexpr int KillStep = 3;
constexpr int OverviewStep = 6;
constexpr int OverlayStep = 7;
constexpr int LastBattleStep = 8;
// These offsets are added to the army's position without its rotation, so they follow the world
// axes whichever way the army faces.
const glm::vec3 Front{0, 0, SpawnDistance};
const glm::vec3 Behind{0, 0, -SpawnDistance};
const glm::vec3 Left{-SpawnDistance, 0, 0};
const glm::vec3 OverviewPosition{0, 280, 10};

bool AtFirstBattleStep(int step) {
    GuideUI* ui = Overlay();
    return ui && ui->GuideID == GuideManager::FirstBattleGuide && GuideUI::curidx == step;
}

PlayerGroup* PlayerArmy() {
    GroupControl* registry = GroupControl::Instance();
    return registry ? registry->GetLocalPlayer() : nullptr;
}

wh::Routine CheckFreedomSoldier() {
    RoleSpawner* spawner = RoleSpawner::Instance();
    while (spawner && !spawner->FreedomRoles().empty()) {
        co_await wh::WaitForSeconds(PollSeconds);
        // Fetched again after each wait, since the spawner may have gone while the routine slept;
        // a missing one ends the loop.
        spawner = RoleSpawner::Instance();
    }
    // Steps 1 and 5 are the ones that spawn soldiers. If the tutorial has left them, the poll ends
    // without closing some other step.
    if (AtFirstBattleStep(1) || AtFirstBattleStep(5)) GuideManager::Instance().CloseGuide(0);
}

// Ends the move step once an army other than the player's has a move target. Leaving the step ends
// the poll as well.
wh::Routine CheckMoveToGroup() {
    bool seen = false;
    while (AtFirstBattleStep(MoveStep) && !seen) {
        PlayerGroup* self = PlayerArmy();
        if (GroupControl* registry = GroupControl::Instance())
            for (PlayerGroup* group : registry->GetAllGroup())
                if (group && group != self && group->GroupMove() && group->GroupMove()->MoveTarget.Get())
                    seen = true;
        // Waits once more even when a target has just been seen, which is why the step is checked
        // again before closing.
        co_await wh::WaitForSeconds(PollSeconds);
    }
    if (AtFirstBattleStep(MoveStep)) GuideManager::Instance().CloseGuide(0);
}

void StartOnMain(wh::Routine routine) {
    if (Main* main = Main::Instance())
        main->StartRoutine(std::move(routine));
    else
        wh::Log::Error("GuideScripts: there is no Main to run the first battle's poll on");
}

void SpawnSoldiers(int count) {
    PlayerGroup* army = PlayerArmy();
    RoleSpawner* spawner = RoleSpawner::Instance();
    if (!army || !spawner) {
        wh::Log::Error("GuideScripts: no army or spawner for the first battle's soldiers");
        return;
    }
    spawner->CreateGuideFreedom(count, nullptr, army->GroupTrans().Position() + Front);
    // The poll starts after the spawn, because it takes an empty list of soldiers as the goal
    // reached.
    StartOnMain(CheckFreedomSoldier());
}

/// Opponents `first`.. of the arena, each on its own layer (first + 1..) at
/// its offset from the player's army.
void SpawnOpponents(int first, const std::vector<glm::vec3>& offsets) {
    PVPLevel* arena = PVPLevel::HasInstance() ? &PVPLevel::Instance() : nullptr;
    GroupControl* registry = GroupControl::Instance();
    PlayerGroup* army = PlayerArmy();
    if (!arena || !registry || !army) {
        wh::Log::Error("GuideScripts: no arena, registry or army for the first battle's opponents");
        return;
    }
    GroupControl::ArmyList armies;
    std::vector<int> layers;
    std::vector<glm::vec3> positions;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // With first = 1 and two offsets, k is 1 and then 2, which gives layers 2 and 3; the
        // opponent of step 2 has k = 0 and layer 1.
        const int k = first + int(i);
        // A skipped opponent leaves a gap instead of shifting the others, and the three lists grow
        // together, so equal positions in them describe the same army.
        if (k >= PVPLevel::OpponentCount || !arena->OtherGroupData[std::size_t(k)]) continue;
        armies.push_back(arena->OtherGroupData[std::size_t(k)]);
        layers.push_back(k + 1);
        positions.push_back(army->GroupTrans().Position() + offsets[i]);
    }
    registry->CreateOtherGroup(armies, layers, positions);
    if (GroupStatePost* labels = GroupStatePost::Instance()) labels->CreateAddGroupState();
}

void OverviewCamera() {
    CameraControl* camera = CameraControl::Instance();
    if (!camera) return;
    camera->SetZoomValue(OverviewZoom);
    camera->SetTargetZoom(OverviewZoom);
    camera->SetPitchAngle(OverviewPitch);
    camera->SkipAnimation();
    // Disabled once zoom and pitch are applied and before the position is set, so the controller
    // cannot move the camera off that spot. BattleCamera enables it again in the next step.
    camera->SetEnabled(false);
    camera->GetTransform().SetLocalPosition(OverviewPosition);
}

void BattleCamera() {
    CameraControl* camera = CameraControl::Instance();
    if (!camera) return;
    // Without an arena the parameters stay as they are, but the controller is still enabled so
    // that the camera does not remain fixed.
    if (PVPLevel::HasInstance()) camera->SetParamter(PVPLevel::Instance().CamerParamter);
    camera->SetEnabled(true);
    camera->SkipAnimation();
}

/// An arrow from the overlay's template under the step's object, first
/// among its siblings; null (logged) without template, step or pools.
ArrowItem* SpawnArrow(GuideUI& ui, int step) {
    wh::SceneObject* tpl = ui.ArrowTemplate();
    GuideItem* item = ui.Item(ui.GuideID);
    GuideData* stepObject = item ? item->Step(step) : nullptr;
    GamePools* pools = GamePools::Instance();
    wh::SceneObject* arrow = tpl && stepObject && pools ? pools->Spawn(*tpl, &stepObject->GetTransform()) : nullptr;
    if (!arrow) {
        wh::Log::Error("GuideScripts: no arrow for step " + std::to_string(step) + " of the first battle");
        return nullptr;
    }
    // Scale and active state are set on each spawn, since an arrow reused from a pool can still
    // carry those of its last use.
    arrow->GetTransform().SetLocalScale(glm::vec3(1.0f));
    arrow->SetActive(true);
    arrow->GetTransform().SetAsFirstSibling();
    return arrow->GetOrAddComponent<ArrowItem>();
}

// Call it after SpawnSoldiers: it walks the list as it is now, and soldiers added later get no
// arrow.
void ArrowsOverSoldiers(GuideUI& ui, int step) {
    RoleSpawner* spawner = RoleSpawner::Instance();
    if (!spawner) return;
    for (NPCUnit* soldier : spawner->FreedomRoles())
        if (ArrowItem* arrow = SpawnArrow(ui, step)) arrow->SetValue(*arrow->GetTransform().Parent(), *soldier);
}

void ArrowsOverArmies(GuideUI& ui, int step) {
    GroupControl* registry = GroupControl::Instance();
    if (!registry) return;
    // Covers each opponent registered at this moment, including those left from an earlier step.
    for (PlayerGroup* group : registry->GetAllGroup())
        if (group && !group->IsLocalPlayer())
            if (ArrowItem* arrow = SpawnArrow(ui, step)) arrow->SetValue(*arrow->GetTransform().Parent(), *group);
}

void Guide0(GuideUI& ui, int step) {
    ShowObjects(ui, step);
    // The background is off and the hole cleared so that the player can act in the battle; of
    // these steps, only OverlayStep turns the background on again.
    ui.SetBtnBGState(false);
    if (CircleShaderController* mask = ui.circleShader()) mask->ClearCircle();
    switch (step) {
    case 1:
        SpawnSoldiers(FirstSoldiers);
        ArrowsOverSoldiers(ui, step);
        break;
    case MoveStep:
        // Arrows hang under the step's object, so step 2 must exist, which takes at least three
        // steps. The poll below starts either way.
        if (ui.StepCount(ui.GuideID) > MoveStep) {
            SpawnOpponents(0, {Behind});
            ArrowsOverArmies(ui, step);
        }
        StartOnMain(CheckMoveToGroup());
        break;
    case 5:
        SpawnSoldiers(SecondSoldiers);
        ArrowsOverSoldiers(ui, step);
        break;
    case OverviewStep:
        OverviewCamera();
        break;
    case OverlayStep:
        BattleCamera();
        MessageCenter::Instance().SendNotification(MessageID::GUIDE_GUIDESKILL_SPEED);
        ui.SetBtnBGState(true);
        break;
    case LastBattleStep:
        if (ui.StepCount(ui.GuideID) > LastBattleStep) {
            SpawnOpponents(1, {Behind, Left});
            ArrowsOverArmies(ui, step);
        }
        break;
    default:
        break;
    }
    // The line of each step tells the player what to do; the battle stays
    // touchable around it.
    ui.ShowGuideData(0.0f);
}

// Steps 0 to 2 go straight on, 3 hides the overlay and waits, 4 to 6 hide it and go on, and 7 goes
// on with the background left as it is. Step 8 does nothing here, so the end of guide 0 has to be
// called from elsewhere.
void FinishGuide0(GuideUI& ui, int step) {
    if (step <= MoveStep) {
        ui.ShowGuide(ui.GuideID);
    } else if (step == KillStep) {
        HideOverlay(ui); // the next army killed shows step 4
    } else if (step < OverlayStep) {
        HideOverlay(ui);
        ui.ShowGuide(ui.GuideID);
    } else if (step == OverlayStep) {
        ui.ShowGuide(ui.GuideID);
    }
}

// ---- guide 1: group skills ----------------------------------------------------------

constexpr const char* ActiveSkillList = "Active/ScrollViewActive/Viewport/SkillParent_Active";

GroupSkillUI* SkillPage() {
    return UIManager::HasInstance() ? UIManager::Instance().GetGameUIBase<GroupSkillUI>("GroupSkillUI")
                                    : nullptr;
}

void MoveSkillList(int idx) {
    if (GroupSkillUI* page = SkillPage()) page->MoveToIdx(0, idx); // the active skills
}

/// The position of skill `id`'s row in the active list, or -1.
int SkillListPos(std::uint32_t id) {
    wh::SceneObject* view =
        UIManager::HasInstance() ? UIManager::Instance().GetView("GroupSkillUI") : nullptr;
    wh::Transform* list = view ? view->GetTransform().Find(ActiveSkillList) : nullptr;
    if (!list) return -1;
    // Rows are found by object name, so this prefix must match the names the skill page gives
    // them.
    const std::string name = "GroupSkillItem" + std::to_string(id);
    int pos = 0;
    for (int i = 0; i < list->ChildCount(); ++i) {
        const wh::SceneObject& row = list->GetChild(i)->GetObject();
        // Skipped rows are not counted: with the hidden template as child 0 and the wanted row as
        // child 2, the result is 1.
        if (!row.ActiveSelf()) continue; // the row template
        if (row.Name() == name) return pos;
        ++pos;
    }
    return -1;
}

/// Shows a skill step, unless the skill is in use already. The list
/// scrolls to the skill's row, so its Use button is on screen, and the
/// highlight follows it once the list has moved.
void SkillStep(GuideUI& ui, std::uint32_t id) {
    if (!ui.GuideGroupSkillUse(id) || !SkillPage()) return;
    const int pos = SkillListPos(id);
    // A row that is not found gives -1, and the list then scrolls to a fixed position instead.
    MoveSkillList(pos >= 0 ? pos : ThirdSkillListPos);
    laterHighlight.Schedule(HighlightAgain);
}

void Guide1(GuideUI& ui, int step) {
    ShowObjects(ui, step);
    ui.SetBtnBGState(true);
    switch (step) {
    // Two steps in a row deal with the first skill, so both scroll to the same row.
    case 1:
    case 2:
        SkillStep(ui, FirstSkill);
        break;
    case 3:
        SkillStep(ui, SecondSkill);
        break;
    case 4:
        SkillStep(ui, ThirdSkill);
        break;
    case 5:
        ui.ShowGuideData(0.0f);
        MoveSkillList(0);
        break;
    default:
        ui.ShowGuideData(0.0f);
        break;
    }
}

void FinishGuide1(GuideUI& ui, int step) {
    if (step < 5) {
        ui.ShowGuide(ui.GuideID);
    } else if (step == 5) {
        // Hidden before the guide is finished: FinishGuide opens guide 2 right away, and hiding
        // afterwards would switch off the background guide 2 has just turned on.
        HideOverlay(ui);
        GuideManager::Instance().FinishGuide(); // guide 2 opens at once
    }
}

// ---- guide 2: the first home battle ----------------------------------------------

constexpr int PauseStep = 2;

/// The arena match that is being played, or null (the chapter map, a level).
PVPLevel* RunningArena() {
    auto* arena = dynamic_cast<PVPLevel*>(GameState::RunningController());
    if (!arena) return nullptr;
    const EGamePlayState state = arena->PlayState();
    // In other play states the arena counts as not running, so a match that is over is neither
    // paused nor resumed.
    return state == EGamePlayState::Enter || state == EGamePlayState::OnPlay ? arena : nullptr;
}

/// Step 2's pause of the arena, until step 2 ends or the next step comes.
/// Whoever resumes the arena first (the pause menu, the match's end) ends
/// the hold too, so a later step never resumes a pause that is not its own.
struct ArenaHold {
    // True only for a pause that Hold made itself.
    bool Held = false;

    void OnArenaPause(bool paused) {
        if (!paused) Drop();
    }
    void Drop() {
        // Asks for the level itself and not for RunningArena, so the handler is removed even when
        // the match has left its playing states.
        if (PVPLevel* arena = Held && PVPLevel::HasInstance() ? &PVPLevel::Instance() : nullptr)
            arena->mGamePasue -= wh::Delegate(this, &ArenaHold::OnArenaPause);
        Held = false;
    }
    void Hold() {
        PVPLevel* arena = RunningArena();
        // An arena that is already paused is not taken over, because that pause belongs to someone
        // else. When step 2 is shown again, this also leaves its own hold in place.
        if (!arena || arena->mIsPause()) return; // nothing to hold on the PVE path
        arena->OnPause();
        arena->mGamePasue += wh::Delegate(this, &ArenaHold::OnArenaPause);
        Held = true;
    }
    /// Lets go of the arena step 2 paused, whichever step comes next.
    void Release() {
        if (!Held) return;
        // The handler goes first, so the resume below does not call back into this hold.
        Drop();
        PVPLevel* arena = RunningArena();
        // If the match has ended or runs again already, there is nothing to resume and the skill
        // cooldowns are left alone.
        if (!arena || !arena->mIsPause()) return;
        arena->OnResume();
        if (GroupControl* registry = GroupControl::Instance()) registry->ResetSkillCD();
    }
};
ArenaHold arenaHold;

void HoldArena() {
    arenaHold.Hold();
}

void ReleaseArena() {
    arenaHold.Release();
}

void Guide2(GuideUI& ui, int step) {
    // Runs for each step but 2, so the arena does not stay paused when another step is shown
    // before step 2's finishing rule has run.
    if (step != PauseStep) ReleaseArena();
    ShowObjects(ui, step);
    ui.SetBtnBGState(true);
    switch (step) {
    case 0:
        if (!Showing("BottomBarUI") || Showing("PVPUI")) {
            DoneAtOnce(ui);
            // Must leave here: the finishing rule of step 0 has already asked for the next step,
            // and showing data now would disturb it.
            return;
        }
        break;
    case 1:
        if (!Showing("BottomBarUI")) {
            DoneAtOnce(ui);
            return;
        }
        break;
    case PauseStep:
        HoldArena();
        break;
    default:
        break;
    }
    ui.ShowGuideData(0.0f);
}

// Step 0 goes on at once; 1 to 4 only hide the overlay and wait for the next call. Nothing here
// ends the guide, so that call comes from elsewhere.
void FinishGuide2(GuideUI& ui, int step) {
    if (step == 0) {
        ui.ShowGuide(ui.GuideID);
        return;
    }
    if (step > 4) return;
    HideOverlay(ui);
    if (step == PauseStep) ReleaseArena();
}

// ---- guide 3: hero equipment --------------------------------------------------------

struct HeroState {
    FHeroData* Hero = nullptr;
    bool Filled = false;    ///< slot 1 wears something
    bool HasRecord = false; ///< slot 1 has a level record
    bool Levelled = false;  ///< that record is above 1
};

HeroState CurrentHero() {
    HeroState s;
    const PlayerData* player = PlayerData::Existing();
    s.Hero = player ? player->GetHero(player->CurUseHeroUID()) : nullptr;
    // Without a hero all flags stay false, so Guide3 takes steps 1, 3 and 4 as done but still
    // shows step 2.
    if (!s.Hero) return s;
    s.Filled = s.Hero->GetEquipUid(GuideSlot) != 0;
    const std::uint32_t* level = s.Hero->SlotLevel.Find(GuideSlot);
    s.HasRecord = level != nullptr;
    s.Levelled = level && *level > 1;
    return s;
}

void Guide3(GuideUI& ui, int step) {
    ShowObjects(ui, step);
    ui.SetBtnBGState(true);
    const HeroState s = CurrentHero();
    const bool levelOne = s.Hero && s.Hero->Level == 1;
    bool done = false;
    switch (step) {
    case 0:
        // Done when the hero screen is open, or when the hero is past level 1 and the slot is
        // filled, with no record or one above 1. A level 3 hero whose filled slot has a record of
        // 1 still gets this step.
        done = Showing("HeroUI") || (s.Hero && !levelOne && s.Filled && (!s.HasRecord || s.Levelled));
        break;
    case 1:
        done = !levelOne;
        break;
    case 2:
        done = s.Filled;
        break;
    case 3:
        done = !s.Filled || s.Levelled;
        break;
    case 4:
        // Shown only for a record that is not yet above 1; a missing record counts as done.
        if (!s.HasRecord || s.Levelled) {
            done = true;
        } else {
            // The delay is used twice, first before the step appears and then for its highlight.
            // The return keeps the highlight from being shown now as well.
            laterShow.Schedule(ui.GuideID, step, LaterStep, LaterStep);
            return;
        }
        break;
    default:
        break;
    }
    // Done steps chain through FinishGuide3: for a level 5 hero with the slot filled and at level
    // 3, steps 0 to 4 are each done at once and the guide finishes without a highlight.
    if (done)
        DoneAtOnce(ui);
    else
        ui.ShowGuideData(0.0f);
}

void FinishGuide3(GuideUI& ui, int step) {
    if (step < 4) {
        ui.ShowGuide(ui.GuideID);
    } else if (step == 4) {
        HideOverlay(ui);
        GuideManager::Instance().FinishGuide(ui.GuideID);
    }
}

// ---- guides 4 to 8: one home function each ------------------------------------------

void ShowEachStep(GuideUI& ui, int step) {
    ShowStep(ui, step);
}

/// The step before the last only clears; the last finishes the guide.
void FinishTwoSteps(GuideUI& ui, int step) {
    HideOverlay(ui);
    if (step == 1) GuideManager::Instance().FinishGuide(ui.GuideID);
}

void FinishOneStep(GuideUI& ui, int step) {
    HideOverlay(ui);
    if (step == 0) GuideManager::Instance().FinishGuide(ui.GuideID);
}

constexpr const char* LeftGroupNode = "Guide8_0";

void Guide8(GuideUI& ui, int step) {
    if (step == 0) {
        // The left group already open: nothing to open; the guide waits
        // until it is opened again.
        wh::SceneObject* node =
            wh::World::TryCurrent() ? wh::World::TryCurrent()->Find(LeftGroupNode) : nullptr;
        wh::Transform* opener =
            node && node->GetTransform().ChildCount() > 0 ? node->GetTransform().GetChild(0) : nullptr;
        // An active first child means the left group can still be opened. A missing world, node or
        // child is handled like an inactive one.
        if (opener && opener->GetObject().ActiveSelf()) {
            ShowStep(ui, step);
        } else {
            ShowObjects(ui, step);
            DoneAtOnce(ui);
        }
        return;
    }
    // Only the highlight of step 1 is delayed; its objects and the background appear at once.
    ShowStep(ui, step, step == 1 ? LaterStep : 0.0f);
}

} // namespace

// A pause made from the menu leaves this false.
bool ArenaHeldByGuide() {
    return arenaHold.Held;
}

void Install() {
    // The hold outlives a single battle, so one left over is cleared first; Drop removes the
    // handler without resuming the arena.
    arenaHold.Drop();
    GuideUI::SetScript(0, {Guide0, FinishGuide0});
    GuideUI::SetScript(1, {Guide1, FinishGuide1});
    GuideUI::SetScript(2, {Guide2, FinishGuide2});
    GuideUI::SetScript(3, {Guide3, FinishGuide3});
    // The finishing rule must fit the number of steps: FinishOneStep would end a two-step guide
    // after its first step, and FinishTwoSteps would never end a one-step guide.
    GuideUI::SetScript(4, {ShowEachStep, FinishTwoSteps});
    GuideUI::SetScript(5, {ShowEachStep, FinishOneStep});
    GuideUI::SetScript(6, {ShowEachStep, FinishOneStep});
    GuideUI::SetScript(7, {ShowEachStep, FinishOneStep});
    GuideUI::SetScript(8, {Guide8, FinishTwoSteps});
}

} // namespace game::GuideScripts
