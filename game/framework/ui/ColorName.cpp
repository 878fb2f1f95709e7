/*
 * Shows one colour child of a plate, at once or midway through a turn. Awake fills the list that
 * ShowOnly walks, and UpdateColorName chains two Turn tweens around the swap. Flip_ holds
 * whichever tween is running, so that it can be killed.
 */
#include "game/framework/ui/ColorName.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void ColorName::Register() {
    if (!wh::ComponentRegistry::Contains("ColorName"))
        wh::ComponentRegistry::Register<ColorName>("ColorName");
}

void ColorName::ShowOnly(int coloridx) {
    for (std::size_t i = 0; i < AllColorName.size(); ++i)
        if (wh::SceneObject* o = AllColorName[i].Get()) o->SetActive(int(i) == coloridx);
}

wh::Tween ColorName::Turn(const glm::vec3& euler, float time) {
    wh::Transform* t = &GetTransform();
    return wh::Tweens::To<glm::quat>([t] { return t->LocalRotation(); },
                                     [t](const glm::quat& q) { t->SetLocalRotation(q); },
                                     wh::Transform::FromEuler(euler), time)
        .SetTarget(t);
}

void ColorName::UpdateColorName(int coloridx, float time) {
    // An older flip left running would still swap in its own colour and fight over the rotation.
    if (Flip_.IsActive()) Flip_.Kill();
    if (time > 0) {
        Flip_ = Turn({0.0f, 90.0f, 0.0f}, time);
        Flip_.OnComplete([this, coloridx, time] {
            ShowOnly(coloridx);
            // Kept in Flip_ again so a later call or OnDestroy can stop the second half too; with
            // time 0.2 the whole flip lasts 0.4 s.
            Flip_ = Turn({0.0f, 0.0f, 0.0f}, time);
        });
        return;
    }
    ShowOnly(coloridx);
    // A killed flip may have left the plate part-way round.
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void ColorName::OnDestroy() {
    if (Flip_.IsActive()) Flip_.Kill();
}

void ColorName::Awake() {
    // A plate placed in a layout lists its colours as its children, in the
    // order of the colour indices.
    if (!AllColorName.empty()) return;
    for (wh::Transform* child : GetTransform().Children())
        AllColorName.emplace_back(&child->GetObject());
}

} // namespace game
