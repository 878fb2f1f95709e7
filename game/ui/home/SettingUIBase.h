#pragma once
// Widget bindings of the home's settings button "SettingUI" (layout
// "Prefabs/UI/SettingUI").
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class SettingUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_Setting;

    void OnInitialize(wh::Transform& uiRoot) override { Btn_Setting = Find<wh::Button>(uiRoot, "Setting"); }
};

} // namespace game
