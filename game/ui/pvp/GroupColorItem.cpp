/*
 * Shows one selectable colour, keeps its chosen mark in step with the toggle and reports its index
 * through a callback when turned on.
 */
#include "game/ui/pvp/GroupColorItem.h"

#include "engine/core/Transform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void GroupColorItem::Register() {
    daily::RegisterComponent<GroupColorItem>("GroupColorItem");
}

void GroupColorItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& self = GetTransform();
    ObjChoose = wh::Ref<wh::SceneObject>(daily::ChildObject(self, "ObjChoose"));
    ImgColor = wh::Ref<wh::Image>(daily::Child<wh::Image>(self, "ImgColor"));
    TogChoose = wh::Ref<wh::Toggle>(GetObject().GetComponent<wh::Toggle>());
    // Bound_ guards this too, so binding again adds no second handler.
    if (wh::Toggle* toggle = TogChoose.Get())
        toggle->OnValueChanged += wh::Delegate(this, &GroupColorItem::OnTog_Choose);
}

void GroupColorItem::SetValue(int idx, const glm::vec4& color, std::function<void(int)> func) {
    Bind();
    ChooseFunc = std::move(func);
    CurIdx = idx;
    if (wh::Image* swatch = ImgColor.Get()) swatch->Color = color;
    // The toggle may already be on without an event to come, so the mark is set from its present
    // state.
    daily::Show(ObjChoose, TogChoose.Get() && TogChoose->IsOn());
}

void GroupColorItem::OnTog_Choose(bool on) {
    daily::Show(ObjChoose, on);
    if (on && ChooseFunc) ChooseFunc(CurIdx);
}

} // namespace game
