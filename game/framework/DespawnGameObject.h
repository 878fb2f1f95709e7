#pragma once
// Sends a pooled one-shot effect back to its pool by itself: each time its
// object becomes active it schedules GamePools::Despawn after `delaytime`
// seconds of game time; when the object is deactivated first (despawned by
// someone else, or its parent hidden), the pending return is cancelled.
//
// Template fields: "delaytime" (seconds, default 1).
#include "engine/core/Behaviour.h"

namespace game {

class DespawnGameObject : public wh::Behaviour {
public:
    static constexpr const char* InvokeName = "Despawn";

    float delaytime = 1.0f; ///< seconds of game time from activation to despawn, >= 0
    bool isopen = false;    ///< set on each activation

    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Despawn();
};

} // namespace game
