#pragma once
// An area that hurts whoever stands in it, every HPIntervalTime seconds per
// unit: open from the moment it is armed (whatever DelayTime says); with
// TriggerClose it closes after its first hit until armed again. A unit that
// walks out and back in is hurt again only once its due time has passed.
#include <vector>

#include "game/battle/props/PropBase.h"

namespace game {

class PropKnifeRest : public PropBase {
public:
    float HPIntervalTime = 2; ///< seconds between two hits of one unit
    std::vector<HurtDue> hurtUnit;

    void SetActivity(bool state) override;

protected:
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;
};

} // namespace game
