#pragma once
// The reward of a completed chapter: it waits in the player data until this
// pop-up claims it, once (or twice over after the "chapter" video). Each show
// rolls the chapter's reward table afresh and a claim grants exactly what the
// last roll showed; any close claims it; a claim for a chapter no longer
// waiting grants nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"
#include "game/ui/chapter/RewardCells.h"

namespace wh {
class ChapterData;
}

namespace game {

class ChapterAwardUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BtnBGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Animator> Anim_Content;
    wh::Ref<wh::Text> Txt_TextTitle;
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::Text> Txt_TextDes;
    wh::Ref<wh::SceneObject> Gobj_DropParent;
    wh::Ref<wh::SceneObject> Gobj_DropItem;
    wh::Ref<wh::Button> Btn_BtnGet;
    wh::Ref<wh::Button> Btn_BtnRewardAD;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BtnBGClose = Find<wh::Button>(uiRoot, "BtnBGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Anim_Content = Find<wh::Animator>(uiRoot, "Content");
        Txt_TextTitle = Find<wh::Text>(uiRoot, "Content/TextTitle");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Txt_TextDes = Find<wh::Text>(uiRoot, "Content/TextDes");
        Gobj_DropParent = FindObject(uiRoot, "Content/DropParent");
        Gobj_DropItem = FindObject(uiRoot, "Content/DropParent/DropItem");
        Btn_BtnGet = Find<wh::Button>(uiRoot, "Content/BtnGet");
        Btn_BtnRewardAD = Find<wh::Button>(uiRoot, "Content/BtnRewardAD");
    }
};

class ChapterAwardUI : public ChapterAwardUIBase {
public:
    static constexpr const char* NAME = "ChapterAwardUI";
    static constexpr const char* Placement = "chapter";

    ~ChapterAwardUI() override;

    /// Claims the chapter's reward `multip` times over and closes.
    void GetRewarad(int multip);
    std::uint32_t ChapterID() const { return ChapterID_; }
    /// What the last roll showed.
    const std::vector<wh::DropPropData>& Shown() const { return Shown_; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    void DoCloseAnimation(UICallback callback) override { PlayCloseAnimation(Anim_Content, std::move(callback)); }

private:
    void ShowDrop(std::uint32_t dropid);
    void BtnEvnt_Get();
    void BtnEvnt_RewardAD();
    void OnAwardVideo(std::string placement);
    void Subscribe(bool on);

    const wh::ChapterData* curChapterData = nullptr;
    std::uint32_t ChapterID_ = 0;
    RewardCells Cells_;
    std::vector<wh::DropPropData> Shown_;
    bool Subscribed_ = false;
};

} // namespace game
