/*
 * Looks up the bar's widgets by their layout paths and keeps references to them for ResourceUI.
 * The derived OnInitialize must call this one first, because it hooks up the buttons and publishes
 * the icons found here.
 */
#pragma once
// Widget bindings of the resource bar "ResourceUI" (layout "Prefabs/UI/ResourceUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class ResourceUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Text> Txt_TextGold;
    wh::Ref<wh::SceneObject> Gobj_GoldIcon;
    wh::Ref<wh::Button> Btn_BtnGold;
    wh::Ref<wh::Text> Txt_TextGem;
    wh::Ref<wh::SceneObject> Gobj_GemIcon;
    wh::Ref<wh::Button> Btn_BtnGem;
    wh::Ref<wh::Text> Txt_TextVit;
    wh::Ref<wh::SceneObject> Gobj_VitIcon;
    wh::Ref<wh::Text> Txt_TextVitTime;
    wh::Ref<wh::Button> Btn_BtnVit;
    // Published by ResourceUI as the start of the reward flights, as the three icons are their
    // targets.
    wh::Ref<wh::SceneObject> Gobj_Center;

    // Paths start at uiRoot, so "Gold/TextGold" is TextGold under Gold. Renaming or moving a
    // layout object means changing its path here too.
    void OnInitialize(wh::Transform& uiRoot) override {
        Txt_TextGold = Find<wh::Text>(uiRoot, "Gold/TextGold");
        Gobj_GoldIcon = FindObject(uiRoot, "Gold/GoldIcon");
        Btn_BtnGold = Find<wh::Button>(uiRoot, "Gold/BtnGold");
        Txt_TextGem = Find<wh::Text>(uiRoot, "Gem/TextGem");
        Gobj_GemIcon = FindObject(uiRoot, "Gem/GemIcon");
        Btn_BtnGem = Find<wh::Button>(uiRoot, "Gem/BtnGem");
        Txt_TextVit = Find<wh::Text>(uiRoot, "Vit/TextVit");
        Gobj_VitIcon = FindObject(uiRoot, "Vit/VitIcon");
        Txt_TextVitTime = Find<wh::Text>(uiRoot, "Vit/TextVitTime");
        Btn_BtnVit = Find<wh::Button>(uiRoot, "Vit/BtnVit");
        Gobj_Center = FindObject(uiRoot, "Center");
    }
};

} // namespace game
