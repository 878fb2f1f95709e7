#pragma once
// Sizes a two-part background to the bottom canvas when it starts: the top
// part takes the upper half less offset_Y, the bottom part the lower half
// plus offset_Y. Parts: "BG_Top" and "BG_Bottom"; field "offset_Y" (units).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

class BGItem : public wh::Behaviour {
public:
    float offset_Y = -5.0f;

    void Start() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;
    static void Register();
};

} // namespace game
