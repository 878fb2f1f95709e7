#pragma once
// One chest of the day's liveness bar: its sure reward (gold, gems or
// stamina), the points it needs, a background for reached or not, and the
// glow, red point and get button while it can be opened.
//
// Children: "BGFalse", "BGTrue", "Gold|Gem|Vit" (each with "Text"),
// an "Eff" glow under each icon, "RedPoint", "BtnGet", "TextLivenessValue"; an
// Animator on the chest itself plays "Play" while it can be opened.
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/DropPropData.h"

namespace game {

class LivenessItem : public wh::Behaviour {
public:
    static constexpr const char* Play = "Play";
    static constexpr const char* Idle = "Idle";

    void SetValue(const wh::LivenessData& data);
    void UpdateValue(int curliveness);

    const wh::LivenessData* Data() const { return livenessData; }
    bool Claimable() const { return Claimable_; }

    void Awake() override;
    void Start() override;
    static void Register();

private:
    void Bind();
    void BtnEvnt_Get();

    bool Bound_ = false, Started_ = false, Claimable_ = false;
    wh::Ref<wh::SceneObject> Obj_BGFalse, Obj_BGTrue, Obj_Gold, Obj_Gem, Obj_Vit;
    wh::Ref<wh::Text> TextGold, TextGem, TextVit, TextLivenessValue;
    wh::Ref<wh::SceneObject> Obj_EffGold, Obj_EffGem, Obj_EffVit, Obj_RedPoint;
    wh::Ref<wh::Button> BtnGet;
    wh::Ref<wh::Animator> Anim_CanGet;
    const wh::LivenessData* livenessData = nullptr;
    std::optional<wh::DropPropData> dropPropData;
};

} // namespace game
