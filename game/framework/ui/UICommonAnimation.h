#pragma once
// An optional screen base with a fade: the view fades in over half a second
// on each show and out over half a second on close, and is hidden (and the
// closer's callback run) only when the fade-out has ended.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class UICommonAnimation : public UIBase {
public:
    static constexpr const char* NAME = "UICommonAnimation";
    static constexpr float FadeSeconds = 0.5f; ///< seconds of game time, each way

    void OnInitialize(wh::Transform& uiRoot) override;
    void DoShowAnimation() override;
    void DoCloseAnimation(UICallback callback) override;

    wh::CanvasGroup* Group() const { return uiCanvas.Get(); }

protected:
    wh::Ref<wh::CanvasGroup> uiCanvas; ///< the group alpha of the view root
    wh::Tween tweener;                 ///< the running fade-in
};

} // namespace game
