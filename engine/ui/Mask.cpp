/*
 * Loads the graphic flag, offering its current value as the default.
 */
#include "engine/ui/Mask.h"

#include "engine/core/FieldReader.h"

namespace wh {

void Mask::LoadFields(FieldReader& fields) {
    ShowMaskGraphic = fields.Bool("showMaskGraphic", ShowMaskGraphic);
}

} // namespace wh
