#pragma once
// The arena match: the player's army against eleven computer armies on the
// arena scene for at most 150 seconds, inside the shrinking safe zone, with
// neutral soldiers to take in. GameState drives it when the game type is
// PVP: it draws the opponents, loads the arena additively behind the
// matching screen, starts play (armies, battle screen, clock, spawner,
// zone), pauses and resumes, hears the end from the registry, shows the
// result 1.5 s later and tears the match down.
//
// Determinism: a match's draws (opponent levels, names, army rows, the
// player's spawn point, everything the battle rolls) are on the simulation
// stream; waits and screens draw nothing from it, so a slower load or a
// screen more or less never changes the match.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "game/battle/CameraControl.h"
#include "game/battle/MatchClock.h"
#include "game/battle/MatchEntry.h"
#include "game/framework/LevelInterface.h"
#include "game/framework/Singleton.h"

namespace wh {
class GroupData;
}

namespace game {

class PVPLevel : public LevelInterface, public Singleton<PVPLevel> {
public:
    static constexpr int OpponentCount = 11;
    static constexpr float ResultDelay = 1.5f; ///< seconds of game time from the end to the result screen
    static constexpr int MaxBornNum = 120;     ///< neutral soldiers alive at most (waves stop there)
    static constexpr float FirstMatchTime = 120; ///< GameTime before the first spawn

    EGamePlayState mPlayState = EGamePlayState::None;
    int _rank = 0;               ///< placing of the finished match, 1 is first
    float GameTime = FirstMatchTime; ///< seconds; 150 once the armies are spawned
    wh::Event<bool> mGamePasue;  ///< true on pause, false on resume
    std::array<std::shared_ptr<wh::GroupData>, OpponentCount> OtherGroupData; ///< opponent k is side k + 1
    std::shared_ptr<wh::GroupData> SelfGroupData;
    bool GuidePVP1 = false;      ///< this match is the tutorial's first battle
    CameraParamter CamerParamter; ///< the battle camera as the scene set it at entry
    /// Raised when the result screen is shown: (won, placing).
    wh::Event<bool, int> ResultShown;

    bool mIsPause() const { return isPause; }

    // ---- LevelInterface
    void OnLoad() override;
    void OnEnterLevel() override;
    void OnUpdate() override;
    void OnExitLevel() override;
    void OnPause() override;
    void OnResume() override;
    EGamePlayState PlayState() const override { return mPlayState; }

    /// Starts play; held until the scene has entered when asked earlier.
    void StartGamePlay();
    /// The registry's end of the match, once per match.
    void OnGameOver(bool win, int rank);
    /// A new match from scratch: exit, then load.
    void OnReplay();

    /// Draws the eleven opponents (levels, names, rows, colours) and takes the player's army.
    void InitGroupData();
    /// An opponent's level: the player's rank plus the drawn offset, at least 1.
    static int OpponentLevel(int rank, int offset) { return rank + offset < 1 ? 1 : rank + offset; }
    /// The opponent colours: palette entries 0, 1, 2, ... skipping `selfIdx`.
    static std::array<int, OpponentCount> OpponentColorIndexes(int selfIdx);

    /// The battle screen's clock and the matching screen's hand-over. Null
    /// installs the match's own (headless) ones again. They must outlive the match.
    void SetMatchClock(MatchClock* clock) { Clock_ = clock ? clock : &OwnClock_; }
    void SetMatchEntry(MatchEntry* entry) { Entry_ = entry ? entry : &OwnEntry_; }
    MatchClock& Clock() const { return *Clock_; }

private:
    friend class Singleton<PVPLevel>;
    PVPLevel() = default;

    void DoSpawnGroup();
    void OpenGameOverUI();
    void OnRegistryGameOver(bool win, int rank);

    bool isPause = false;
    bool PendingStart_ = false;
    MatchCountdown OwnClock_;
    MatchEntryWait OwnEntry_;
    MatchClock* Clock_ = &OwnClock_;
    MatchEntry* Entry_ = &OwnEntry_;
};

} // namespace game
