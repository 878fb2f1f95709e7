/*
 * Finds the widgets of the home's top buttons by their path in the layout and keeps them as
 * references for the derived screen. It holds no behaviour: the derived OnInitialize must call
 * this one first, because clicks and locks are attached to the references filled here. The paths
 * are plain strings, so a node renamed or moved in the layout has to be changed here as well.
 */
#pragma once
// Widget bindings of the home's top buttons "CommonBtnUI" (layout "Prefabs/UI/CommonBtnUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

// The references are protected, so the derived screen changes the widgets and outside code goes
// through its methods.
class CommonBtnUIBase : public UIBase {
public:
    // The buttons sit on the middle canvas, while the quit screen and the reward layer use the top
    // one.
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    // Treasure box (under the node "Guide5_0" the treasure guide finds).
    wh::Ref<wh::Button> Btn_GiftBox;
    // GiftOpen and GiftClose are two looks of one box, and the derived class switches them as a
    // pair so that one shows at a time.
    wh::Ref<wh::SceneObject> Gobj_GiftBox_GiftOpen, Gobj_RedPoint_GiftBox, Gobj_GiftBox_GiftClose;
    // Lies under GiftClose in the layout, so the time belongs to the closed look of the box.
    wh::Ref<wh::Text> Txt_TextGiftBoxTime;
    // Lock nodes carry a LockItem component, which the derived class looks up on them after this
    // binding.
    wh::Ref<wh::SceneObject> Gobj_GiftBox_BtnLockTreasure;
    // Left group (its opener under the node "Guide8_0" the store guide finds).
    wh::Ref<wh::SceneObject> Gobj_BtnOpen_TipLeft;
    wh::Ref<wh::Button> Btn_BtnStore, Btn_BtnWelfare, Btn_BtnPray;
    // The welfare and prayer dots also serve as input: the left tip is lit when either of them is
    // active.
    wh::Ref<wh::SceneObject> Gobj_BtnStore_BtnLockStore, Gobj_BtnWelfare_RedPoint_Welfare, Gobj_BtnPray_RedPoint_Pray;
    // Right group.
    wh::Ref<wh::SceneObject> Gobj_Right, Gobj_BtnOpen_TipRight, Gobj_ContentRight;
    wh::Ref<wh::Button> Btn_Package, Btn_Promote, Btn_Task;
    // The promote and task dots feed the right tip in the same way, so they must be bound for the
    // tip to light.
    wh::Ref<wh::SceneObject> Gobj_Package_BtnLockPackage, Gobj_Promote_BtnLockPromote, Gobj_Promote_RedPoint_Promote,
        Gobj_Task_BtnLockTask, Gobj_Task_RedPoint_Task;
    // Bottom: the quick-task line.
    wh::Ref<wh::SceneObject> Gobj_Bottom, Gobj_QuickTask, Gobj_BtnQuickTask_RedPoint_QuickTask, Gobj_center;
    // Both buttons lead to the same handler, so the player may tap the button or the description.
    wh::Ref<wh::Button> Btn_BtnQuickTask, Btn_BtnTaskDes;
    wh::Ref<wh::Text> Txt_TextTaskDes;

    // Paths are relative to uiRoot and name every node on the way down. The nodes are looked up
    // once, when the screen is initialised, and not again at each show.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_GiftBox = Find<wh::Button>(uiRoot, "Guide5_0/GiftBox");
        Gobj_GiftBox_GiftOpen = FindObject(uiRoot, "Guide5_0/GiftBox/GiftOpen");
        Gobj_RedPoint_GiftBox = FindObject(uiRoot, "Guide5_0/GiftBox/GiftOpen/RedPoint_GiftBox");
        Gobj_GiftBox_GiftClose = FindObject(uiRoot, "Guide5_0/GiftBox/GiftClose");
        Txt_TextGiftBoxTime = Find<wh::Text>(uiRoot, "Guide5_0/GiftBox/GiftClose/TextGiftBoxTime");
        Gobj_GiftBox_BtnLockTreasure = FindObject(uiRoot, "Guide5_0/GiftBox/BtnLockTreasure");

        // The tip hangs under the opener and not under Content, where the store, welfare and
        // prayer buttons are.
        Gobj_BtnOpen_TipLeft = FindObject(uiRoot, "Left/Guide8_0/BtnOpen/TipLeft");
        Btn_BtnStore = Find<wh::Button>(uiRoot, "Left/Content/BtnStore");
        Gobj_BtnStore_BtnLockStore = FindObject(uiRoot, "Left/Content/BtnStore/BtnLockStore");
        Btn_BtnWelfare = Find<wh::Button>(uiRoot, "Left/Content/BtnWelfare");
        Gobj_BtnWelfare_RedPoint_Welfare = FindObject(uiRoot, "Left/Content/BtnWelfare/RedPoint_Welfare");
        Btn_BtnPray = Find<wh::Button>(uiRoot, "Left/Content/BtnPray");
        Gobj_BtnPray_RedPoint_Pray = FindObject(uiRoot, "Left/Content/BtnPray/RedPoint_Pray");

        Gobj_Right = FindObject(uiRoot, "Right");
        // The bag sits directly under Right, whereas promote and task are inside ContentRight; a
        // path with the wrong parent would miss it.
        Btn_Package = Find<wh::Button>(uiRoot, "Right/Package");
        Gobj_Package_BtnLockPackage = FindObject(uiRoot, "Right/Package/BtnLockPackage");
        Gobj_BtnOpen_TipRight = FindObject(uiRoot, "Right/BtnOpen/TipRight");
        Gobj_ContentRight = FindObject(uiRoot, "Right/ContentRight");
        Btn_Promote = Find<wh::Button>(uiRoot, "Right/ContentRight/Promote");
        Gobj_Promote_BtnLockPromote = FindObject(uiRoot, "Right/ContentRight/Promote/BtnLockPromote");
        Gobj_Promote_RedPoint_Promote = FindObject(uiRoot, "Right/ContentRight/Promote/RedPoint_Promote");
        Btn_Task = Find<wh::Button>(uiRoot, "Right/ContentRight/Task");
        Gobj_Task_BtnLockTask = FindObject(uiRoot, "Right/ContentRight/Task/BtnLockTask");
        Gobj_Task_RedPoint_Task = FindObject(uiRoot, "Right/ContentRight/Task/RedPoint_Task");

        Gobj_Bottom = FindObject(uiRoot, "Bottom");
        Gobj_QuickTask = FindObject(uiRoot, "Bottom/QuickTask");
        Btn_BtnQuickTask = Find<wh::Button>(uiRoot, "Bottom/QuickTask/BtnQuickTask");
        Gobj_BtnQuickTask_RedPoint_QuickTask = FindObject(uiRoot, "Bottom/QuickTask/BtnQuickTask/RedPoint_QuickTask");
        Txt_TextTaskDes = Find<wh::Text>(uiRoot, "Bottom/QuickTask/TextTaskDes");
        // The same node as Txt_TextTaskDes, fetched as a button: it carries both components, so
        // changing this path means changing the one above too.
        Btn_BtnTaskDes = Find<wh::Button>(uiRoot, "Bottom/QuickTask/TextTaskDes");
        Gobj_center = FindObject(uiRoot, "center");
    }
};

} // namespace game
