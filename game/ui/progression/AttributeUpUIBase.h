/*
 * Finds the pop-up's widgets by their paths under the UI root and holds them for the derived
 * screen. The lookups happen in OnInitialize, so a derived class calls this version before it
 * reads a binding.
 */
#pragma once
// Widget bindings of the attribute-change pop-up "AttributeUpUI" (layout
// "Prefabs/UI/AttributeUpUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class AttributeUpUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Top; }

protected:
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::SceneObject> Gobj_Combat;
    wh::Ref<wh::Image> Img_CombatBg;
    wh::Ref<wh::Text> Txt_TextCombat;
    // Cloned by AttributeUpUI to make its rows; the clones share its parent.
    wh::Ref<wh::SceneObject> Gobj_AttributeItem; ///< row template, hidden
    wh::Ref<wh::Image> Img_ColorAdd;             ///< colour templates the screen reads
    wh::Ref<wh::Image> Img_ColorSub;
    wh::Ref<wh::Image> Img_ColorCombatAdd;

    void OnInitialize(wh::Transform& uiRoot) override {
        // These paths must match the node names of the layout. A renamed node leaves its binding
        // without a widget, which AttributeUpUI tests for at each use.
        Gobj_Content = FindObject(uiRoot, "Content");
        Gobj_Combat = FindObject(uiRoot, "Content/Combat");
        Img_CombatBg = Find<wh::Image>(uiRoot, "Content/Combat/CombatBg");
        Txt_TextCombat = Find<wh::Text>(uiRoot, "Content/Combat/CombatBg/TextCombat");
        Gobj_AttributeItem = FindObject(uiRoot, "Content/Rows/AttributeItem");
        Img_ColorAdd = Find<wh::Image>(uiRoot, "Content/ColorAdd");
        Img_ColorSub = Find<wh::Image>(uiRoot, "Content/ColorSub");
        Img_ColorCombatAdd = Find<wh::Image>(uiRoot, "Content/ColorCombatAdd");
    }
};

} // namespace game
