#pragma once
// Fixes the language index of the localization configuration at start-up
// (from the configuration's default and, when it says so, the device
// language) and holds that language's id-to-text and id-to-sprite tables.
// It lives on its own scene object "LocalizeManager", made on first use.
//
// The language can also be switched while the game runs (developer key F9
// in the window, or SwitchLanguage): the device language, the tables and
// every localized text and image already on screen follow at once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/ConfigScripts/ConfigEnums.h"

namespace game {

class SpriteAsset;

class MLocalizationManager : public wh::Behaviour {
public:
    static constexpr const char* ObjectName = "LocalizeManager";
    static constexpr const char* MissingTextPrefix = "GetTextContent Error:No Such Item ";
    static constexpr const char* MissingSpritePrefix = "GetSpriteContent Error:No Such Item ";

    static inline bool UseSystemLanguage = false;
    static inline int CurLanguageIndex = 1;

    /// The manager, made on its own object when none exists; null without a world.
    static MLocalizationManager* Instance();
    static MLocalizationManager* Existing() { return Instance_.Get(); }

    /// Start-up step 3: the language index and the tables.
    void Initialize();
    /// Binds start-up step 3 and registers the localized components for layouts.
    static void RegisterEntryPoints();
    /// Sets the index and reloads both tables.
    void SetLanguage(int languageIndex);
    /// The text of `id`; a missing id is logged and shows as the id itself.
    std::string GetTextContent(int id) const;
    /// The sprite of `id`; null when the id or its picture is missing.
    std::shared_ptr<SpriteAsset> GetSpriteContent(int id) const;

    /// The device language's tag for a game language ("zh_TW", "en_US").
    static const char* TagFor(wh::EAppLanguage language);
    /// Switches the game to `language`: the device language, the index, the
    /// tables, and every localized component in the world.
    void SwitchLanguage(wh::EAppLanguage language);
    /// Re-applies the current language to every localized component.
    static void ApplyToAll();

    std::size_t TextCount() const { return _textConfig.size(); }
    std::size_t SpriteCount() const { return _spriteConfig.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline wh::Ref<MLocalizationManager> Instance_;
    std::map<int, std::string> _textConfig;
    std::map<int, std::string> _spriteConfig;
};

} // namespace game
