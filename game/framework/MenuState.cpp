#include "game/framework/MenuState.h"

#include "game/battle/WarExerciseSystem.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/GuideManager.h"

namespace game {

void MenuState::Enter() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerBG(HomeMusic);
    if (WarExerciseSystem* menu = WarExerciseSystem::Instance()) menu->Initialize(); // prepared once, hidden
    // Guide id 0: the tutorial's first battle follows instead of the home
    // (when this build can play it; else the home opens meanwhile).
    if (GuideManager::curGuideID() == GuideManager::FirstBattleGuide && GuideManager::CanPlayFirstBattle())
        return;
    if (!UIManager::IsUp()) return;
    UIManager& screens = UIManager::Instance();
    screens.ShowGameUI("ResourceUI");
    screens.ShowGameUI("SettingUI");
    screens.ShowGameUI("BottomBarUI");
    if (!screens.IsTheUIShowing("CoinFlyUI")) screens.ShowGameUI("CoinFlyUI");
}

void MenuState::Exit() {
    if (WarExerciseSystem* menu = WarExerciseSystem::Existing()) menu->Pause(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic(HomeMusic);
}

} // namespace game
