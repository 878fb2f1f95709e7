/*
 * Activation starts a named timer and deactivation cancels it, so an object hidden early is not
 * sent to the pool by a stale call.
 */
#include "game/framework/DespawnGameObject.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "game/framework/GamePools.h"

namespace game {

void DespawnGameObject::LoadFields(wh::FieldReader& fields) {
    const float delay = fields.Float("delaytime", 1.0f);
    // The finite test is needed beside the sign test, since NaN and positive infinity are not
    // below zero.
    if (!std::isfinite(delay) || delay < 0.0f) {
        fields.Error("delaytime must be a number of seconds >= 0; 1 is used");
        delaytime = 1.0f;
        return;
    }
    delaytime = delay;
}

void DespawnGameObject::CopyFieldsFrom(const wh::Component& source) {
    // A source of another type leaves delaytime as it was.
    if (const auto* other = dynamic_cast<const DespawnGameObject*>(&source)) delaytime = other->delaytime;
}

void DespawnGameObject::OnEnable() {
    isopen = true;
    // Cancelling first leaves a single pending call, counted from this activation.
    CancelInvoke(InvokeName);
    Invoke(InvokeName, delaytime, [this] { Despawn(); });
}

void DespawnGameObject::OnDisable() {
    CancelInvoke(InvokeName);
}

void DespawnGameObject::Despawn() {
    if (GamePools* pools = GamePools::Instance()) pools->Despawn(GetObject());
}

} // namespace game
