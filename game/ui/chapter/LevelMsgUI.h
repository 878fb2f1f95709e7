#pragma once
// The level pop-up of the chapter map: the level's name, story, income and
// boss, every reward it can give (the first clear's table until it is
// cleared, the replay's after), and Play for the current level (grade and
// stamina checked, stamina paid) or Trial, a free replay of a cleared level.
// Argument: [0] the level's row (const wh::LevelData*).
#include <cstdint>

#include "game/ui/chapter/LevelMsgUIBase.h"
#include "game/ui/chapter/RewardCells.h"

namespace wh {
class LevelData;
}

namespace game {

class LevelMsgUI : public LevelMsgUIBase {
public:
    static constexpr const char* NAME = "LevelMsgUI";
    static constexpr std::uint32_t VitCostText = 68, RevenueText = 16, GradeLowText = 21, TakenText = 23;
    static constexpr int HomeBattleGuide = 2;
    static constexpr int BossFrame = 100; ///< the quality frame of heroes

    /// Enters chapter level `level` (the game type, the level, the battle state).
    static void EnterLevel(const wh::LevelData& level);

    const wh::LevelData* Level() const { return curLevelData; }
    const RewardCells& Rewards() const { return Cells_; }
    std::size_t RewardCount() const { return RewardCount_; }

    void BtnEvnt_BtnPlay();
    void BtnEvnt_BtnTrial();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void DoCloseAnimation(UICallback callback) override;

private:
    void UpdateMsg();
    void BtnEvnt_Close();

    const wh::LevelData* curLevelData = nullptr;
    RewardCells Cells_;
    std::size_t RewardCount_ = 0;
};

} // namespace game
