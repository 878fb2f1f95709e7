/*
 * Gives the battle screens null-tolerant answers about the running match and a way out of a load
 * that hangs. Game type comes from the player data, while phase and controller come from the game
 * state, so each can be missing on its own. Pause is read from a different controller for each
 * game type.
 */
#include "game/ui/battle/BattleScreenCommon.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/Main.h"
#include "game/battle/PVPLevel.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GameState.h"
#include "game/framework/ResourceManager.h"
#include "game/ui/battle/ChapterLevelLink.h"

namespace game::battleui {

EGameType GameType() {
    const PlayerData* player = PlayerData::Existing();
    return player ? player->GameType : EGameType::None;
}

LevelInterface* Match() {
    return GameState::RunningController();
}

EGamePlayState PlayState() {
    const LevelInterface* match = Match();
    return match ? match->PlayState() : EGamePlayState::None;
}

bool MatchPaused() {
    switch (GameType()) {
    case EGameType::PVP: return PVPLevel::Instance().mIsPause();
    case EGameType::Level: {
        const ChapterLevelLink* level = ChapterLevelLink::Current();
        return level && level->isPause();
    }
    default: return false;
    }
}

std::string Text(std::uint32_t id) {
    return CommonFunction::GetConstString(id);
}

void SetSprite(wh::Image* image, const std::string& name) {
    // An empty name returns early, so the image keeps the sprite it had.
    if (!image || name.empty()) return;
    if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadSprite(name);
    image->SetSprite(std::string(ResourceManager::ImagePrefix) + name);
}

void LeaveStuckLoad(const std::string& screen, const std::string& why) {
    LevelInterface* match = Match();
    // Only a match still in its loading phase is abandoned; otherwise the reason is logged and
    // neither stamina nor game state changes.
    if (!match || match->PlayState() != EGamePlayState::OnLoad) {
        wh::Log::Warning(screen + ": " + why + "; the screen closes");
        return;
    }
    // Stays 0 for game types other than arena and chapter level, which then go home without a
    // refund.
    std::int32_t vit = 0;
    if (GameType() == EGameType::PVP) {
        // The first tutorial battle was free; every other match took its price.
        if (!PVPLevel::Instance().GuidePVP1) vit = wh::GlobalConst::MATCH_VIT;
    } else if (GameType() == EGameType::Level) {
        if (const ChapterLevelLink* level = ChapterLevelLink::Current()) vit = level->UseVit();
    }
    wh::Log::Error(screen + ": " + why + "; back to the home, " + std::to_string(vit) + " stamina returned");
    if (vit > 0)
        if (PlayerData* player = PlayerData::Existing()) player->UpdateVitNum(vit, false);
    if (Main* main = Main::Existing()) main->ChangeState("MenuState");
}

} // namespace game::battleui
