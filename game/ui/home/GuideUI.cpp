/*
 * Runs the tutorial overlay as a small state machine over the current guide, its step index and a
 * flag telling whether the shown step is done. ShowGuide picks the step and hands it to the
 * guide's Show script or DefaultShow; CloseGuide ends it once and hands it to Finish or
 * DefaultFinish, which usually calls ShowGuide again. Overlay presses, joystick touches and
 * notifications all feed into these two. The scripts and the step index are static and so shared
 * by the whole class, while the guide id and the done flag belong to the overlay object.
 */
#include "game/ui/home/GuideUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/battle/InputControl.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/CircleShaderController.h"
#include "game/ui/home/GuideItem.h"
#include "game/ui/home/GuideManager.h"

namespace game {

namespace {

constexpr int FirstBattleOverlayStep = 7; ///< the one step of guide 0 that shows the overlay
constexpr int FirstBattleKillStep = 3;    ///< guide 0 waits here for an army to be killed

} // namespace

// A function-local static is built on first use, so scripts can be installed before an overlay
// exists, and they outlive it.
std::array<GuideUI::Script, GuideUI::GuideCount>& GuideUI::Scripts() {
    static std::array<Script, GuideCount> scripts;
    return scripts;
}

void GuideUI::SetScript(int guideId, Script script) {
    if (guideId < 0 || guideId >= GuideCount) {
        wh::Log::Error("GuideUI: no guide " + std::to_string(guideId) + " to script");
        return;
    }
    Scripts()[std::size_t(guideId)] = std::move(script);
}

// Assigning an empty array leaves both parts of each script unset, so every guide falls back to
// DefaultShow and DefaultFinish.
void GuideUI::ResetScripts() {
    Scripts() = {};
}

GuideUI::GuideUI() {
    curidx = 0; // one overlay per run: its step starts with it
}

// The delegates hold this object's pointer, so they must be off the joystick before it dies. After
// OnDestory the second call finds Joystick_ empty and does nothing.
GuideUI::~GuideUI() {
    UnbindJoystick();
}

void GuideUI::OnInitialize(wh::Transform& uiRoot) {
    // The base binds the widgets first; the lines below read Btn_BtnBG and Gobj_arrows.
    GuideUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnBG, wh::Delegate(this, &GuideUI::BtnEvnt_GuideUI));
    CanOpenRepeat = true;
    if (wh::Button* bg = Btn_BtnBG.Get())
        circleShader_ = bg->GetObject().GetComponent<CircleShaderController>();
    if (!circleShader_) wh::Log::Error("GuideUI: the overlay has no CircleShaderController");
    // The position in AllGuide is the guide id, so the order of the GuideItem components in the
    // layout decides which guide each one serves.
    for (GuideItem* item : uiRoot.GetObject().GetComponentsInChildren<GuideItem>(true))
        AllGuide.emplace_back(item);
    if (wh::SceneObject* arrows = Gobj_arrows.Get()) arrows->SetActive(false);
}

void GuideUI::BindJoystick() {
    InputControl* joystick = InputControl::Instance();
    // The same joystick is left alone, since subscribing again on each show would make one touch
    // act several times. A different one is subscribed only after the old one is released.
    if (joystick == Joystick_.Get()) return;
    UnbindJoystick();
    if (!joystick) return;
    joystick->OnBegin += wh::Delegate(this, &GuideUI::OnBeginInput);
    joystick->OnEnd += wh::Delegate(this, &GuideUI::OnEndInput);
    joystick->OnDown += wh::Delegate(this, &GuideUI::OnDownInput);
    Joystick_ = wh::Ref<InputControl>(joystick);
}

void GuideUI::UnbindJoystick() {
    if (InputControl* joystick = Joystick_.Get()) {
        joystick->OnBegin -= wh::Delegate(this, &GuideUI::OnBeginInput);
        joystick->OnEnd -= wh::Delegate(this, &GuideUI::OnEndInput);
        joystick->OnDown -= wh::Delegate(this, &GuideUI::OnDownInput);
    }
    Joystick_ = {};
}

