/*
 * Plays the life of one toast: SetInfo fills, sizes and fades it in, FixedUpdate ends it when its
 * time is up, and EndAnimation fades and lifts it before calling back. The flags isUsed and isEnd
 * keep the timer and the ending from running twice. An item can be used again through SetInfo,
 * which resets its text, colours, size and flags but leaves its own position to the caller.
 */
#include "game/ui/home/HintItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void HintItem::Register() {
    if (!wh::ComponentRegistry::Contains("HintItem")) wh::ComponentRegistry::Register<HintItem>("HintItem");
}

void HintItem::Awake() {
    Bind();
}

// Runs once, from Awake or SetInfo, whichever comes first. The layout's size and alpha must be
// read before SetInfo changes them; reading them again later would turn a stretched background
// into the new minimum.
void HintItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& self = GetTransform();
    if (wh::Transform* bg = self.Find(BGPath)) {
        Img_BG = bg->GetObject().GetComponent<wh::Image>();
        RTrans_BG = bg->GetObject().GetComponent<wh::RectTransform>();
    }
    if (wh::Transform* info = self.Find(InfoPath)) Txt_info = info->GetObject().GetComponent<wh::Text>();
    if (wh::RectTransform* rect = RTrans_BG.Get()) MinSize = rect->SizeDelta();
    if (wh::Image* image = Img_BG.Get()) BGAlpha = image->Alpha();
}

void HintItem::SetInfo(const std::string& info, HideCallBack callback) {
    Bind();
    // A tween left from an earlier use would keep changing the colours set below.
    KillTweens();
    GetObject().SetActive(true);
    wh::Text* text = Txt_info.Get();
    if (text) {
        text->SetText(info);
        text->Color = WordStartColor;
        text->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (wh::RectTransform* rect = RTrans_BG.Get()) {
        // A long text widens (or heightens) the background; a short one keeps its layout size.
        const float width = text ? text->PreferredWidth() + TextMargin : 0.0f;
        const float height = text ? text->PreferredHeight() + TextMargin : 0.0f;
        rect->SetSizeDelta({std::max(MinSize.x, width), std::max(MinSize.y, height)});
    }
    if (wh::Image* bg = Img_BG.Get()) bg->Color = BGStartColor;
    hideCallBack = std::move(callback);
    currentTime = wh::Time::GameTime();
    isUsed = true;
    isEnd = false;
    StartAnimation();
}

void HintItem::StartAnimation() {
    if (wh::Image* bg = Img_BG.Get()) wh::UiTweens::DoFade(*bg, BGAlpha, inAniTime);
    if (wh::Text* text = Txt_info.Get()) wh::UiTweens::DoFade(*text, 1.0f, inAniTime);
}

void HintItem::FixedUpdate() {
    // The clock starts in SetInfo, so the 2 seconds include the 0.1 second fade-in: a toast set at
    // 10.0 starts to end at the first fixed update from 12.0 on.
    if (isUsed && wh::Time::GameTime() - currentTime >= MAX_DISPLAY_TIME) EndAnimation(hideCallBack);
}

void HintItem::EndAnimation(HideCallBack callback) {
    if (isEnd) return; // its fade is running and will hand it back once
    isEnd = true;
    isUsed = false;
    // Stops a fade-in still running, which would otherwise work against the fade-out on the same
    // alpha.
    KillTweens();
    if (wh::Image* bg = Img_BG.Get()) wh::UiTweens::DoFade(*bg, 0.0f, outAniTime);
    if (wh::Text* text = Txt_info.Get()) wh::UiTweens::DoFade(*text, 0.0f, outAniTime);
    wh::Transform& self = GetTransform();
    wh::Ref<HintItem> me(this);
    wh::TransformTweens::DoLocalMoveY(self, self.LocalPosition().y + RiseDistance, outAniTime)
        .SetEase(wh::Ease::Linear)
        .OnComplete([me, callback = std::move(callback)] {
            HintItem* item = me.Get();
            if (!item) return;
            // Hidden before the callback, because the callback may reuse the item at once and a
            // later deactivation would hide the new toast.
            item->GetObject().SetActive(false);
            if (callback) callback(*item);
        });
}

// The rise runs on the transform and the fades on the image and the text, so each of the three
// targets is killed separately.
void HintItem::KillTweens() {
    wh::Tweens::Kill(&GetTransform());
    if (wh::Image* bg = Img_BG.Get()) wh::Tweens::Kill(bg);
    if (wh::Text* text = Txt_info.Get()) wh::Tweens::Kill(text);
}

void HintItem::OnDestroy() {
    KillTweens();
}

void HintItem::LoadFields(wh::FieldReader& fields) {
    WordStartColor = fields.Color("WordStartColor", WordStartColor);
    BGStartColor = fields.Color("BGStartColor", BGStartColor);
}

// Copies only the two colours. Widget references and running state stay out, so a copy binds its
// own children.
void HintItem::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* other = dynamic_cast<const HintItem*>(&source)) {
        WordStartColor = other->WordStartColor;
        BGStartColor = other->BGStartColor;
    }
}

} // namespace game
