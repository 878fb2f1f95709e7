#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldReader.h"

namespace wh {

void LayoutElement::LoadFields(FieldReader& fields) {
    Ignore = fields.Bool("ignoreLayout", Ignore);
    MinWidth = fields.Float("minWidth", MinWidth);
    MinHeight = fields.Float("minHeight", MinHeight);
    PreferredWidth = fields.Float("preferredWidth", PreferredWidth);
    PreferredHeight = fields.Float("preferredHeight", PreferredHeight);
    FlexibleWidth = fields.Float("flexibleWidth", FlexibleWidth);
    FlexibleHeight = fields.Float("flexibleHeight", FlexibleHeight);
    Priority = fields.Int("layoutPriority", Priority);
}

} // namespace wh
