/*
 * Looks up the task screen's widgets by path and holds them as references for the derived TaskUI.
 * The fields are unset until OnInitialize has run, and since TaskUI overrides that method, its
 * override has to call this one before it touches a widget. No task state or click handling lives
 * here.
 */
#pragma once
// Widget bindings of the task screen "TaskUI" (layout "Prefabs/UI/TaskUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class TaskUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose;
    // The panel directly under the root; apart from BGClose, the other widgets are looked up
    // beneath it.
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::Toggle> Tog_ToggleMain, Tog_ToggleDaily, Tog_ToggleAchievement;
    wh::Ref<wh::SceneObject> Gobj_RedPoint_Main, Gobj_RedPoint_Daily, Gobj_RedPoint_Achievement;
    // Rows are made from Gobj_TaskItem, which sits deeper, in the list's own viewport content.
    wh::Ref<wh::SceneObject> Gobj_TaskParent; ///< carries the recycling list
    wh::Ref<wh::SceneObject> Gobj_TaskItem;   ///< row template
    wh::Ref<wh::Text> Txt_TextLiveness;
    wh::Ref<wh::Slider> Sld_SliderLiveness;
    wh::Ref<wh::SceneObject> Gobj_AllItem;      ///< the chest strip
    wh::Ref<wh::SceneObject> Gobj_LivenessItem; ///< chest template

    // Paths are relative to uiRoot and are plain strings, so a node renamed or moved in the layout
    // shows up at run time and not when compiling.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Tog_ToggleMain = Find<wh::Toggle>(uiRoot, "Content/Tabs/ToggleMain");
        Tog_ToggleDaily = Find<wh::Toggle>(uiRoot, "Content/Tabs/ToggleDaily");
        Tog_ToggleAchievement = Find<wh::Toggle>(uiRoot, "Content/Tabs/ToggleAchievement");
        // Each red point is a child of its tab's toggle, so renaming a toggle means changing two
        // paths here.
        Gobj_RedPoint_Main = FindObject(uiRoot, "Content/Tabs/ToggleMain/RedPoint");
        Gobj_RedPoint_Daily = FindObject(uiRoot, "Content/Tabs/ToggleDaily/RedPoint");
        Gobj_RedPoint_Achievement = FindObject(uiRoot, "Content/Tabs/ToggleAchievement/RedPoint");
        Gobj_TaskParent = FindObject(uiRoot, "Content/TaskList");
        Gobj_TaskItem = FindObject(uiRoot, "Content/TaskList/Viewport/Content/TaskItem");
        Txt_TextLiveness = Find<wh::Text>(uiRoot, "Content/Liveness/TextLiveness");
        Sld_SliderLiveness = Find<wh::Slider>(uiRoot, "Content/Liveness/Slider");
        Gobj_AllItem = FindObject(uiRoot, "Content/Liveness/AllItem");
        // The template is a child of the strip itself, so code that walks the children of
        // Gobj_AllItem meets it too.
        Gobj_LivenessItem = FindObject(uiRoot, "Content/Liveness/AllItem/LivenessItem");
    }
};

} // namespace game
