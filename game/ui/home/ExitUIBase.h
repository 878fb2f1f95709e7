/*
 * Looks up the quit screen's widgets by layout path for the derived class, whose OnInitialize
 * calls this one before attaching clicks.
 */
#pragma once
// Widget bindings of the quit confirmation "ExitUI" (layout "Prefabs/UI/ExitUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class ExitUIBase : public UIBase {
public:
    // Uses the top canvas, above the one the home's buttons use.
    EUICanvas GetUICanvas() const override { return EUICanvas::Top; }

protected:
    // Lies beside Content and not inside it, so it can take taps outside the dialog.
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Button> Btn_BtnExit;
    wh::Ref<wh::Button> Btn_BtnThinkClose;
    wh::Ref<wh::Button> Btn_BtnClose;
    // Holds the countdown sentence; the derived class rewrites it on each tick.
    wh::Ref<wh::Text> Txt_TextTime;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Btn_BtnExit = Find<wh::Button>(uiRoot, "Content/BtnExit");
        Btn_BtnThinkClose = Find<wh::Button>(uiRoot, "Content/BtnThinkClose");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Txt_TextTime = Find<wh::Text>(uiRoot, "Content/TextTime");
    }
};

} // namespace game
