#pragma once
// The home's settings button: opens the settings pop-up once the player's
// rank reaches the row "UNLOCK_FUNC_SETTING", and toasts the row's lock
// text before that. Without the row the pop-up opens (the player must
// always be able to mute the game) and the missing row is logged.
#include "game/ui/home/SettingUIBase.h"

namespace wh {
class UnlockData;
}

namespace game {

class SettingUI : public SettingUIBase {
public:
    static constexpr const char* NAME = "SettingUI";
    static constexpr const char* UnlockFuncName = "UNLOCK_FUNC_SETTING";

    void BtnEvnt_Setting();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;

private:
    const wh::UnlockData* SettingUnlockData = nullptr;
};

} // namespace game
