#include "game/ConfigScripts/ConfigLanguage.h"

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
