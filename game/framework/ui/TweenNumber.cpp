/*
 * Feeds each step of an integer or float tween, as a string, into the text component on the same
 * object. Awake looks that text up, each roll stores its target and keeps the tween in _tweener,
 * and Kill acts through that one handle. The handle knows the latest roll alone, so Kill has to
 * come before the next TweenTo, not after it.
 */
#include "game/framework/ui/TweenNumber.h"

#include <charconv>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/framework/FloatExtension.h"

namespace game {

namespace {

/// The whole text as a decimal integer, or 0.
int ParseInt(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a minus sign but no plus sign, so a leading '+' is stepped over: "+12"
    // gives 12.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The number must use up the whole text, so "1.2K" gives 0, as does a value outside the range
    // of int.
    return ec == std::errc() && ptr == end && begin != end ? value : 0;
}

} // namespace

void TweenNumber::Register() {
    if (!wh::ComponentRegistry::Contains("TweenNumber"))
        wh::ComponentRegistry::Register<TweenNumber>("TweenNumber");
}

void TweenNumber::Awake() {
    _numText = GetObject().GetComponent<wh::Text>();
}

void TweenNumber::OnDestroy() {
    // The step lambdas hold `this`, so the roll must not outlive the component.
    Kill();
}

void TweenNumber::Write(const std::string& text) {
    if (wh::Text* t = _numText.Get()) t->SetText(text);
}

void TweenNumber::TweenTo(int tonumber, float duration, float delay) {
    // Compares with the last target, not with the text shown. _toNumber starts at 0 and Kill
    // leaves it as it is.
    if (tonumber == _toNumber) return;
    _toNumber = tonumber;
    const wh::Text* t = _numText.Get();
    const int from = t ? ParseInt(t->GetText()) : 0;
    _tweener = wh::Tweens::Int(from, _toNumber, duration, [this](int v) {
                   Write(std::to_string(v));
               }).SetDelay(delay);
}

void TweenNumber::TweenTo(int fromNumber, int tonumber, float duration, float delay) {
    Write(std::to_string(fromNumber));
    _toNumber = tonumber;
    _tweener = wh::Tweens::Int(fromNumber, _toNumber, duration, [this](int v) {
                   Write(std::to_string(v));
               }).SetDelay(delay);
}

void TweenNumber::TweenTo(float fromNumber, float tonumber, float duration, float delay,
                          std::function<void()> callback) {
    // Written before the tween's first step, so a delay does not leave the old number on screen.
    Write(wh::FloatExtension::ToShortFormat(fromNumber));
    _toNumberFloat = tonumber;
    _tweener = wh::Tweens::Float(fromNumber, _toNumberFloat, duration,
                                 [this](float v) { Write(wh::FloatExtension::ToShortFormat(v)); })
                   .SetDelay(delay)
                   .OnComplete([callback = std::move(callback)] {
                       if (callback) callback();
                   });
}

void TweenNumber::Kill() {
    if (_tweener.IsActive()) _tweener.Kill(false);
    _tweener = wh::Tween();
}

} // namespace game
