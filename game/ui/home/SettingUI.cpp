/*
 * Gates the settings pop-up behind an unlock row. OnInitialize looks the row up once and keeps the
 * pointer, and each press compares the player's current grade with it.
 */
#include "game/ui/home/SettingUI.h"

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"

namespace game {

void SettingUI::OnInitialize(wh::Transform& uiRoot) {
    SettingUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_Setting, wh::Delegate(this, &SettingUI::BtnEvnt_Setting));
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    // Stays null when either the table or the row is missing, and the press handler then skips the
    // level check.
    SettingUnlockData = tables.UnlockData ? tables.UnlockData->GetData(UnlockFuncName) : nullptr;
    if (!SettingUnlockData)
        wh::Log::Warning(std::string("SettingUI: no unlock row ") + UnlockFuncName +
                         ", the settings stay open");
}

void SettingUI::BtnEvnt_Setting() {
    if (SettingUnlockData) {
        const PlayerData* data = PlayerData::Existing();
        // Without player data the grade counts as 0. The comparison is strict: with an UnlockLevel
        // of 3, grade 2 gets the hint and grade 3 opens the pop-up.
        const std::uint32_t grade = data ? data->GradeLevel() : 0;
        if (grade < SettingUnlockData->UnlockLevel) {
            CommonFunction::ShowHint(SettingUnlockData->LockTip());
            return;
        }
    }
    UIManager::Instance().ShowGameUI("SettingPopupUI");
}

} // namespace game
