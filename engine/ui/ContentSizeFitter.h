#pragma once
// Sizes its own rect to the min or preferred size of its layout elements
// (a text, a layout group) on each axis it fits.
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace wh {

enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    bool IsSelfController() const override { return true; }
    void SetLayout(int axis) override;
    std::uint64_t LayoutSettings() const override {
        return LayoutMix(LayoutMix(0, HorizontalFit), VerticalFit);
    }
    void LoadFields(FieldReader& fields) override;
};

} // namespace wh
