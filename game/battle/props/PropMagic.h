#pragma once
// A magic circle that fires when somebody steps into its trigger volume
// (Tigger) once NextPlayTime has come: open for OpenTime, hurting each unit
// inside its Attack volume once, damageDelayTime after it opened. With
// IntervalTime 0 it opens again in the same step it closed when somebody
// still stands on it. With TriggerClose it vanishes after its first closing.
#include <string>
#include <vector>

#include "game/battle/props/PropBase.h"

namespace game {

class PropMagic : public PropBase {
public:
    float OpenTime = 3;
    float damageDelayTime = 0.2f; ///< seconds from opening to the first damage
    float NextCloseTime = 0;
    float CanDamageTime = 0;
    PropSize Tigger;              ///< who standing where opens the circle
    std::vector<UnitHandle> hurtUnit;

    void PlayOpen() override;
    void PlayClose() override;
    /// The open or closed look: step-on objects shown when open, step-off ones when closed.
    void SetEffMagicState(bool open);

protected:
    void ResolveRefs() override;
    void Start() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    std::string EffOpenPath_;
    std::vector<std::string> StepOnPaths_, StepOffPaths_;
    wh::Ref<wh::SceneObject> EffOpen;
    std::vector<wh::Ref<wh::SceneObject>> EffMagicState_StepOn, EffMagicState_StepOff;
};

} // namespace game
