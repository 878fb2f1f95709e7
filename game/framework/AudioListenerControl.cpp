/*
 * Copies the target's position, but not its rotation, to this object on each Update.
 */
#include "game/framework/AudioListenerControl.h"

#include "engine/core/SceneObject.h"

namespace game {

void AudioListenerControl::Update() {
    wh::Transform* t = target.Get();
    if (!t || !t->GetObject().ActiveInHierarchy()) return;
    GetTransform().SetPosition(t->Position());
}

} // namespace game
