/*
 * Each function builds a tween from a pair of small lambdas, one reading a property and one
 * writing it, and hands them to the shared Make helper. Make wraps them so that the tween holds
 * only a Ref to the component, and a component destroyed midway turns the remaining updates into
 * no-ops. The caller gets the Tween back to configure further.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace wh {

namespace {

// T comes first because callers name it explicitly while the other types are deduced; it fixes the
// type that is interpolated, whatever the lambdas return.
template <class T, class C, class Get, class Set>
Tween Make(C& c, Get get, Set set, const T& to, float duration) {
    Ref<C> ref(c);
    // Once the component is gone the getter yields a zero value instead of dereferencing it, and
    // the setter below skips its write.
    Tween t = Tweens::To<T>([ref, get]() -> T { return ref ? get(*ref) : T{}; },
                            [ref, set](const T& v) {
                                if (C* p = ref.Get()) set(*p, v);
                            },
                            to, duration);
    t.SetTarget(&c);
    return t;
}

} // namespace

Tween UiTweens::DoFade(CanvasGroup& g, float to, float duration) {
    return Make<float>(
        g, [](CanvasGroup& x) { return x.Alpha(); }, [](CanvasGroup& x, float v) { x.SetAlpha(v); }, to,
        duration);
}
Tween UiTweens::DoFade(Graphic& g, float to, float duration) {
    // Touches only the alpha component, so the red, green and blue values can be changed by other
    // code while the fade runs.
    return Make<float>(
        g, [](Graphic& x) { return x.Color.w; }, [](Graphic& x, float v) { x.Color.w = v; }, to, duration);
}
Tween UiTweens::DoColor(Graphic& g, const glm::vec4& to, float duration) {
    // Writes all four components, alpha included. Run together with DoFade on the same graphic,
    // both set alpha and the later write in a frame wins.
    return Make<glm::vec4>(
        g, [](Graphic& x) { return x.Color; }, [](Graphic& x, const glm::vec4& v) { x.Color = v; }, to,
        duration);
}
Tween UiTweens::DoFillAmount(Image& i, float to, float duration) {
    return Make<float>(
        i, [](Image& x) { return x.FillAmount(); }, [](Image& x, float v) { x.SetFillAmount(v); }, to,
        duration);
}
Tween UiTweens::DoSizeDelta(RectTransform& r, glm::vec2 to, float duration) {
    return Make<glm::vec2>(
        r, [](RectTransform& x) { return x.SizeDelta(); },
        [](RectTransform& x, const glm::vec2& v) { x.SetSizeDelta(v); }, to, duration);
}
Tween UiTweens::DoAnchorPos(RectTransform& r, glm::vec2 to, float duration) {
    return Make<glm::vec2>(
        r, [](RectTransform& x) { return x.AnchoredPosition(); },
        [](RectTransform& x, const glm::vec2& v) { x.SetAnchoredPosition(v); }, to, duration);
}
Tween UiTweens::DoAnchorPosX(RectTransform& r, float to, float duration) {
    return Make<float>(
        r, [](RectTransform& x) { return x.AnchoredPosition().x; },
        [](RectTransform& x, float v) {
            // Reads y afresh on each write instead of capturing it at the start, so an X and a Y
            // tween can run on the same rect without undoing each other.
            x.SetAnchoredPosition({v, x.AnchoredPosition().y});
        },
        to, duration);
}
Tween UiTweens::DoAnchorPosY(RectTransform& r, float to, float duration) {
    return Make<float>(
        r, [](RectTransform& x) { return x.AnchoredPosition().y; },
        [](RectTransform& x, float v) {
            // Keeps the current x, as the X version keeps y.
            x.SetAnchoredPosition({x.AnchoredPosition().x, v});
        },
        to, duration);
}
Tween UiTweens::DoValue(Slider& s, float to, float duration) {
    // Goes through SetValue, so every step of the tween is treated like a value set from code.
    return Make<float>(
        s, [](Slider& x) { return x.Value(); }, [](Slider& x, float v) { x.SetValue(v); }, to, duration);
}
Tween UiTweens::DoNormalizedPosition(ScrollRect& s, glm::vec2 to, float duration) {
    // Animates both scroll axes; to move one, pass the current value for the other.
    return Make<glm::vec2>(
        s, [](ScrollRect& x) { return x.NormalizedPosition(); },
        [](ScrollRect& x, const glm::vec2& v) { x.SetNormalizedPosition(v); }, to, duration);
}

} // namespace wh
