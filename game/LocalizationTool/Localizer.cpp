/*
 * Applies the stored entry of one language to a UI element, the rectangle first and then the text
 * or picture. Awake and a language switch both enter through Apply, which picks the entry by its
 * position in the list. The entry's strings are parsed into setters anew on each application.
 * Awake reads the manager's shared index, so an element that wakes before the manager has set it
 * needs a later Apply to show the configured language.
 */
#include "game/LocalizationTool/Localizer.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/LocalizationTool/MLocalizationManager.h"
#include "game/LocalizationTool/SetterUtility.h"
#include "game/framework/ResourceAssets.h"
#include "game/framework/ResourceManager.h"

namespace game {

void Localizer::Awake() {
    Apply(MLocalizationManager::CurLanguageIndex);
}

// LanguageName is not consulted. With two entries, index 1 takes the second, while index 2 or -1
// logs an error and leaves the element as it is.
void Localizer::Apply(int languageIndex) {
    if (languageIndex >= 0 && std::size_t(languageIndex) < localizeItem.LocalizeDataList.size()) {
        ApplyEntry(localizeItem.LocalizeDataList[std::size_t(languageIndex)]);
        return;
    }
    wh::Log::Error("未配置下标为 " + std::to_string(languageIndex) + " 的多语言");
}

void Localizer::ApplyEntry(const LocalizeInfo& info) {
    wh::SceneObject& o = GetObject();
    // Done before the kind is looked at, so the rectangle also applies to kind None and stays
    // applied when the text or picture below fails.
    if (auto* rect = o.GetComponent<wh::RectTransform>())
        for (const auto& setter : SetterUtility::ToRectSetterList(info.RectParams))
            setter->PasteValue(*rect);
    switch (localizeItem.Type) {
    case ELocalizeType::Text: {
        if (info.TypeParams.empty()) {
            wh::Log::Error(o.Name() + "的多语言参数尚未赋值完成");
            return;
        }
        wh::Text* text = o.GetComponent<wh::Text>();
        if (!text) return;
        auto setter = SetterUtility::ToTextSetter(info.TypeParams);
        if (!setter) {
            wh::Log::Error(o.Name() + "======= null");
            return;
        }
        text->SetText(setter->mText);
        if (setter->mFontSize > 0) text->SetFontSize(setter->mFontSize); // 0: a size that did not parse
        break;
    }
    case ELocalizeType::Image: {
        wh::Image* image = o.GetComponent<wh::Image>();
        ResourceManager* resources = ResourceManager::Instance();
        if (!image || !resources) return;
        auto sprite = resources->Load<SpriteAsset>(info.TypeParams); // a missing picture is logged
        if (!sprite) return;
        image->SetSprite(info.TypeParams);
        // Replaced after the image has its new path, so the reference to the former picture is
        // held until the image has moved on.
        _image = std::move(sprite);
        break;
    }
    case ELocalizeType::None:
        break;
    }
}

// Gives up the picture when the component is destroyed, without waiting for the object itself to
// be freed.
void Localizer::OnDestroy() {
    _image.reset();
}

void Localizer::LoadFields(wh::FieldReader& fields) {
    if (!fields.Has("localizeItem")) return;
    const auto& j = fields.Fields()["localizeItem"];
    if (!j.is_object()) {
        fields.Error("\"localizeItem\" must be an object");
        return;
    }
    // Built aside and moved in at the end, so each error return leaves the former localizeItem
    // untouched.
    LocalizeItem item;
    // A "Type" that is absent or not a whole number reads as 0 (None) without an error; a number
    // outside 0 to 2 is reported.
    const int type = j.contains("Type") && j["Type"].is_number_integer() ? j["Type"].get<int>() : 0;
    if (type < 0 || type > 2) {
        fields.Error("\"localizeItem.Type\" must be 0, 1 or 2");
        return;
    }
    item.Type = ELocalizeType(type);
    if (j.contains("LocalizeDataList")) {
        const auto& list = j["LocalizeDataList"];
        if (!list.is_array() || list.size() > MaxEntries) {
            fields.Error("\"localizeItem.LocalizeDataList\" must be a list of at most " +
                         std::to_string(MaxEntries) + " entries");
            return;
        }
        for (const auto& e : list) {
            if (!e.is_object()) {
                fields.Error("a \"LocalizeDataList\" entry is not an object");
                return;
            }
            // A member of the wrong kind is passed over and keeps its default. The entry is still
            // added, because dropping it would move the later ones to a wrong language index.
            LocalizeInfo info;
            if (e.contains("LanguageName") && e["LanguageName"].is_number_integer())
                info.LanguageName = e["LanguageName"].get<int>();
            if (e.contains("TypeParams") && e["TypeParams"].is_string())
                info.TypeParams = e["TypeParams"].get<std::string>();
            if (e.contains("RectParams") && e["RectParams"].is_string())
                info.RectParams = e["RectParams"].get<std::string>();
            item.LocalizeDataList.push_back(std::move(info));
        }
    }
    localizeItem = std::move(item);
}

// The held picture is not copied; the copy loads its own when an entry is applied to it.
void Localizer::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const Localizer*>(&source)) localizeItem = o->localizeItem;
}

} // namespace game
