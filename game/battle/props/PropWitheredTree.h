#pragma once
// A dead tree that falls once: DelayTime after arming it starts to fall
// ("Open"); units inside are hurt once between AttackTimeDelay and OpenTime
// after the start of the fall; then it lies down for good while it stays
// armed, and its navigation obstacle takes the fallen trunk's place.
#include <vector>

#include <glm/vec3.hpp>

#include "game/battle/props/PropBase.h"

namespace game {

class PropWitheredTree : public PropBase {
public:
    float OpenTime = 1;        ///< seconds from the start of the fall to its end
    float AttackTimeDelay = 0; ///< seconds from the start of the fall to the first damage
    glm::vec3 EndNavObstacleCenter{0.0f};
    glm::vec3 EndNavObstacleSize{1.0f};
    float NextCloseTime = 0;
    float AttackTime = 0;
    std::vector<UnitHandle> hurtUnit;

    void PlayOpen() override;
    void PlayClose() override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    wh::Ref<wh::Animator> AnimPlay;
};

} // namespace game
