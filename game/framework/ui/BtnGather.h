#pragma once
// A collapsible group of buttons: the open button unfolds a panel whose
// background grows to the panel's size, the close button folds it back to
// SizeClose. Taps during a resize (one frame plus ChangeTime) are ignored.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace wh {
class Button;
class RectTransform;
} // namespace wh

namespace game {

class BtnGather : public wh::Behaviour {
public:
    static constexpr int OpenGuideIdx = 8; ///< the tutorial step that waits for the panel

    wh::Ref<wh::RectTransform> RTBg;      ///< the background that resizes
    wh::Ref<wh::RectTransform> RTContent; ///< the panel with the gathered buttons
    wh::Ref<wh::Button> BtnOpen;
    wh::Ref<wh::Button> BtnClose;
    glm::vec2 SizeClose{72.0f, 190.0f}; ///< background size when folded, canvas units
    float ChangeTime = 0.2f;            ///< seconds of game time of a resize
    bool islock = false;                ///< a resize is running

    void BtnEvent_Open();
    void BtnEvent_Close();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Fields: "RTBg", "RTContent", "BtnOpen", "BtnClose" (object refs),
    /// "SizeClose" [w, h], "ChangeTime" (seconds).
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    wh::Routine ChangeBg(bool open);
    void SetShown(wh::Component* c, bool shown);

    wh::Tween Resize_;
};

} // namespace game
