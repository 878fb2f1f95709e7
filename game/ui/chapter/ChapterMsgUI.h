#pragma once
// The chapter pop-up of the world map: name, story, income and picture of a
// chapter, and the way to its map: Play for the chapter in progress, Occupy
// for a finished one; a later chapter's button does nothing.
// Argument: [0] the chapter's row (const wh::ChapterData*).
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace wh {
class ChapterData;
}

namespace game {

class ChapterMsgUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Animator> Anim_Content;
    wh::Ref<wh::Text> Txt_TextTitle;
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::Text> Txt_TextMapDes;
    wh::Ref<wh::Text> Txt_TextRevenue;
    wh::Ref<wh::Image> Img_MapIcon;
    wh::Ref<wh::Button> Btn_BtnPlay;
    wh::Ref<wh::Button> Btn_BtnOccpty;
    wh::Ref<wh::Button> Btn_BtnUnOccpty;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Anim_Content = Find<wh::Animator>(uiRoot, "Content");
        Txt_TextTitle = Find<wh::Text>(uiRoot, "Content/TextTitle");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Txt_TextMapDes = Find<wh::Text>(uiRoot, "Content/TextMapDes");
        Txt_TextRevenue = Find<wh::Text>(uiRoot, "Content/TextRevenue");
        Img_MapIcon = Find<wh::Image>(uiRoot, "Content/MapIcon");
        Btn_BtnPlay = Find<wh::Button>(uiRoot, "Content/BtnPlay");
        Btn_BtnOccpty = Find<wh::Button>(uiRoot, "Content/BtnOccpty");
        Btn_BtnUnOccpty = Find<wh::Button>(uiRoot, "Content/BtnUnOccpty");
    }
};

class ChapterMsgUI : public ChapterMsgUIBase {
public:
    static constexpr const char* NAME = "ChapterMsgUI";
    static constexpr std::uint32_t RevenueText = 18;

    const wh::ChapterData* Chapter() const { return chapterData; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void DoCloseAnimation(UICallback callback) override { PlayCloseAnimation(Anim_Content, std::move(callback)); }

private:
    void GoToFarLevel();
    void BtnEvnt_Close();
    void BtnEvnt_Later() {}

    const wh::ChapterData* chapterData = nullptr;
};

} // namespace game
