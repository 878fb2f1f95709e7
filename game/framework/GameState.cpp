/*
 * Runs a battle by choosing a match controller from the player's game type and forwarding load,
 * update and exit to it. _LevelInterface is this state's own controller, and Running_ marks the
 * one whose match is in progress. With no controller the forwarding calls do nothing.
 */
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/EndlessLevel.h"
#include "game/battle/PVELevel.h"
#include "game/battle/PVPLevel.h"
#include "game/data/EGameType.h"
#include "game/framework/LevelInterface.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ui/UIManager.h"

namespace game {

GameState::~GameState() {
    DropController();
}

void GameState::DropController() {
    // Running_ is cleared only when it points to this state's controller, so another one's match
    // is left alone. The test must come before _LevelInterface is reset.
    if (Running_ == _LevelInterface) Running_ = nullptr;
    _LevelInterface = nullptr;
}

void GameState::OnLoad() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound(EnterSound, 1.0f, 1.0f);
    // The old controller is dropped before a new one is chosen, so the early return in
    // EnterGamePlay cannot leave it in place.
    DropController();
    EnterGamePlay();
    Enter();
}

void GameState::EnterGamePlay() {
    const PlayerData* data = PlayerData::Existing();
    // Missing player data gives type 0, which fails the range test like any unknown type.
    const int type = data ? static_cast<int>(data->GameType) : 0;
    if (type < 1 || type > 3) {
        // No controller: the battle state runs empty until it is left.
        wh::Log::Error("GameState: game type " + std::to_string(type) + " has no match controller");
        return;
    }
    // Chooser_, when set, replaces the built-in choice entirely, even if it returns null.
    _LevelInterface = Chooser_ ? Chooser_(type) : ControllerFor(type);
    if (!_LevelInterface)
        wh::Log::Error("GameState: the match controller of game type " + std::to_string(type) + " is not built yet");
    Running_ = _LevelInterface;
}

LevelInterface* GameState::ControllerFor(int gameType) {
    switch (static_cast<EGameType>(gameType)) {
    case EGameType::Level: return &PVELevel::Instance();
    case EGameType::Endless: return &EndlessLevel::Instance();
    case EGameType::PVP: return &PVPLevel::Instance();
    default: return nullptr;
    }
}

void GameState::Enter() {
    // These screens are closed before the controller loads, so that anything it opens is not
    // closed again here.
    UIManager::CloseIfUp("ResourceUI");
    UIManager::CloseIfUp("SettingUI");
    UIManager::CloseIfUp("BottomBarUI");
    if (_LevelInterface) _LevelInterface->OnLoad();
}

void GameState::Update() {
    if (_LevelInterface) _LevelInterface->OnUpdate();
}

void GameState::Exit() {
    if (_LevelInterface) _LevelInterface->OnExitLevel();
    // Outside a battle no match is running, so nothing reads it as over.
    if (Running_ == _LevelInterface) Running_ = nullptr;
}

} // namespace game
