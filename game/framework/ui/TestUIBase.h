#pragma once
// Widget bindings of the developer screen "TestUI" (layout
// "Prefabs/UI/TestUI"): the model every screen's binding class follows.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class TestUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::Transform> Tran_UIRoot;
    wh::Ref<wh::Image> Img_BG;
    wh::Ref<wh::Button> Btn_Click1;
    wh::Ref<wh::Button> Btn_Click2;
    wh::Ref<wh::Text> Txt_Title;

    void OnInitialize(wh::Transform& uiRoot) override {
        Tran_UIRoot = &uiRoot;
        Img_BG = Find<wh::Image>(uiRoot, "BG");
        Btn_Click1 = Find<wh::Button>(uiRoot, "Click1");
        Btn_Click2 = Find<wh::Button>(uiRoot, "Click2");
        Txt_Title = Find<wh::Text>(uiRoot, "Title");
    }
};

} // namespace game
