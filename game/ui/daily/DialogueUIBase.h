/*
 * Looks up the dialogue's widgets by layout path and keeps them for the derived screen, which
 * fills them line by line. The two speaker sides mirror each other, with BL names for the left and
 * BR names for the right.
 */
#pragma once
// Widget bindings of the level dialogue "DialogueUI".
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

// Holds references only; the tap handling and the choice of side belong to the derived class.
class DialogueUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Text> Txt_TextTitle;
    wh::Ref<wh::SceneObject> Gobj_BottomLeft, Gobj_BottomRight;
    wh::Ref<wh::RawImage> RImg_HeroBL, RImg_HeroBR;
    wh::Ref<wh::Image> Img_ItemBGBL, Img_ItemBGBR, Img_LineBL, Img_LineBR;
    wh::Ref<wh::Text> Txt_TextNameBL, Txt_TextNameBR, Txt_TextBL, Txt_TextBR;
    wh::Ref<wh::Button> Btn_BtnNext;
    // Only their sprite and colour are used, copied onto the item backgrounds and lines of either
    // side.
    wh::Ref<wh::Image> Img_BG_Self, Img_BG_Other, Img_Line_Self, Img_Line_Other; ///< sprite templates

    // A derived override has to call this before it binds buttons or sets textures, since the
    // references are empty until then. The paths must match the layout exactly.
    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_Content = FindObject(uiRoot, "Content");
        Txt_TextTitle = Find<wh::Text>(uiRoot, "Content/TextTitle");
        // The picture, name, text and line of this side all sit below this object, so showing or
        // hiding it switches the whole side.
        Gobj_BottomLeft = FindObject(uiRoot, "Content/BottomLeft");
        RImg_HeroBL = Find<wh::RawImage>(uiRoot, "Content/BottomLeft/HeroBL");
        Img_ItemBGBL = Find<wh::Image>(uiRoot, "Content/BottomLeft/ItemBGBL");
        Txt_TextNameBL = Find<wh::Text>(uiRoot, "Content/BottomLeft/ItemBGBL/TextNameBL");
        Img_LineBL = Find<wh::Image>(uiRoot, "Content/BottomLeft/ItemBGBL/LineBL");
        Txt_TextBL = Find<wh::Text>(uiRoot, "Content/BottomLeft/ItemBGBL/TextBL");
        Gobj_BottomRight = FindObject(uiRoot, "Content/BottomRight");
        RImg_HeroBR = Find<wh::RawImage>(uiRoot, "Content/BottomRight/HeroBR");
        Img_ItemBGBR = Find<wh::Image>(uiRoot, "Content/BottomRight/ItemBGBR");
        Txt_TextNameBR = Find<wh::Text>(uiRoot, "Content/BottomRight/ItemBGBR/TextNameBR");
        Img_LineBR = Find<wh::Image>(uiRoot, "Content/BottomRight/ItemBGBR/LineBR");
        Txt_TextBR = Find<wh::Text>(uiRoot, "Content/BottomRight/ItemBGBR/TextBR");
        Btn_BtnNext = Find<wh::Button>(uiRoot, "BtnNext");
        Img_BG_Self = Find<wh::Image>(uiRoot, "Templates/BG_Self");
        Img_BG_Other = Find<wh::Image>(uiRoot, "Templates/BG_Other");
        Img_Line_Self = Find<wh::Image>(uiRoot, "Templates/Line_Self");
        Img_Line_Other = Find<wh::Image>(uiRoot, "Templates/Line_Other");
    }
};

} // namespace game
