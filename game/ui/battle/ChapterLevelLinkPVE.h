#pragma once
// The battle screens' view of the game's own chapter level controller
// (PVELevel): installed with the battle screens, so a chapter level played
// from the chapter map shows its title, targets and result.
#include "game/ui/battle/ChapterLevelLink.h"

namespace game {

class ChapterLevelLinkPVE final : public ChapterLevelLink {
public:
    /// The one link over PVELevel (lives as long as the program).
    static ChapterLevelLinkPVE& Shared();

    std::string LevelName() const override;
    std::vector<ChapterTarget> LevelTarget() const override;
    bool isPause() const override;
    void OnGameOver(bool win, int rank) override;
    std::int32_t UseVit() const override;
    void OnReplay() override;
    std::uint32_t LevelID() const override;
    bool IsFirst() const override;
    std::vector<wh::DropPropData> GrantedDrops() const override;
};

} // namespace game
