/*
 * Fades a screen by tweening the alpha of a CanvasGroup on its view root, which OnInitialize
 * fetches or adds and the show and close hooks share.
 */
#include "game/framework/ui/UICommonAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace game {

void UICommonAnimation::OnInitialize(wh::Transform& uiRoot) {
    UIBase::OnInitialize(uiRoot);
    uiCanvas = uiRoot.GetObject().GetOrAddComponent<wh::CanvasGroup>();
}

void UICommonAnimation::DoShowAnimation() {
    wh::CanvasGroup* group = uiCanvas.Get();
    if (!group) return;
    // A fade-out still running (a show during the close) gives way to the fade-in.
    wh::Tweens::Kill(group);
    group->SetAlpha(0.0f);
    tweener = wh::UiTweens::DoFade(*group, 1.0f, FadeSeconds);
}

void UICommonAnimation::DoCloseAnimation(UICallback callback) {
    wh::CanvasGroup* group = uiCanvas.Get();
    if (!group) {
        // With no group there is no fade to wait for, so the callback runs at once.
        UIBase::DoCloseAnimation(std::move(callback));
        return;
    }
    wh::Tweens::Kill(group);
    wh::UiTweens::DoFade(*group, 0.0f, FadeSeconds).OnComplete([this, callback = std::move(callback)] {
        // The qualified call picks the base version; a plain one would come back here and start
        // another fade.
        UIBase::DoCloseAnimation(callback);
    });
}

} // namespace game
