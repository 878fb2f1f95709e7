#pragma once
// A unit's HP bar: it follows the unit's "HP" part, shows the HP fraction in
// the own-side or other-side style, and hands the unit's buffs to the icon
// list on its object (at most four icons, the oldest giving way). The bar is
// a flat quad ("Fill" child scaled by the fraction) when drawn.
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

/// The buff icons a bar carries; the HUD provides the component.
class BuffIcons {
public:
    static constexpr const char* ComponentName = "BuffIconList";
    virtual ~BuffIcons() = default;
    virtual void AddBuff(const BuffBase& buff) = 0;
    virtual void RemoveBuff(const BuffBase& buff) = 0;
    virtual void ClearBuff() = 0;
    /// The buffs shown, oldest first (identity only).
    virtual const std::vector<const BuffBase*>& Shown() const = 0;
};

class HPProItem : public wh::Behaviour {
public:
    void SetTarget(wh::Transform* part) { Target_ = wh::Ref<wh::Transform>(part); }
    void SetCamera(wh::Camera* camera) { Camera_ = wh::Ref<wh::Camera>(camera); }
    /// The fraction (0..1) in the own-side style when `own`.
    void SetValue(float fraction, bool own);
    void SetHP(int nowHP, float fraction);
    void AddBuff(BuffBase& buff);
    void RemoveBuff(BuffBase& buff);
    void ClearBuff();

    float Fraction() const { return Fraction_; }
    int ShownHP() const { return HP_; }
    bool Own() const { return Own_; }
    /// The buffs with an icon, oldest first (none without an icon list).
    const std::vector<const BuffBase*>& ShownBuffs() const;
    wh::Transform* Target() const { return Target_.Get(); }

protected:
    void LateUpdate() override;

private:
    void Apply();
    BuffIcons* Icons() const;
    wh::Ref<wh::Transform> Target_;
    wh::Ref<wh::Camera> Camera_;
    float Fraction_ = 1;
    int HP_ = 0;
    bool Own_ = false;
};

} // namespace game
