#pragma once
// Swaps a text's font and content, or an image's picture, for the player's
// language. Layouts are authored in English: on an English device nothing
// changes. In Chinese a text takes the Chinese font and the localized
// constant string whose id is `key`; an image takes the picture
// "<key>_CN". Switching back to English restores the English font, text and
// picture. A missing font or picture leaves the element as it is (the loader
// logs the path); a missing text shows its key.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/ConfigScripts/ConfigEnums.h"

namespace wh {
class FieldReader;
class Image;
class Text;
} // namespace wh

namespace game {

enum class LocalizationComType : int { Text = 0, UIText = 1, Image = 2 };

class LocalizationLanguage : public wh::Behaviour {
public:
    static constexpr const char* DefaultChineseFont = "mljxx";
    static constexpr const char* DefaultEnglishFont = "showcardgothic";

    LocalizationComType type = LocalizationComType::Text;
    std::string key; ///< texts: a constant-string id; images: a picture name
    std::string ChineseFontName = DefaultChineseFont;
    int ChineseFontSize = 0; ///< pixels per em; 0 keeps the text's size
    std::string EnglishFontName = DefaultEnglishFont;
    int EnglishFontSize = 0;

    wh::EAppLanguage currentLanguae = wh::EAppLanguage::English; ///< the language applied last
    std::string textFont; ///< the font applied last ("" when none loaded)
    int fontSize = 0;

    /// Applies `language` unless it is the one applied last.
    void Apply(wh::EAppLanguage language);
    /// The font name Text components use for a loaded "Font/<name>" ("" when it cannot load).
    static std::string LoadFontName(const std::string& name);

    void Awake() override;
    /// Fields: "comType" (the kind: 0 text, 1 text widget, 2 image), "key", "ChineseFontName",
    /// "ChineseFontSize", "EnglishFontName", "EnglishFontSize".
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void ApplyImage(wh::Image& image, wh::EAppLanguage language);
    void ApplyText(wh::Text& text, wh::EAppLanguage language);
};

} // namespace game
