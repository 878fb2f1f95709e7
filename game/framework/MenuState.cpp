#include "game/framework/MenuState.h"

#include "game/battle/WarExerciseSystem.h"
#include "game/framework/GameHooks.h"
#include "game/framework/SoundManager.h"
#include "game/ui/home/GuideManager.h"

namespace game {

void MenuState::Enter() {
    GameHooks& hooks = GameHooks::Get();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerBG(HomeMusic);
    if (WarExerciseSystem* menu = WarExerciseSystem::Instance()) menu->Initialize(); // prepared once, hidden
    // Guide id 0: the tutorial's first battle follows instead of the home
    // (when this build can play it; else the home opens meanwhile).
    if (GuideManager::curGuideID() == GuideManager::FirstBattleGuide && GuideManager::CanPlayFirstBattle())
        return;
    if (hooks.ShowUI) {
        hooks.ShowUI("ResourceUI", {});
        hooks.ShowUI("SettingUI", {});
        hooks.ShowUI("BottomBarUI", {});
        const bool coinFlyShown = hooks.IsShow && hooks.IsShow("CoinFlyUI");
        if (!coinFlyShown) hooks.ShowUI("CoinFlyUI", {});
    }
}

void MenuState::Exit() {
    if (WarExerciseSystem* menu = WarExerciseSystem::Existing()) menu->Pause(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic(HomeMusic);
}

} // namespace game
