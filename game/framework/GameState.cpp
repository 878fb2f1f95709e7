#include "game/framework/GameState.h"

#include <string>

#include "engine/core/Log.h"
#include "game/framework/GameHooks.h"
#include "game/framework/LevelInterface.h"
#include "game/framework/SoundManager.h"

namespace game {

void GameState::OnLoad() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound(EnterSound, 1.0f, 1.0f);
    _LevelInterface = nullptr;
    EnterGamePlay();
    Enter();
}

void GameState::EnterGamePlay() {
    GameHooks& hooks = GameHooks::Get();
    const int type = hooks.GameType ? hooks.GameType() : 0;
    if (type < 1 || type > 3) {
        // No controller: the battle state runs empty until it is left.
        wh::Log::Error("GameState: game type " + std::to_string(type) + " has no match controller");
        return;
    }
    if (hooks.EnterGamePlay) _LevelInterface = hooks.EnterGamePlay(type);
}

void GameState::Enter() {
    GameHooks& hooks = GameHooks::Get();
    if (hooks.CloseUI) {
        hooks.CloseUI("ResourceUI");
        hooks.CloseUI("SettingUI");
        hooks.CloseUI("BottomBarUI");
    }
    if (_LevelInterface) _LevelInterface->OnLoad();
}

void GameState::Update() {
    if (_LevelInterface) _LevelInterface->OnUpdate();
}

void GameState::Exit() {
    if (_LevelInterface) _LevelInterface->OnExitLevel();
}

} // namespace game
