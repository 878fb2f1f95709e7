#pragma once
// Spikes that rise periodically ("Open") for OpenTime and sink ("Close"),
// on the fire's timeline: each unit inside is hurt once per rising.
#include <vector>

#include "game/battle/props/PropBase.h"

namespace game {

class PropThorn : public PropBase {
public:
    float OpenTime = 3;
    float NextCloseTime = 0;
    std::vector<UnitHandle> hurtUnit;

    void PlayOpen() override;
    void PlayClose() override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    wh::Ref<wh::Animator> AnimThorn;
};

} // namespace game
