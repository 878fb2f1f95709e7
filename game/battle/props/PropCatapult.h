#pragma once
// A catapult that throws its stone every IntervalTime from DelayTime after
// start-up; it hurts nobody itself. Its "Open" animation's event
// (OnStoneFly) shows the stone and sends it flying.
#include <string>

#include "game/battle/props/PropBase.h"

namespace game {

class PropStoneFly;

class PropCatapult : public PropBase {
public:
    void PlayOpen() override;
    void PlayClose() override;
    void OnStoneFly();
    PropStoneFly* StoneFly() const { return StoneFly_.Get(); }

protected:
    void Awake() override;
    void ResolveRefs() override;
    void Start() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    std::string CatapultPath_, StonePath_;
    wh::Ref<wh::Animator> AnimCatapult;
    wh::Ref<PropStoneFly> StoneFly_;
};

} // namespace game