void GuideUI::OnDestory() {
    UnbindJoystick();
}

void GuideUI::OnShow(const wh::Args& paras) {
    BindJoystick();
    // A show without arguments only refreshes the joystick binding; guide and step stay as they
    // are.
    if (paras.Size() == 0) return;
    const auto id = paras.TryGet<int>(0);
    if (!id) {
        wh::Log::Error("GuideUI: wants [int guide id, GuideShow]; the overlay is left as it was");
        return;
    }
    const GuideShow mode = paras.TryGet<GuideShow>(1).value_or(GuideShow::Next);
    if (CircleShaderController* mask = circleShader()) mask->FullCircle();
    ShowGuide(*id, mode);
}

CircleShaderController* GuideUI::circleShader() const {
    return circleShader_.Get();
}

GuideItem* GuideUI::Item(int guideId) const {
    if (guideId < 0 || guideId >= int(AllGuide.size())) return nullptr;
    return AllGuide[std::size_t(guideId)].Get();
}

int GuideUI::StepCount(int guideId) const {
    GuideItem* item = Item(guideId);
    return item ? item->StepCount() : 0;
}

bool GuideUI::OverlayShown() const {
    wh::Button* bg = Btn_BtnBG.Get();
    return bg && bg->GetObject().ActiveInHierarchy();
}

// Another guide starts at step 0. For the same guide, Next always tries to advance, while Open
// does so only once the step is done. With three steps, a done step 1 gives 1 + 1 < 3 and moves to
// 2; from 2, 2 + 1 < 3 fails and step 2 is shown again.
void GuideUI::ShowGuide(int guideId, GuideShow mode) {
    if (guideId < 0 || guideId >= int(AllGuide.size())) {
        wh::Log::Warning("GuideUI: there is no guide " + std::to_string(guideId));
        return;
    }
    if (guideId == GuideID) {
        // An opener while the step is still up shows it again; a step never
        // passes the guide's last one (no dimmed screen without a step).
        const bool advance = mode == GuideShow::Next || StepDone_;
        if (advance && curidx + 1 < StepCount(GuideID))
            curidx += 1;
        else if (advance)
            wh::Log::Info("GuideUI: guide " + std::to_string(GuideID) + " is at its last step " +
                          std::to_string(curidx) + "; shown again");
    } else {
        GuideID = guideId;
        curidx = 0;
    }
    // GuideID may already be the new guide here, so this clears the new guide's objects; the loop
    // below hides the previous guide by deactivating its item.
    ClearGuide();
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->GuideStep(GuideID, curidx);
    for (std::size_t i = 0; i < AllGuide.size(); ++i)
        if (GuideItem* item = AllGuide[i].Get()) item->GetObject().SetActive(int(i) == GuideID);
    GuideItem* item = Item(GuideID);
    if (!item || !item->Step(curidx)) {
        // A guide whose steps are not laid out must not leave a screen that
        // swallows every touch.
        SetBtnBGState(false);
        // Marking the absent step as done makes a later CloseGuide return early, so no finishing
        // rule runs for a step that was not shown.
        StepDone_ = true;
        wh::Log::Warning("GuideUI: guide " + std::to_string(GuideID) + " has no step " +
                         std::to_string(curidx) + "; the overlay stays out of the way");
        return;
    }
    // Must come before Show runs: a script may close the step at once, as GuideGroupSkillUse does,
    // and CloseGuide ignores a step already marked done.
    StepDone_ = false;
    const Script& script = Scripts()[std::size_t(GuideID)];
    if (script.Show)
        script.Show(*this, curidx);
    else
        DefaultShow(*this, curidx);
}

void GuideUI::DefaultShow(GuideUI& ui, int step) {
    if (GuideItem* item = ui.Item(ui.GuideID)) item->ShowGuides(step);
    // The first battle stays touchable, except for its overlay step.
    const bool overlay = ui.GuideID != GuideManager::FirstBattleGuide || step == FirstBattleOverlayStep;
    ui.SetBtnBGState(overlay);
    if (!overlay)
        if (CircleShaderController* mask = ui.circleShader()) mask->ClearCircle();
    ui.ShowGuideData(0.0f);
}

