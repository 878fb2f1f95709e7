/*
 * Reads the one raycaster setting, passing its current value as the fallback.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/FieldReader.h"

namespace wh {

void GraphicRaycaster::LoadFields(FieldReader& fields) {
    IgnoreReversedGraphics = fields.Bool("ignoreReversedGraphics", IgnoreReversedGraphics);
}

} // namespace wh
