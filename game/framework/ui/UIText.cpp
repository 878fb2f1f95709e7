#include "game/framework/ui/UIText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Outline.h"

namespace game {

void UIText::Register() {
    if (!wh::ComponentRegistry::Contains("UIText")) wh::ComponentRegistry::Register<UIText>("UIText");
}

void UIText::Awake() {
    wh::Text::Awake();
    outLine = GetObject().GetComponent<wh::Outline>();
    if (wh::Outline* o = outLine.Get()) {
        _hasOutline = true;
        outlineColor.Normal = o->EffectColor;
        // Without a grey outline of its own the outline keeps its colour.
        if (!HasOutlineGray_) outlineColor.Gray = o->EffectColor;
    }
}

void UIText::SetGray(bool isGray) {
    wh::Outline* o = _hasOutline ? outLine.Get() : nullptr;
    if (isGray) {
        // Remember the colour to come back to; a second grey call keeps it.
        if (!Gray_) NormalBeforeGray_ = Color;
        Color = colorGray;
        if (o) o->EffectColor = outlineColor.Gray;
    } else {
        if (Gray_) Color = NormalBeforeGray_;
        if (o) o->EffectColor = outlineColor.Normal;
    }
    Gray_ = isGray;
}

void UIText::LoadFields(wh::FieldReader& fields) {
    wh::Text::LoadFields(fields);
    colorGray = fields.Color("colorGray", colorGray);
    if (fields.Has("outlineGray")) {
        outlineColor.Gray = fields.Color("outlineGray", outlineColor.Gray);
        HasOutlineGray_ = true;
    }
}

} // namespace game
