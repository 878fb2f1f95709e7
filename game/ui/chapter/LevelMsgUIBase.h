/*
 * Holds the widget references of the level pop-up and fills them by path when it is initialized.
 * LevelMsgUI runs this step first, then binds its buttons and reward cells to the fields. Apart
 * from the background button, the widgets sit under "Content", the node whose animator plays the
 * closing animation.
 */
#pragma once
// Widget bindings of the level pop-up "LevelMsgUI" (layout "Prefabs/UI/LevelMsgUI").
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class LevelMsgUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    // Closes the pop-up with the same handler as Btn_BtnClose.
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Animator> Anim_Content; ///< plays "Close" on close
    wh::Ref<wh::Text> Txt_TextTitle;
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::Text> Txt_TextLevelDes;
    // Shown only for levels whose CanOccupy is 1.
    wh::Ref<wh::SceneObject> Gobj_Revenue;
    wh::Ref<wh::Text> Txt_TextRevenue;
    // Shows the taken text once the level is cleared, otherwise the boss's name.
    wh::Ref<wh::Text> Txt_TextOccuty;
    wh::Ref<wh::SceneObject> Gobj_BossItem; ///< a PropItem cell
    wh::Ref<wh::Text> Txt_TextBossDes;
    wh::Ref<wh::SceneObject> Gobj_DropParent;
    wh::Ref<wh::SceneObject> Gobj_DropItem; ///< reward cell template
    wh::Ref<wh::Button> Btn_BtnPlay;
    wh::Ref<wh::Button> Btn_BtnTrial;
    // Stamina cost display, switched separately from the play button.
    wh::Ref<wh::SceneObject> Gobj_Vit;
    wh::Ref<wh::Text> Txt_TextVit;

    // Must finish before the derived class binds its cells, because Gobj_DropItem is handed over
    // right after it.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        // The same node as Gobj_Content, looked up for its animator.
        Anim_Content = Find<wh::Animator>(uiRoot, "Content");
        Txt_TextTitle = Find<wh::Text>(uiRoot, "Content/TextTitle");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Txt_TextLevelDes = Find<wh::Text>(uiRoot, "Content/TextLevelDes");
        Gobj_Revenue = FindObject(uiRoot, "Content/Revenue");
        Txt_TextRevenue = Find<wh::Text>(uiRoot, "Content/Revenue/TextRevenue");
        Txt_TextOccuty = Find<wh::Text>(uiRoot, "Content/TextOccuty");
        Gobj_BossItem = FindObject(uiRoot, "Content/BossItem");
        Txt_TextBossDes = Find<wh::Text>(uiRoot, "Content/TextBossDes");
        Gobj_DropParent = FindObject(uiRoot, "Content/DropParent");
        Gobj_DropItem = FindObject(uiRoot, "Content/DropParent/DropItem");
        Btn_BtnPlay = Find<wh::Button>(uiRoot, "Content/BtnPlay");
        Btn_BtnTrial = Find<wh::Button>(uiRoot, "Content/BtnTrial");
        Gobj_Vit = FindObject(uiRoot, "Content/Vit");
        Txt_TextVit = Find<wh::Text>(uiRoot, "Content/Vit/TextVit");
    }
};

} // namespace game
