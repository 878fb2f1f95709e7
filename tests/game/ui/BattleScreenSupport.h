#pragma once
// Shared by the battle screens' tests: an arena match entered the way the
// home's Play enters it, and a stand-in chapter level behind the link the
// screens read.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "game/battle/PastTheTutorial.h"
#include "game/battle/PVPLevel.h"
#include "game/data/PlayerData.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/battle/ChapterLevelLink.h"
#include "support/GameHarness.h"

namespace game::test {

/// Enters an arena match as the PVP page's Play does: the match's stamina
/// paid, game type PVP, the battle state.
inline void EnterArenaByPlay(GameHarness& game) {
    PlayerData* player = PlayerData::Existing();
    ASSERT_TRUE(player);
    player->UpdateVitNum(-wh::GlobalConst::MATCH_VIT, false);
    player->GameType = EGameType::PVP;
    ASSERT_TRUE(game.Main()->ChangeState("GameState"));
}

/// Steps frames until `done` or `seconds` of game time have passed.
/// A player past the tutorial at the home, in an arena match when asked.
struct ArenaMatch {
    explicit ArenaMatch(std::uint64_t seed = 3) : Game(PastTheTutorial(seed)) { Game.StepFrames(3); }
    PlayerData& Player() { return *PlayerData::Existing(); }
    /// Play, then frames until the battle screen is up.
    bool Play(double seconds = 8) {
        EnterArenaByPlay(Game);
        return Game.StepUntil([&] { return Game.IsShowing("GameUI"); }, seconds);
    }
    GameHarness Game;
    PVPLevel& Level = PVPLevel::Instance();
};

/// A chapter level as the screens see it.
struct FakeChapterLevel : ChapterLevelLink {
    FakeChapterLevel() : Previous(Current()) { Install(this); }
    ~FakeChapterLevel() override { Install(Previous); }

    std::string LevelName() const override { return Name; }
    std::vector<ChapterTarget> LevelTarget() const override { return Targets; }
    bool isPause() const override { return Paused; }
    void OnGameOver(bool win, int rank) override { Ends.emplace_back(win, rank); }
    std::int32_t UseVit() const override { return Vit; }
    void OnReplay() override { ++Replays; }
    std::uint32_t LevelID() const override { return ID; }
    bool IsFirst() const override { return First; }
    std::vector<wh::DropPropData> GrantedDrops() const override { return Drops; }

    std::string Name = "Chapter 1-1";
    std::vector<ChapterTarget> Targets;
    bool Paused = false;
    std::vector<std::pair<bool, int>> Ends;
    std::int32_t Vit = 6;
    int Replays = 0;
    std::uint32_t ID = 1001;
    bool First = true;
    std::vector<wh::DropPropData> Drops;
    ChapterLevelLink* Previous = nullptr; ///< the game's own link, back when the fake goes
};

} // namespace game::test
