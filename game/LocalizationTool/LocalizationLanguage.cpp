/*
 * Puts a language onto one scene element as a font, size and string, or as a picture. Awake and a
 * later language switch both go through Apply, which drops a repeat of the last language and then
 * takes the image or the text path by the element's kind. The fields have to be loaded or copied
 * before Apply runs, since changing them afterwards shows nothing until a different language comes
 * in.
 */
#include "game/LocalizationTool/LocalizationLanguage.h"

#include <charconv>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/ConfigLanguage.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceAssets.h"
#include "game/framework/ResourceManager.h"

namespace game {

// The language applied last starts as English, so on an English device this returns at once and
// the authored look stays.
void LocalizationLanguage::Awake() {
    Apply(wh::ConfigLanguage::Current());
}

// An empty result covers an empty name, no resource manager and a failed load alike, and callers
// then keep the font they have. Otherwise the result is exactly the string the font file was
// registered under.
std::string LocalizationLanguage::LoadFontName(const std::string& name) {
    if (name.empty()) return {};
    ResourceManager* resources = ResourceManager::Instance();
    auto font = resources ? resources->LoadFont(name) : nullptr;
    if (!font) return {};
    // Texts name their font; the name is bound to the packaged file once.
    const std::string fontName = std::string(wh::GlobalConst::PATH_FONT) + name;
    wh::Font::Register(fontName, font->File);
    return fontName;
}

void LocalizationLanguage::Apply(wh::EAppLanguage language) {
    if (language == currentLanguae) return;
    // Recorded before any lookup or load, so a font or picture that fails is not tried again until
    // a different language is applied.
    currentLanguae = language;
    wh::SceneObject& o = GetObject();
    if (type == LocalizationComType::Image) {
        if (wh::Image* image = o.GetComponent<wh::Image>()) ApplyImage(*image, language);
        return;
    }
    // The text widget is a Text too, so one lookup serves both kinds.
    if (wh::Text* text = o.GetComponent<wh::Text>()) ApplyText(*text, language);
}

void LocalizationLanguage::ApplyImage(wh::Image& image, wh::EAppLanguage language) {
    if (key.empty()) return;
    const std::string name = CommonFunction::GetSpriteNameByType(key, language);
    ResourceManager* resources = ResourceManager::Instance();
    auto sprite = resources ? resources->LoadSprite(name) : nullptr;
    if (!sprite) return; // logged by the loader; the authored picture stays
    // The widget gets a prefixed path, not the loaded object. The load above proves that the
    // picture exists and supplies its size.
    image.SetSprite(std::string(ResourceManager::ImagePrefix) + name);
    if (auto* rect = GetObject().GetComponent<wh::RectTransform>())
        rect->SetSizeDelta({float(sprite->Width), float(sprite->Height)}); // the picture's native size
}

void LocalizationLanguage::ApplyText(wh::Text& text, wh::EAppLanguage language) {
    // Cleared first, so both fields describe this call alone. An empty ChineseFontName turns font
    // switching off for both languages, even when EnglishFontName is set.
    textFont.clear();
    fontSize = 0;
    if (!ChineseFontName.empty()) {
        const bool chinese = language == wh::EAppLanguage::Chinese;
        textFont = LoadFontName(chinese ? ChineseFontName : EnglishFontName);
        fontSize = chinese ? ChineseFontSize : EnglishFontSize;
    }
    // The size goes with the font: when the font did not load, the text keeps its old size too.
    if (!textFont.empty()) {
        text.SetFont(textFont);
        if (fontSize > 0) text.SetFontSize(fontSize);
    }
    if (key.empty()) return;
    std::uint32_t id = 0;
    // The whole key has to be an unsigned decimal number. "120" gives id 120, while "120a", "-1"
    // or a number above 4294967295 leaves the content empty and is handled like a missing text.
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    const std::string content = (ec == std::errc() && end == key.data() + key.size())
                                    ? CommonFunction::GetConstString(id)
                                    : std::string();
    if (content.empty()) {
        // A missing text shows its key, so the gap is seen and can be traced.
        wh::Log::Error("LocalizationLanguage: no text for key '" + key + "' on " + GetObject().Name());
        text.SetText(key);
        return;
    }
    text.SetText(content);
}

// Each present value is passed as the fallback for its field. A bad "comType" is reported and
// leaves the kind as it was, and the remaining fields are still read.
void LocalizationLanguage::LoadFields(wh::FieldReader& fields) {
    const int t = fields.Int("comType", int(type)); // "type" names the component in a layout
    if (t < 0 || t > 2)
        fields.Error("\"comType\" must be 0 (text), 1 (text widget) or 2 (image)");
    else
        type = LocalizationComType(t);
    key = fields.String("key", key);
    ChineseFontName = fields.String("ChineseFontName", ChineseFontName);
    ChineseFontSize = fields.Int("ChineseFontSize", ChineseFontSize);
    EnglishFontName = fields.String("EnglishFontName", EnglishFontName);
    EnglishFontSize = fields.Int("EnglishFontSize", EnglishFontSize);
}

// Copies the authored settings but not the language, font and size applied last, which describe
// the source element and not this one. A source of another type changes nothing.
void LocalizationLanguage::CopyFieldsFrom(const wh::Component& source) {
    const auto* o = dynamic_cast<const LocalizationLanguage*>(&source);
    if (!o) return;
    type = o->type;
    key = o->key;
    ChineseFontName = o->ChineseFontName;
    ChineseFontSize = o->ChineseFontSize;
    EnglishFontName = o->EnglishFontName;
    EnglishFontSize = o->EnglishFontSize;
}

} // namespace game
