/*
 * Forwards the questions of the battle screens to the chapter level controller and converts its
 * types into those the screens know. The link holds no state, so each answer is the controller's
 * current one. Result data is passed on only once the level is decided.
 */
#include "game/ui/battle/ChapterLevelLinkPVE.h"

#include "game/ConfigScripts/EconomyTables.h"
#include "game/battle/PVELevel.h"

namespace game {

ChapterLevelLinkPVE& ChapterLevelLinkPVE::Shared() {
    static ChapterLevelLinkPVE link;
    return link;
}

std::string ChapterLevelLinkPVE::LevelName() const {
    return PVELevel::Instance().LevelName();
}

std::vector<ChapterTarget> ChapterLevelLinkPVE::LevelTarget() const {
    std::vector<ChapterTarget> out;
    for (const LevelTargetInfo& t : PVELevel::Instance().LevelTarget()) {
        ChapterTarget target;
        // Target types other than KillOne are all reported as KillAll, so a new type needs its own
        // case here.
        target.TargetType = t.TargetType == TargetTypeEnum::KillOne ? ChapterTarget::KillOne : ChapterTarget::KillAll;
        target.GroupName = t.GroupName;
        out.push_back(std::move(target));
    }
    return out;
}

bool ChapterLevelLinkPVE::isPause() const {
    return PVELevel::Instance().mIsPause();
}

void ChapterLevelLinkPVE::OnGameOver(bool win, int rank) {
    PVELevel::Instance().OnGameOver(win, rank);
}

std::int32_t ChapterLevelLinkPVE::UseVit() const {
    // Without a current level the price is 0, so stamina refunds and replay charges come to
    // nothing.
    const wh::LevelData* level = PVELevel::Instance().CurrentLevel();
    return level ? level->UseVit : 0;
}

void ChapterLevelLinkPVE::OnReplay() {
    PVELevel::Instance().OnReplay();
}

std::uint32_t ChapterLevelLinkPVE::LevelID() const {
    return PVELevel::Instance().LevelID();
}

bool ChapterLevelLinkPVE::IsFirst() const {
    const PVELevelResult& result = PVELevel::Instance().Result();
    return result.Decided && result.FirstClear;
}

std::vector<wh::DropPropData> ChapterLevelLinkPVE::GrantedDrops() const {
    const PVELevelResult& result = PVELevel::Instance().Result();
    // An undecided or lost level gives an empty list, whatever the result record holds.
    return result.Decided && result.Won ? result.Drops : std::vector<wh::DropPropData>{};
}

} // namespace game
