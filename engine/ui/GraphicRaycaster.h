#pragma once
// Marks a canvas as touchable: the event system hit-tests the graphics whose
// nearest canvas carries an enabled raycaster. Screens get one with their
// own canvas, so each screen hit-tests its own touches.
#include "engine/core/Behaviour.h"

namespace wh {

class GraphicRaycaster : public Behaviour {
public:
    bool IgnoreReversedGraphics = true; ///< graphics facing away from the camera are not hit

    void LoadFields(FieldReader& fields) override;
};

} // namespace wh
