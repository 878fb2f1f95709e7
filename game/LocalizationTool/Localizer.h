#pragma once
// Per-language overrides of one UI element, chosen by the localization
// configuration's language index: its rectangle (RectParams), and its text
// and font size or its picture (TypeParams). Applied when the element is
// created and again when the language is switched.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace wh {
class FieldReader;
}

namespace game {

class SpriteAsset;

enum class ELocalizeType : int { None = 0, Text = 1, Image = 2 };

struct LocalizeInfo {
    int LanguageName = 0;   ///< the language index this entry is for
    std::string TypeParams; ///< text: "size,text"; image: a picture path
    std::string RectParams; ///< "name,x,y;..." setters
};

struct LocalizeItem {
    ELocalizeType Type = ELocalizeType::None;
    std::vector<LocalizeInfo> LocalizeDataList; ///< by language index
};

class Localizer : public wh::Behaviour {
public:
    static constexpr std::size_t MaxEntries = 64; ///< language entries read from a layout

    LocalizeItem localizeItem;

    /// Applies the entry of `languageIndex`, or logs that there is none.
    void Apply(int languageIndex);

    void Awake() override;
    void OnDestroy() override;
    /// Field "localizeItem": {"Type": 1, "LocalizeDataList": [{"LanguageName": 0,
    /// "TypeParams": "36,Hello", "RectParams": "position,10,20"}, ...]}.
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void ApplyEntry(const LocalizeInfo& info);
    std::shared_ptr<SpriteAsset> _image; ///< the picture this component set, released with it
};

} // namespace game
