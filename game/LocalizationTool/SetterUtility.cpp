/*
 * Converts hand-written override text into setter objects and back, and carries values between
 * those objects and a rectangle. A list is cut at ";" into entries and each entry at "," into
 * parts; the first part picks the setter class and the next two fill its value. An entry with an
 * unknown name or too few parts is dropped, while a number that does not parse becomes 0. Nothing
 * is kept between calls, and the caller owns each setter it gets.
 */
#include "game/LocalizationTool/SetterUtility.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The parts are views into `text`, so they last only as long as its characters do. Empty parts are
// kept: "a,,b" gives three parts and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Writes up to six significant digits without trailing zeros: 0.5 gives "0.5", 10 gives "10" and
// 1234567 is rounded to "1.23457e+06".
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

} // namespace

std::string RectV2Setter::GetValueString() const {
    return std::string(Name()) + "," + Number(mValue.x) + "," + Number(mValue.y);
}

void RectSetter_AnchorPos::CopyValue(const wh::RectTransform& r) {
    mValue = r.AnchoredPosition();
}
void RectSetter_AnchorPos::PasteValue(wh::RectTransform& r) const {
    r.SetAnchoredPosition(mValue);
}
void RectSetter_Size::CopyValue(const wh::RectTransform& r) {
    mValue = r.SizeDelta();
}
void RectSetter_Size::PasteValue(wh::RectTransform& r) const {
    r.SetSizeDelta(mValue);
}
void RectSetter_Pivot::CopyValue(const wh::RectTransform& r) {
    mValue = r.Pivot();
}
void RectSetter_Pivot::PasteValue(wh::RectTransform& r) const {
    r.SetPivot(mValue);
}
void RectSetter_AnchorMin::CopyValue(const wh::RectTransform& r) {
    mValue = r.AnchorMin();
}
void RectSetter_AnchorMin::PasteValue(wh::RectTransform& r) const {
    r.SetAnchorMin(mValue);
}
void RectSetter_AnchorMax::CopyValue(const wh::RectTransform& r) {
    mValue = r.AnchorMax();
}
void RectSetter_AnchorMax::PasteValue(wh::RectTransform& r) const {
    r.SetAnchorMax(mValue);
}

float SetterUtility::ParseFloat(std::string_view text) {
    // from_chars does not skip leading blanks, so they have to go first.
    text = Trim(text);
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole text: "10px" stops early and gives 0, as do an empty text, an
    // out-of-range value, "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return 0.0f;
    return v;
}

// Names match exactly, case included. The "text" and "image" heads have no rectangle setter and
// give null.
std::unique_ptr<IRectSetter> SetterUtility::MakeByName(std::string_view name) {
    if (name == SetterHead::Position) return std::make_unique<RectSetter_AnchorPos>();
    if (name == SetterHead::SizeDelta) return std::make_unique<RectSetter_Size>();
    if (name == SetterHead::Pivot) return std::make_unique<RectSetter_Pivot>();
    if (name == SetterHead::AnchorMin) return std::make_unique<RectSetter_AnchorMin>();
    if (name == SetterHead::AnchorMax) return std::make_unique<RectSetter_AnchorMax>();
    return nullptr;
}

std::unique_ptr<IRectSetter> SetterUtility::ToRectSetter(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() < 3) return nullptr;
    auto setter = MakeByName(Trim(parts[0]));
    if (!setter) return nullptr;
    // The cast is unchecked and holds because MakeByName makes only classes derived from
    // RectV2Setter; a setter with another base would break it. Parts past the third are ignored,
    // so "position,10,x,5" gives (10, 0).
    static_cast<RectV2Setter&>(*setter).mValue = {ParseFloat(parts[1]), ParseFloat(parts[2])};
    return setter;
}

std::vector<std::unique_ptr<IRectSetter>> SetterUtility::ToRectSetterList(std::string_view text) {
    std::vector<std::unique_ptr<IRectSetter>> list;
    if (text.empty()) return list;
    // The ";" that ToRectSetterString writes after its last setter leaves an empty final entry
    // here; it has one part, so it is dropped and the list reads back unchanged in length.
    for (std::string_view entry : Split(text, ';'))
        if (auto setter = ToRectSetter(entry)) list.push_back(std::move(setter));
    return list;
}

std::string SetterUtility::ToRectSetterString(const std::vector<std::unique_ptr<IRectSetter>>& list) {
    std::string out;
    for (const auto& setter : list)
        if (setter) out += setter->GetValueString() + ";";
    return out;
}

std::unique_ptr<TextSetter> SetterUtility::ToTextSetter(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return nullptr;
    auto setter = std::make_unique<TextSetter>();
    const std::string_view size = Trim(text.substr(0, comma));
    int v = 0;
    const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), v);
    setter->mFontSize = (ec == std::errc() && end == size.data() + size.size()) ? v : 0;
    // The text is kept as written, blanks and further commas included; only the size part is
    // trimmed.
    setter->mText = std::string(text.substr(comma + 1));
    return setter;
}

std::string SetterUtility::ToTextSetterString(const TextSetter& setter) {
    return std::to_string(setter.mFontSize) + "," + setter.mText;
}

std::unique_ptr<IRectSetter> SetterUtility::NewRectSetter(std::string_view name,
                                                          const wh::RectTransform& rect) {
    auto setter = MakeByName(name);
    if (setter) setter->CopyValue(rect);
    return setter;
}

std::unique_ptr<TextSetter> SetterUtility::NewTextSetter(const wh::Text& text) {
    auto setter = std::make_unique<TextSetter>();
    setter->mText = text.GetText();
    setter->mFontSize = text.FontSize();
    return setter;
}

} // namespace game
