/*
 * Picks the language for design text and turns "#<id>" cells into localized strings, asking the
 * source on each call so that a language change shows at once.
 */
#include "game/ConfigScripts/ConfigLanguage.h"

#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"

namespace wh {
namespace {

std::function<EAppLanguage()>& Source() {
    static std::function<EAppLanguage()> source;
    return source;
}

} // namespace

EAppLanguage ConfigLanguage::Current() {
    if (Source()) return Source()();
    return FromDevice(DeviceLanguage::Current());
}

std::string ConfigLanguage::Shown(const std::string& cell) {
    if (cell.size() < 2 || cell.front() != '#') return cell;
    const auto id = ConfigParse::ParseUint(std::string_view(cell).substr(1));
    const auto& strings = ConfigManager::Instance().ConstStringData;
    // "#12" looks up row 12. A failed parse, a string table not loaded yet or an id without a row
    // leaves this null, and the cell comes back as written.
    const ConstStringData* row = id && strings ? strings->GetData(*id) : nullptr;
    return row ? row->Text() : cell;
}

void ConfigLanguage::SetSource(std::function<EAppLanguage()> source) { Source() = std::move(source); }

EAppLanguage ConfigLanguage::FromDevice(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return EAppLanguage::Chinese;
    default: return EAppLanguage::English;
    }
}

} // namespace wh
