/*
 * Looks a constant text up, then shows it as a toast or parks and logs it, depending on whether
 * the toast screen can be used.
 */
#include "game/services/ServiceHint.h"

#include "engine/core/Log.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/ui/UIManager_GetUIClass.h"

namespace game {

std::string ServiceHint::Show(std::uint32_t textId) {
    std::string text = CommonFunction::GetConstString(textId);
    // An empty text still leaves a trace: id 177 becomes "(constant text 177)".
    if (text.empty()) text = "(constant text " + std::to_string(textId) + ")";
    if (UIManager::IsUp() && UIManager_GetUIClass::IsRegistered("HintUI")) {
        CommonFunction::ShowHint(text);
    } else {
        // Holds one text, so a later toast replaces it.
        CommonFunction::HintNeedShowInfo = text;
        wh::Log::Warning("toast (no toast screen yet): " + text);
    }
    return text;
}

} // namespace game
