#pragma once
// Rolls the number shown by the text on its object from one value to another
// (the resource bar's counters roll this way when rewards land). Integer rolls
// write plain decimal; the float roll writes the short big-number format. A
// new roll does not stop a running one: callers Kill first.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace wh {
class Text;
}

namespace game {

class TweenNumber : public wh::Behaviour {
public:
    /// Rolls from the number the text shows (0 when it is not an integer) to
    /// `tonumber`; does nothing when `tonumber` is the last integer target.
    void TweenTo(int tonumber, float duration, float delay);
    /// Shows `fromNumber` at once and rolls to `tonumber`.
    void TweenTo(int fromNumber, int tonumber, float duration, float delay);
    /// Shows `fromNumber` in the short format at once, rolls to `tonumber`,
    /// and calls `callback` (when set) once the roll completes.
    void TweenTo(float fromNumber, float tonumber, float duration, float delay,
                 std::function<void()> callback);
    /// Stops the running roll where it is, without its callback.
    void Kill();

    bool IsRolling() const { return _tweener.IsActive(); }
    int ToNumber() const { return _toNumber; }
    float ToNumberFloat() const { return _toNumberFloat; }

    void Awake() override;
    void OnDestroy() override;

    static void Register();

private:
    void Write(const std::string& text);

    wh::Ref<wh::Text> _numText;
    int _toNumber = 0;
    float _toNumberFloat = 0;
    wh::Tween _tweener;
};

} // namespace game
