#pragma once
// The language the localized table texts follow. It is the player's current
// language; until the player data drives it (SetSource), it follows the
// device language: Chinese for the Chinese device languages, English for all
// others.
#include <functional>
#include <string>

#include "engine/platform/DeviceLanguage.h"
#include "game/ConfigScripts/ConfigEnums.h"

namespace wh {

class ConfigLanguage {
public:
    /// The language in force: the source's answer when one is set, else the device's.
    static EAppLanguage Current();
    /// Hands the language to another owner (the player data); an empty function restores the device rule.
    static void SetSource(std::function<EAppLanguage()> source);
    /// Chinese for the device languages Chinese, Chinese Simplified and Chinese Traditional, English otherwise.
    static EAppLanguage FromDevice(SystemLanguage language);

    /// The traditional-Chinese text in Chinese, the English text otherwise.
    static const std::string& Pick(const std::string& cnTraditional, const std::string& en) {
        return Current() == EAppLanguage::Chinese ? cnTraditional : en;
    }

    /// A single-language table text in the current language. Such a cell names
    /// its localized constant string as "#<id>"; any other cell is shown as
    /// written, and a key without a loaded string shows the key itself, so a
    /// missing text is visible rather than blank.
    static std::string Shown(const std::string& cell);
};

} // namespace wh