// The order matters. ClearGuide needs the old step index, and StepDone_ is set before Finish
// because Finish may show the next step, which resets the flag; setting it afterwards would mark
// that new step as done.
void GuideUI::CloseGuide() {
    if (GuideID < 0 || StepDone_) return; // a step is done once
    ClearGuide();
    StepDone_ = true;
    const Script& script = Scripts()[std::size_t(GuideID)];
    if (script.Finish)
        script.Finish(*this, curidx);
    else
        DefaultFinish(*this, curidx);
}

// In the first battle, steps 0 to 2 and 4 to 7 lead straight on, step 3 waits for a kill, and a
// later step does nothing here, so this default does not call FinishGuide for guide 0. Other
// guides advance until the last step: with two steps, step 0 gives 1 < 2 and goes on, step 1 gives
// 2 < 2 and finishes.
void GuideUI::DefaultFinish(GuideUI& ui, int step) {
    const int id = ui.GuideID;
    if (id == GuideManager::FirstBattleGuide) {
        if (step <= 2) {
            ui.ShowGuide(id);
        } else if (step == FirstBattleKillStep) {
            ui.SetBtnBGState(false); // waits for the next army killed
        } else if (step <= 6) {
            ui.SetBtnBGState(false);
            ui.ShowGuide(id);
        } else if (step == FirstBattleOverlayStep) {
            ui.ShowGuide(id);
        }
        return;
    }
    if (step + 1 < ui.StepCount(id)) {
        ui.ShowGuide(id);
        return;
    }
    ui.SetBtnBGState(false);
    GuideManager::Instance().FinishGuide(id);
}

// Leaves StepDone_ and the overlay button untouched, so a step that was only cleared can still be
// closed and run its finishing rule.
void GuideUI::ClearGuide() {
    if (GuideItem* item = Item(GuideID)) item->ShowGuides(-1);
    if (wh::SceneObject* dialogue = Gobj_Dialogue.Get()) dialogue->SetActive(false);
    if (wh::SceneObject* finger = Gobj_Finger.Get()) finger->SetActive(false);
}

void GuideUI::RestartGuide() {
    // No valid guide id equals -1, so the next ShowGuide takes its other-guide branch and starts
    // at step 0.
    GuideID = -1;
    curidx = 0;
    StepDone_ = true;
}

void GuideUI::SetBtnBGState(bool on) {
    if (wh::Button* bg = Btn_BtnBG.Get()) bg->GetObject().SetActive(on);
}

// Highlight and dialogue are independent: a target that is not found is logged, yet the dialogue
// still appears. An empty TargetName means no highlight and a DialogueID of 0 means no dialogue.
void GuideUI::ShowGuideData(float delaytime) {
    GuideItem* item = Item(GuideID);
    GuideData* step = item ? item->Step(curidx) : nullptr;
    if (!step) return;
    wh::SceneObject* target = FindTarget(step->TargetName);
    wh::RectTransform* rect = target ? target->GetComponent<wh::RectTransform>() : nullptr;
    if (rect) {
        if (CircleShaderController* mask = circleShader())
            mask->SetShowGuide(rect, step->HoleType, Gobj_Finger.Get(), step->RaycastType, delaytime);
    } else if (!step->TargetName.empty()) {
        wh::Log::Error(std::string(TargetMissingLog) + step->TargetName);
    }
    if (step->DialogueID != 0) {
        if (wh::Text* text = Txt_TextContent.Get())
            text->SetText(
                wh::ConfigParse::ReplaceNewLineSymbol(CommonFunction::GetConstString(step->DialogueID)));
        if (wh::SceneObject* dialogue = Gobj_Dialogue.Get()) dialogue->SetActive(true);
    }
}

