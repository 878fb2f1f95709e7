#pragma once
// The battle screen's skill buttons: one per active group skill of the
// player's army (and the fixed speed skill), and the army chief's hero
// skill. Each shows its icon, name and cooldown; a press asks the battle to
// cast, and a refusal shows a short tip that fades in and out.
//
// Layout of a button (children by name): "RTGuidePos" (the rectangle the
// tutorial highlights; group skills only), "Icon", "CD" (the cooldown
// overlay), "TextSkillName", "TextCD", "SkillErrorTip"; the button is the
// object's own.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wh {
class GroupSkillData;
class GroupSkillUpgradeData;
class SkillData;
class SkillLevel;
class Transform;
} // namespace wh

namespace game {

/// Shared parts and the cooldown countdown of both kinds of button.
class GameSkillButton : public wh::Behaviour {
public:
    static constexpr float TipFadeIn = 0.5f;  ///< seconds of the refusal tip's fade to opaque
    static constexpr float TipHold = 0.5f;    ///< seconds it stays
    static constexpr float TipFadeOut = 0.2f; ///< seconds of its fade back

    wh::Ref<wh::Image> Icon, CD;
    wh::Ref<wh::Text> TextSkillName, TextCD, SkillErrorTip;
    wh::Ref<wh::Button> Btn;
    bool isUsing = false; ///< a cast request waits for its answer

    void Awake() override { Bind(); }
    void Start() override;

    /// The cooldown text, "0.0" of the seconds when above 0, else "".
    static std::string CDText(float seconds);

protected:
    virtual void OnClicked() = 0;
    void Bind();
    void ShowOverlay(bool on);
    void SetIcon(const std::string& sprite);
    /// The refusal tip with constant text `textId`.
    void ShowError(std::uint32_t textId);
    /// Counts `seconds` down once a frame while the match is not paused; hides the overlay at 0.
    wh::Routine CountDown(float seconds);
    void StartCountDown(float seconds);
    void StopCountDown();

private:
    void Click() { OnClicked(); }
    bool Bound_ = false, Started_ = false;
    wh::RoutineHandle CountDown_;
};

class GameGroupSkillItem : public GameSkillButton {
public:
    static constexpr std::uint32_t ErrorText = 76;

    wh::Ref<wh::Transform> RTGuidePos;
    const wh::GroupSkillData* groupSkillData = nullptr;
    const wh::GroupSkillUpgradeData* curData = nullptr;
    float CurCD = 0; ///< seconds left on the player's cooldown of this skill

    void SetValue(std::uint32_t id, int level);
    void InitCD();
    void OnClickedGroupSkill();
    void UseGroupSkillCallback(bool ok);

protected:
    void Update() override;
    void OnClicked() override { OnClickedGroupSkill(); }
};

class PlayerUnit;

class GameHeroSkillItem : public GameSkillButton {
public:
    static constexpr std::uint32_t ErrorText = 77;
    static constexpr std::uint32_t DeadText = 78;

    const wh::SkillData* mSkillData = nullptr;
    const wh::SkillLevel* mSkillLevelData = nullptr;

    void SetValue(std::uint32_t skillid, int herolv);
    void HeroSkillUserCallBack(bool ok);
    void SetHeroDie();

protected:
    void OnClicked() override;
};

} // namespace game
