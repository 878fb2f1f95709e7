#pragma once
// Widget bindings of the tutorial overlay "GuideUI" (layout "Prefabs/UI/GuideUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class GuideUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Top; }

protected:
    wh::Ref<wh::SceneObject> Gobj_GuideUI;
    wh::Ref<wh::SceneObject> Gobj_arrows; ///< arrow template over soldiers and armies
    wh::Ref<wh::Button> Btn_BtnBG;        ///< the full-screen overlay with the hole mask
    wh::Ref<wh::SceneObject> Gobj_Dialogue;
    wh::Ref<wh::Text> Txt_TextContent;
    wh::Ref<wh::SceneObject> Gobj_Finger;

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_GuideUI = FindObject(uiRoot, "");
        Gobj_arrows = FindObject(uiRoot, "arrows");
        Btn_BtnBG = Find<wh::Button>(uiRoot, "BtnBG");
        Gobj_Dialogue = FindObject(uiRoot, "Dialogue");
        Txt_TextContent = Find<wh::Text>(uiRoot, "Dialogue/TextContent");
        Gobj_Finger = FindObject(uiRoot, "Finger");
    }
};

} // namespace game
