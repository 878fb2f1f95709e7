#pragma once
// The catapult's stone: shown and sent along its path when the catapult
// throws, it hurts each unit in its way once per flight (armed or not); on
// landing it stops ("Close") and, AnimCloseTime later, goes back and hides.
#include <vector>

#include "engine/core/Routine.h"
#include "game/battle/props/PropBase.h"

namespace game {

class PropPathAnimation;

class PropStoneFly : public PropBase {
public:
    float AnimCloseTime = 4;
    std::vector<UnitHandle> hurtUnit;

    void PlayOpen() override;
    void PlayClose() override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void Launch();
    wh::Routine AnimClose();
    wh::Ref<PropPathAnimation> AnimPath;
    wh::Ref<wh::Animator> AnimSphere;
    std::string SpherePath_;
};

} // namespace game
