#pragma once
// A bomb that goes off once when armed: "Open" while it swells for
// OpemTime, then it explodes ("Close") for CloseTime, hurting the units
// inside, and disarms itself. It remembers everyone it ever hurt: armed
// again, it hurts only units it has never hurt.
#include <vector>

#include "game/battle/props/PropBase.h"

namespace game {

class PropMushroom : public PropBase {
public:
    float OpemTime = 0;  ///< seconds from arming to the explosion
    float CloseTime = 1; ///< seconds the explosion lasts
    float CloseEndTime = 0;
    float PlayCloseTime = 0;
    std::vector<UnitHandle> hurtUnit;

    void SetActivity(bool state) override;
    void PlayClose() override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    wh::Ref<wh::Animator> AnimMushroom;
};

} // namespace game
