#pragma once
// A chapter level (game type Level): GameState drives it once the chapter
// map has chosen the level (SetLevelData). It loads the level's own scene,
// shows the chapter story and the start dialogue on a first play, spawns the
// level's armies and soldiers from the scene's LevelGroup, runs the battle
// screen's clock (the level's GameTime, 120 s by default) and the
// neutral-soldier spawner, and ends when the level's targets are met, the
// player's army is gone or the clock runs out. The result (won, the drop and
// whether this was the first clear) is recorded at once, in one saved step;
// the victory dialogue and the result screen follow 1.5 s later.
//
// A level in several scenes ("long" level, LongLevelData in its scene) moves
// on through a long-level door: the next part's scene comes in beside the
// level's own one (which keeps the armies), its armies are spawned, and the
// door's move runs then, so the player's groups reappear at the far side.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/battle/LevelGroup.h"
#include "game/battle/MatchClock.h"
#include "game/battle/MatchEntry.h"
#include "game/framework/LevelInterface.h"
#include "game/framework/Singleton.h"

namespace wh {
class LevelData;
class GroupData;
} // namespace wh

namespace game {

/// What a decided level gave: shown by the result screen.
struct PVELevelResult {
    bool Decided = false;
    bool Won = false;
    std::uint32_t DropId = 0;             ///< AwardID for a finished level, else FirstAwardID
    std::vector<wh::DropPropData> Drops;  ///< granted on a win (empty on a loss)
    bool FirstClear = false;              ///< won, and the level had not been finished before
};

class PVELevel : public LevelInterface, public Singleton<PVELevel> {
public:
    static constexpr float ResultDelay = 1.5f;   ///< seconds of game time from the end to the result
    static constexpr float SwapDelay = 0.5f;     ///< seconds from a long-level door to the scene swap
    static constexpr float DefaultGameTime = 120;
    static constexpr const char* LevelGroupName = "LevelGroup";
    static constexpr const char* DoorAnimState = "Play"; ///< the battle screen's scene-change overlay

    EGamePlayState mPlayState = EGamePlayState::None;
    float GameTime = DefaultGameTime;
    bool IsFirst = false;
    std::shared_ptr<LevelGroupData> curLevelGroupData;
    wh::Event<bool> mGamePasue; ///< true on pause, false on resume
    float startTime = 0;
    bool isreplay = false;
    std::string CurSceneName;
    std::vector<LongLevelEnemy> LongLevel;
    int LongLevelIdx = 0;
    std::function<void()> doorcallback;
    /// A run nobody watches (the headless simulation): the story and the
    /// dialogues are passed over as if read to the end.
    bool Unattended = false;
    /// Raised when the result screen is shown: (won, drop id).
    wh::Event<bool, std::uint32_t> ResultShown;

    /// Chooses the level before the battle state is entered.
    void SetLevelData(const wh::LevelData* level);

    // ---- LevelInterface
    void OnLoad() override;
    void OnEnterLevel() override;
    void OnUpdate() override;
    void OnExitLevel() override;
    void OnPause() override;
    void OnResume() override;
    EGamePlayState PlayState() const override { return mPlayState; }

    void StartGamePlay();
    /// The start dialogue on a first play, then play (the story screen calls it when it closes).
    void CheckStartDialogue();
    void StartDialogueCallBack();
    /// The level is decided once: (true, 1) when its targets are met.
    void OnGameOver(bool win, int rank);
    void OpenGameOverUI();
    void EndDialogueCallBack();
    void OnReplay();
    /// A long-level door: the next part comes in, then `callback` (the door's move) runs.
    void ToNextLongLevel(std::function<void()> callback);

    // ---- read by the screens
    const std::vector<LevelTargetInfo>& LevelTarget() const;
    std::uint32_t AwardID() const;
    std::string LevelName() const;
    std::uint32_t LevelID() const;
    const wh::LevelData* CurrentLevel() const { return _currentLevelData; }
    bool mIsPause() const { return isPause; }
    /// Play has begun: armies spawned, clock and spawner running.
    bool PlayStarted() const { return PlayStarted_; }
    /// The decided result of the current level (Decided false while it plays).
    const PVELevelResult& Result() const { return Result_; }
    /// Whether every target of the level is met now (no targets: every enemy army defeated).
    bool TargetsMet() const;

    void SetMatchClock(MatchClock* clock) { Clock_ = clock ? clock : &OwnClock_; }
    MatchClock& Clock() const { return *Clock_; }

private:
    friend class Singleton<PVELevel>;
    PVELevel() = default;

    void BuildLevelRecord();
    void DoSpawnGroup();
    void SpawnFreedomSoldiers(const LevelGroupData& record);
    void ApplyCamera(const CameraParamter& camera);
    void RecordResult(bool win);
    void OnRegistryGameOver(bool win, int rank);
    void SwapLongLevel();
    void OnLongLevelIn();

    const wh::LevelData* _currentLevelData = nullptr;
    bool isPause = false;
    bool PlayStarted_ = false;
    PVELevelResult Result_;
    std::string BaseSceneName_; ///< the level's own scene: it holds the armies and stays for every part
    MatchCountdown OwnClock_;
    MatchEntryWait OwnEntry_;
    MatchClock* Clock_ = &OwnClock_;
};

} // namespace game
