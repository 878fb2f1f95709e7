/*
 * Loads the size overrides and fingerprints them, so that a field written directly is noticed as a
 * layout change.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldReader.h"

namespace wh {

// Covers every field that LoadFields reads. A new field must be mixed in here too, or
// RebuildIfChanged will not notice a direct write to it.
std::uint64_t LayoutElement::LayoutSettings() const {
    std::uint64_t h = LayoutMix(0, Ignore);
    for (float v : {MinWidth, MinHeight, PreferredWidth, PreferredHeight, FlexibleWidth, FlexibleHeight})
        h = LayoutMix(h, v);
    return LayoutMix(h, Priority);
}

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
