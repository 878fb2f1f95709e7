#pragma once
// Parses and writes the localization setter texts. Bad entries are skipped,
// never fatal: data authored by hand must not break a screen.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/LocalizationTool/RectSetter.h"

namespace wh {
class RectTransform;
class Text;
} // namespace wh

namespace game {

class SetterUtility {
public:
    /// "position,10,20;bogus,1,2;pivot,0.5" gives one setter (position): an
    /// unknown name or fewer than three parts skips the entry.
    static std::vector<std::unique_ptr<IRectSetter>> ToRectSetterList(std::string_view text);
    /// One "name,x,y" entry; null when it is not a setter.
    static std::unique_ptr<IRectSetter> ToRectSetter(std::string_view text);
    /// "{name},{x},{y};" per setter.
    static std::string ToRectSetterString(const std::vector<std::unique_ptr<IRectSetter>>& list);
    /// "36,Hello, world": size 36 and the text after the first comma. No
    /// comma: null. A size that does not parse counts as 0.
    static std::unique_ptr<TextSetter> ToTextSetter(std::string_view text);
    static std::string ToTextSetterString(const TextSetter& setter);
    /// A setter of that name holding the rectangle's current value; null for another name.
    static std::unique_ptr<IRectSetter> NewRectSetter(std::string_view name, const wh::RectTransform& rect);
    static std::unique_ptr<TextSetter> NewTextSetter(const wh::Text& text);
    /// A decimal number; 0 when it does not parse.
    static float ParseFloat(std::string_view text);

private:
    static std::unique_ptr<IRectSetter> MakeByName(std::string_view name);
};

} // namespace game
