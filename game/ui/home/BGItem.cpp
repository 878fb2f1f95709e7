/*
 * Makes the background component available by name, loads and copies its one field, and sizes both
 * parts a single time in Start, so a later change of canvas size or offset is not followed.
 */
#include "game/ui/home/BGItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "game/framework/ui/UIManager.h"

namespace game {

void BGItem::Register() {
    if (!wh::ComponentRegistry::Contains("BGItem")) wh::ComponentRegistry::Register<BGItem>("BGItem");
}

void BGItem::LoadFields(wh::FieldReader& fields) {
    // The current value is passed as the fallback, so the class default applies when nothing was
    // set before.
    offset_Y = fields.Float("offset_Y", offset_Y);
}

void BGItem::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* other = dynamic_cast<const BGItem*>(&source)) offset_Y = other->offset_Y;
}

void BGItem::Start() {
    wh::Transform* canvas = UIManager::HasInstance() ? UIManager::Instance().BottomCanvas() : nullptr;
    auto* canvasRect = canvas ? canvas->GetObject().GetComponent<wh::RectTransform>() : nullptr;
    // Without a bottom canvas to measure, both parts keep their sizes.
    if (!canvasRect) return;
    const wh::Rect size = canvasRect->GetRect();
    const float w = size.Width, h = size.Height;
    wh::Transform& self = GetTransform();
    // With h = 1000 and offset_Y = -5 the top part gets 505 and the bottom part 495, so together
    // they still cover the full height.
    if (wh::Transform* top = self.Find("BG_Top"))
        if (auto* rect = top->GetObject().GetComponent<wh::RectTransform>())
            rect->SetSizeDelta({w, h * 0.5f - offset_Y});
    if (wh::Transform* bottom = self.Find("BG_Bottom"))
        if (auto* rect = bottom->GetObject().GetComponent<wh::RectTransform>())
            rect->SetSizeDelta({w, offset_Y + h * 0.5f});
}

} // namespace game
