#pragma once
// A floor switch that drives another prop. It rises ("Open") while nobody
// stands on it and is pressed ("Close") while somebody does. Each press
// (somebody stepping onto the raised switch) sets the target armed or
// disarmed (TargetState), or flips it (IsOpposite); IsOnlyOnce allows one
// press per life. Standing on it does not press it again: a mushroom it
// arms is armed once per press, not re-armed on every step.
#include <string>
#include <vector>

#include "game/battle/props/PropBase.h"

namespace game {

class PropSwitch : public PropBase {
public:
    bool TargetState = true;
    bool IsOpposite = false;
    bool IsOnlyOnce = false;
    bool CanSet = true;
    std::vector<UnitHandle> StepOn;

    void PlayOpen() override;
    void PlayClose() override;
    PropBase* TargetProp() const { return TargetProp_.Get(); }
    void SetTargetProp(PropBase* target) { TargetProp_ = wh::Ref<PropBase>(target); }

protected:
    void ResolveRefs() override;
    void Start() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    std::string TargetPath_;
    wh::Ref<PropBase> TargetProp_;
    wh::Ref<wh::Animator> AnimSwitch;
    bool Pressed_ = false; ///< somebody stood on it at the last step
};

} // namespace game
