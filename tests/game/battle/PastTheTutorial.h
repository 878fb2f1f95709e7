#pragma once
// Harness options for a player who has played the tutorial through: the
// save loads with every guide done, so the game opens on its home and a PVP
// match is a full arena match rather than the tutorial's first battle.
#include <cstdint>

#include "game/data/PlayerData.h"
#include "game/framework/StartupSequence.h"
#include "game/ui/home/GuideManager.h"
#include "support/GameHarness.h"

namespace game::test {

inline GameHarnessOptions PastTheTutorial(std::uint64_t seed = 1) {
    GameHarnessOptions o;
    o.seed = seed;
    o.setup = [] {
        auto load = StartupSequence::Bind(StartupEntry::PlayerData, {});
        StartupSequence::Bind(StartupEntry::PlayerData, [load] {
            if (load) load();
            if (PlayerData* player = PlayerData::Existing()) player->SetCurGuideID(GuideManager::LastGuide + 1);
        });
    };
    return o;
}

} // namespace game::test
