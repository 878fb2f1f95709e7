#pragma once
// Tweens of UI properties: group and graphic fades, colours, image fills,
// rect sizes and anchored positions, slider values and scroll positions.
// Each targets the component it animates, so Tweens::Kill(&component)
// stops it, and ends quietly when the component is destroyed.
#include <glm/glm.hpp>

#include "engine/tween/Tweens.h"

namespace wh {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class ScrollRect;

class UiTweens {
public:
    static Tween DoFade(CanvasGroup& group, float to, float duration);
    static Tween DoFade(Graphic& graphic, float to, float duration);
    static Tween DoColor(Graphic& graphic, const glm::vec4& to, float duration);
    static Tween DoFillAmount(Image& image, float to, float duration);
    static Tween DoSizeDelta(RectTransform& rect, glm::vec2 to, float duration);
    static Tween DoAnchorPos(RectTransform& rect, glm::vec2 to, float duration);
    static Tween DoAnchorPosX(RectTransform& rect, float to, float duration);
    static Tween DoAnchorPosY(RectTransform& rect, float to, float duration);
    static Tween DoValue(Slider& slider, float to, float duration);
    static Tween DoNormalizedPosition(ScrollRect& scroll, glm::vec2 to, float duration);
};

} // namespace wh
