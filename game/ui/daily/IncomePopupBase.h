#pragma once
// What the four idle-income pop-ups share: the two close buttons, the panel
// with its "Close" animation, the get button, the rewarded-video
// subscription (each pop-up answers only its own placement) and the
// reopening of tutorial guide 7 after a claim or a close.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"
#include "game/services/ServiceEnums.h"

namespace game {

class IncomePopupBase : public UIBase {
public:
    static constexpr int IncomeGuide = 7;           ///< the tutorial guide of the idle incomes
    static constexpr std::uint32_t NothingText = 94; ///< "Nothing to collect yet"

    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }
    ~IncomePopupBase() override;
    void DoCloseAnimation(UICallback callback) override { PlayCloseAnimation(Anim_Content, std::move(callback)); }

protected:
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Animator> Anim_Content;
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::Button> Btn_BtnGet;

    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

    /// The placement whose reward this pop-up answers.
    virtual AwardAdType Placement() const = 0;
    virtual void OnVideoReward() = 0;
    virtual void BtnEvnt_Get() = 0;
    /// Closes the pop-up; the income guide opens again while it is the current one.
    void CloseAndResumeGuide();

private:
    void OnAwardVideo(std::string placement);
    void BtnEvnt_Close() { CloseAndResumeGuide(); }
    void BtnEvnt_GetBound() { BtnEvnt_Get(); }
    bool Subscribed_ = false;
};

} // namespace game
