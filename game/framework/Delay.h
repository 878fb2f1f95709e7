#pragma once
// Shows its object a while after it starts: the object is hidden at start and
// shown again delayTime seconds of game time later.
#include "engine/core/Behaviour.h"

namespace wh {

class FieldReader;

class Delay : public Behaviour {
public:
    float delayTime = 1.0f; ///< seconds of game time, >= 0

    void Start() override;
    void OnDestroy() override;
    void LoadFields(FieldReader& fields) override;

    /// Makes "Delay" available to templates.
    static void Register();

private:
    // The object is inactive while it waits, so neither routines nor delayed
    // calls of its own run: a world hook watches the clock instead.
    int Hook_ = 0;
};

} // namespace wh
