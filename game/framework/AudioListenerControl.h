#pragma once
// Keeps the audio listener's object on a target (the army the player steers
// in an arena match), so placed effects are heard relative to that army.
// The manager's object is expected to carry the listener; a target that is
// gone or inactive leaves it where it is.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/MonoSingleton.h"

namespace game {

class AudioListenerControl : public MonoSingleton<AudioListenerControl> {
public:
    wh::Ref<wh::Transform> target;

    void SetTarget(wh::Transform* t) { target = t; }

protected:
    void Update() override;
};

} // namespace game
