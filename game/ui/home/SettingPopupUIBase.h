#pragma once
// Widget bindings of the settings pop-up "SettingPopupUI" (layout
// "Prefabs/UI/SettingPopupUI"). Of each on/off pair, the "Open" button is the
// face shown while the setting is on and the "Close" one while it is off.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class SettingPopupUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Animator> Anim_Content; ///< plays "Close" on close
    wh::Ref<wh::Text> Txt_TextVision;
    wh::Ref<wh::Button> Btn_BtnOpen_Music;
    wh::Ref<wh::Button> Btn_BtnClose_Music;
    wh::Ref<wh::Button> Btn_BtnOpen_Sound;
    wh::Ref<wh::Button> Btn_BtnClose_Sound;
    wh::Ref<wh::Button> Btn_BtnOpen_Vibrator;
    wh::Ref<wh::Button> Btn_BtnClose_Vibrator;
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_test;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Anim_Content = Find<wh::Animator>(uiRoot, "Content");
        Txt_TextVision = Find<wh::Text>(uiRoot, "Content/TextVision");
        Btn_BtnOpen_Music = Find<wh::Button>(uiRoot, "Content/Music/BtnOpen");
        Btn_BtnClose_Music = Find<wh::Button>(uiRoot, "Content/Music/BtnClose");
        Btn_BtnOpen_Sound = Find<wh::Button>(uiRoot, "Content/Sound/BtnOpen");
        Btn_BtnClose_Sound = Find<wh::Button>(uiRoot, "Content/Sound/BtnClose");
        Btn_BtnOpen_Vibrator = Find<wh::Button>(uiRoot, "Content/Vibrator/BtnOpen");
        Btn_BtnClose_Vibrator = Find<wh::Button>(uiRoot, "Content/Vibrator/BtnClose");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_test = FindObject(uiRoot, "Content/test");
    }
};

} // namespace game
