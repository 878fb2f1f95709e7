#pragma once
// One toast of the toast layer: a background that fits its text and the
// text itself. A toast fades in over inAniTime, stays MAX_DISPLAY_TIME
// seconds of game time, then fades out while rising 200 units and hands
// itself back to its owner's pool.
//
// The background is the child "BG" (an Image) and the text its child "Info"
// (a Text); the background's size and alpha in the layout are the smallest
// size and the full alpha of every toast.
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class HintItem : public wh::Behaviour {
public:
    static constexpr float MAX_DISPLAY_TIME = 2.0f; ///< seconds of game time a toast stays
    static constexpr float inAniTime = 0.1f;        ///< seconds of the fade-in
    static constexpr float outAniTime = 0.3f;       ///< seconds of the fade-out and rise
    static constexpr float RiseDistance = 200.0f;   ///< units the toast rises while it fades out
    static constexpr float TextMargin = 20.0f;      ///< units around the text inside the background
    static constexpr const char* BGPath = "BG";
    static constexpr const char* InfoPath = "BG/Info";

    using HideCallBack = std::function<void(HintItem&)>;

    glm::vec4 WordStartColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec4 BGStartColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 MinSize{410.0f, 46.0f}; ///< units; the layout's background size once bound
    float BGAlpha = 100.0f / 255.0f;  ///< the layout's background alpha once bound

    /// Shows the toast with `info` and starts its fade-in; `callback` gets
    /// the item once it has faded out.
    void SetInfo(const std::string& info, HideCallBack callback);
    void StartAnimation();
    /// Fades out and rises; `callback` runs once, when the rise ends. A
    /// toast that is already ending keeps its running fade.
    void EndAnimation(HideCallBack callback);

    bool IsUsed() const { return isUsed; }
    bool IsEnd() const { return isEnd; }
    wh::Image* BG() const { return Img_BG.Get(); }
    wh::Text* Info() const { return Txt_info.Get(); }

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    /// Fields: "WordStartColor", "BGStartColor" (colours).
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

    static void Register();

private:
    void Bind();
    void KillTweens();

    wh::Ref<wh::Image> Img_BG;
    wh::Ref<wh::Text> Txt_info;
    wh::Ref<wh::RectTransform> RTrans_BG;
    bool Bound_ = false;
    bool isUsed = false;
    bool isEnd = false;
    float currentTime = 0; ///< game time of the start, seconds
    HideCallBack hideCallBack;
};

} // namespace game