// Takes the alternatives from left to right. For "A/b/c|d" the first is "A/b/c", split at its
// first slash into screen "A" and path "b/c"; if A is not showing or b/c is not active, "d" is
// searched in the whole scene. Empty alternatives, as in "a||b", are skipped.
wh::SceneObject* GuideUI::FindTarget(std::string_view targetName) {
    wh::World* world = wh::World::TryCurrent();
    if (!world) return nullptr;
    while (!targetName.empty()) {
        const auto bar = targetName.find('|');
        const std::string_view one = targetName.substr(0, bar);
        targetName = bar == std::string_view::npos ? std::string_view{} : targetName.substr(bar + 1);
        if (one.empty()) continue;
        const auto slash = one.find('/');
        if (slash == std::string_view::npos) {
            if (wh::SceneObject* found = world->Find(one)) return found;
            continue;
        }
        // "Screen/path": below a shown screen's view.
        const std::string screen(one.substr(0, slash));
        if (!UIManager::HasInstance() || !UIManager::Instance().IsTheUIShowing(screen)) continue;
        wh::SceneObject* view = UIManager::Instance().GetView(screen);
        wh::Transform* t = view ? view->GetTransform().Find(one.substr(slash + 1)) : nullptr;
        if (t && t->GetObject().ActiveInHierarchy()) return &t->GetObject();
    }
    return nullptr;
}

// Meant for a step being shown: CloseGuide needs StepDone_ to be false. Without player data the
// skill counts as not in use, so the step is displayed.
bool GuideUI::GuideGroupSkillUse(std::uint32_t groupskillid) {
    const PlayerData* player = PlayerData::Existing();
    if (player && player->GroupSkillIsUsing(groupskillid)) {
        CloseGuide();
        return false;
    }
    ShowGuideData(0.0f);
    return true;
}

void GuideUI::BtnEvnt_GuideUI() {
    CircleShaderController* mask = circleShader();
    // A press on the overlay is ignored only while the mask has a target with the LightValid rule.
    // Without a mask or target any press closes the step, so a step with only dialogue can still
    // be left.
    if (!mask || !mask->HasTarget() || mask->RaycastType() != GuideRaycastType::LightValid) CloseGuide();
}

void GuideUI::OnBeginInput() {
    if (GuideID != GuideManager::FirstBattleGuide) return;
    if (curidx == 0) {
        CloseGuide();
    } else if (curidx == FirstBattleKillStep && !StepDone_) {
        // DefaultFinish keeps curidx at 3 here, so the kill notification still matches and
        // advances to 4.
        CloseGuide(); // hides the step; the next kill shows step 4
    }
}

void GuideUI::OnEndInput() {
    if (GuideID != GuideManager::FirstBattleGuide) return;
    // Covers a drag end that arrives while step 3 or 4 is still open; if the press or drag begin
    // already closed it, StepDone_ or the new index stops a second close.
    if ((curidx == FirstBattleKillStep || curidx == 4) && !StepDone_) CloseGuide();
}

void GuideUI::OnDownInput() {
    if (GuideID != GuideManager::FirstBattleGuide) return;
    if (curidx == 4 || curidx == 6 || curidx == 7) {
        CloseGuide();
    } else if (curidx == 8) {
        ClearGuide(); // the last step: a press only clears it
    }
}

std::optional<std::vector<std::uint32_t>> GuideUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_LEVEL_TARGET_KILLONE, MessageID::GUIDE_CLOSEGUIDE,
                                      MessageID::GUIDE_CLEARGUIDE};
}

void GuideUI::NotificationHandle(std::uint32_t msgID, const wh::Args& /*content*/) {
    switch (msgID) {
    // Dismisses the step without running its finishing rule. As it then counts as done, a later
    // Open of the same guide moves on instead of repeating it.
    case MessageID::GUIDE_CLEARGUIDE:
        ClearGuide();
        SetBtnBGState(false);
        StepDone_ = true;
        break;
    case MessageID::GUIDE_CLOSEGUIDE:
        CloseGuide();
        break;
    case MessageID::UI_LEVEL_TARGET_KILLONE:
        // Uses the default Next mode, so the kill leads to step 4 whether or not a drag has
        // already closed step 3. Kills during other steps are ignored.
        if (GuideID == GuideManager::FirstBattleGuide && curidx == FirstBattleKillStep) ShowGuide(GuideID);
        break;
    default:
        break;
    }
}

} // namespace game
