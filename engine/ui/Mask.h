#pragma once
// Clips what is drawn below it, and the touches that reach it, to its rect.
// Mask keeps the stencil look of its own graphic (ShowMaskGraphic);
// RectMask2D clips by rect alone. The event system treats both alike: a
// touch outside the mask's rect does not reach the objects below it.
#include "engine/core/Behaviour.h"

namespace wh {

class Mask : public Behaviour {
public:
    bool ShowMaskGraphic = true;
    /// Rect masks draw nothing of their own.
    bool RectOnly = false;

    void LoadFields(FieldReader& fields) override;
};

class RectMask2D : public Mask {
public:
    RectMask2D() {
        RectOnly = true;
        ShowMaskGraphic = false;
    }
};

} // namespace wh
