#pragma once
// Overrides the sizes a layout group reads for its object: min, preferred
// and flexible width and height (negative = no override), or takes the
// object out of its group's layout entirely.
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace wh {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool Ignore = false;
    float MinWidth = -1, MinHeight = -1;
    float PreferredWidth = -1, PreferredHeight = -1;
    float FlexibleWidth = -1, FlexibleHeight = -1;
    int Priority = 1;

    float MinSize(int axis) const override { return axis == 0 ? MinWidth : MinHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth : PreferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? FlexibleWidth : FlexibleHeight; }
    int LayoutPriority() const override { return Priority; }
    bool IgnoreLayout() const override { return Ignore; }
    std::uint64_t LayoutSettings() const override;

    void LoadFields(FieldReader& fields) override;
};

} // namespace wh
