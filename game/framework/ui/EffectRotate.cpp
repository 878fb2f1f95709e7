/*
 * Turns its object a little each frame through the transform that Awake caches, at the three
 * speeds that LoadFields reads.
 */
#include "game/framework/ui/EffectRotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

void EffectRotate::Register() {
    if (!wh::ComponentRegistry::Contains("EffectRotate"))
        wh::ComponentRegistry::Register<EffectRotate>("EffectRotate");
}

void EffectRotate::Awake() {
    mTransform = &GetTransform();
}

void EffectRotate::Update() {
    // Scaling by the frame's length keeps the speed independent of the frame rate: 90 degrees per
    // second over 0.02 s is 1.8 degrees.
    if (mTransform) mTransform->Rotate(glm::vec3(SpeedX, SpeedY, SpeedZ) * wh::Time::UnscaledDeltaTime());
}

void EffectRotate::LoadFields(wh::FieldReader& fields) {
    SpeedX = fields.Float("SpeedX", SpeedX);
    SpeedY = fields.Float("SpeedY", SpeedY);
    SpeedZ = fields.Float("SpeedZ", SpeedZ);
}

} // namespace game
