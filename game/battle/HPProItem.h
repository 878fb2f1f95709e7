#pragma once
// A unit's HP bar: it follows the unit's "HP" part, shows the HP fraction in
// the own-side or other-side style, and lists the buffs shown on it. The bar
// is a flat quad ("Fill" child scaled by the fraction) when drawn.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace wh {
class Transform;
} // namespace wh

namespace game {

class BuffBase;

class HPProItem : public wh::Behaviour {
public:
    void SetTarget(wh::Transform* part) { Target_ = wh::Ref<wh::Transform>(part); }
    void SetCamera(wh::Camera* camera) { Camera_ = wh::Ref<wh::Camera>(camera); }
    /// The fraction (0..1) in the own-side style when `own`.
    void SetValue(float fraction, bool own);
    void SetHP(int nowHP, float fraction);
    void AddBuff(BuffBase& buff);
    void RemoveBuff(BuffBase& buff);

    float Fraction() const { return Fraction_; }
    int ShownHP() const { return HP_; }
    bool Own() const { return Own_; }
    const std::vector<const BuffBase*>& ShownBuffs() const { return Buffs_; }
    wh::Transform* Target() const { return Target_.Get(); }

protected:
    void LateUpdate() override;

private:
    void Apply();
    wh::Ref<wh::Transform> Target_;
    wh::Ref<wh::Camera> Camera_;
    std::vector<const BuffBase*> Buffs_; ///< identity only, never read through
    float Fraction_ = 1;
    int HP_ = 0;
    bool Own_ = false;
};

} // namespace game
