#pragma once
// A boulder that rolls along its path ("Rotate") every IntervalTime,
// hurting each unit in its way once per roll. At the path's end it stops
// ("Close") and, AnimCloseTime later, goes back to the start ("Open").
#include <vector>

#include "game/battle/props/PropBase.h"

namespace game {

class PropPathAnimation;

class PropRock : public PropBase {
public:
    float AnimCloseTime = 4; ///< seconds from the stop to the way back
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
    void BackToStart();
    wh::Ref<PropPathAnimation> AnimPath;
    wh::Ref<wh::Animator> AnimSphere;
};

} // namespace game
