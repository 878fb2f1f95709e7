#pragma once
// The tutorial overlay: on the Top layer, a dimmed screen with a hole over
// the control to press, a finger in the hole, a line of dialogue and the
// step's own decorations. It keeps the guide it shows and the step while
// hidden, so the next show of the same guide continues where it stopped and
// a show of another guide starts at its step 0.
//
// Argument: [0] int, the guide id to show; [1] optional GuideShow: Next (the
// default) moves on to the next step, Open (a guide's opener) shows the step
// again while it is shown and not yet done. Neither moves past the guide's
// last step, and a guide without a step to show leaves the overlay out of
// the way instead of dimming the screen.
//
// What each guide's steps do is the guide's script (SetScript); without one
// a step shows its objects, the overlay (guide 0 keeps the battle touchable
// except at its step 7) and its highlight and dialogue, and a done step moves
// on to the next or finishes the guide after its last.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/home/GuideUIBase.h"

namespace game {

class CircleShaderController;
class GuideItem;
class InputControl;

enum class GuideShow : int { Next = 0, Open = 1 };

class GuideUI : public GuideUIBase {
public:
    static constexpr const char* NAME = "GuideUI";
    static constexpr int GuideCount = 9;
    static constexpr const char* TargetMissingLog = "没有找到引导高亮位置";

    /// The step shown within the current guide (read by the HUD, the battle and the home bar).
    static inline int curidx = 0;

    /// A guide's script: what showing a step does, and what a done step does.
    struct Script {
        std::function<void(GuideUI&, int step)> Show;
        std::function<void(GuideUI&, int step)> Finish;
    };
    /// Replaces guide `guideId`'s script (empty parts fall back to the defaults).
    static void SetScript(int guideId, Script script);
    static void ResetScripts();

    GuideUI();
    ~GuideUI() override;

    int GuideID = -1; ///< the guide shown; -1 before the first show and after a restart

    void ShowGuide(int guideId, GuideShow mode = GuideShow::Next);
    /// The current step is done: its guide's finishing rule runs once.
    void CloseGuide();
    /// Hides the step's objects, the dialogue and the finger.
    void ClearGuide();
    /// The next show of any guide starts at its step 0.
    void RestartGuide();
    /// Shows or hides the overlay (with its mask); hidden, it blocks nothing.
    void SetBtnBGState(bool on);
    /// The current step's highlight (after `delaytime` seconds) and dialogue.
    void ShowGuideData(float delaytime);
    /// The active object a step's TargetName names: alternatives separated
    /// by '|', the first found wins; each is an object name (searched in the
    /// whole scene) or "Screen/path" below a shown screen's view. Null when none.
    static wh::SceneObject* FindTarget(std::string_view targetName);
    /// Done at once (false) when group skill `groupskillid` is already in
    /// use, else the step is shown (true).
    bool GuideGroupSkillUse(std::uint32_t groupskillid);

    // The battle joystick's touches; they act in guide 0 only.
    void OnBeginInput();
    void OnEndInput();
    void OnDownInput();

    CircleShaderController* circleShader() const;
    /// The template of the arrows over soldiers and armies (inactive).
    wh::SceneObject* ArrowTemplate() const { return Gobj_arrows.Get(); }
    GuideItem* Item(int guideId) const;
    /// Steps of guide `guideId` in the layout.
    int StepCount(int guideId) const;
    /// True once the step shown has been done (closed or cleared).
    bool StepDone() const { return StepDone_; }
    bool OverlayShown() const;

    // The defaults the scripts fall back to.
    static void DefaultShow(GuideUI& ui, int step);
    static void DefaultFinish(GuideUI& ui, int step);

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnDestory() override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

private:
    void BtnEvnt_GuideUI();
    /// Listens to the battle joystick's drag begin, drag end and press; the
    /// joystick comes with each battle screen, so every show checks it.
    void BindJoystick();
    void UnbindJoystick();
    static std::array<Script, GuideCount>& Scripts();

    wh::Ref<CircleShaderController> circleShader_;
    wh::Ref<InputControl> Joystick_;
    std::vector<wh::Ref<GuideItem>> AllGuide;
    bool StepDone_ = true;
};

} // namespace game
