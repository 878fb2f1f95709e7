#pragma once
// A vent that burns periodically: it opens DelayTime after arming, burns for
// OpenTime (each unit inside hurt once per opening), and opens again
// IntervalTime after its previous opening. Its flame effect shows for
// EffOpenTime from each opening, also when TriggerClose put it out early.
#include <string>
#include <vector>

#include "game/battle/props/PropBase.h"

namespace game {

class PropFire : public PropBase {
public:
    float OpenTime = 3;    ///< seconds an opening burns
    float EffOpenTime = 3; ///< seconds the flame shows from an opening
    float NextCloseTime = 0;
    float NextCloseEffectTime = 0;
    std::vector<UnitHandle> hurtUnit;

    void PlayOpen() override;
    void PlayClose() override;

protected:
    void ResolveRefs() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    std::string EffectPath_;
    wh::Ref<wh::SceneObject> ObjEffect;
};

} // namespace game
