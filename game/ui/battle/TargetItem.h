#pragma once
// One row of a chapter level's target list on the battle screen ("TextTarget"):
// "Defeat {army}" or "Defeat all enemies", marked done when reached.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/battle/ChapterLevelLink.h"

namespace game {

class TargetItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t KillOneText = 24; ///< {0} = army name
    static constexpr std::uint32_t KillAllText = 25;
    static constexpr std::uint32_t DoneText = 26;    ///< {0} = the row's text

    wh::Ref<wh::Text> TextTarget;
    ChapterTarget targetInfo;
    bool Finished = false;

    void SetValue(const ChapterTarget& target);
    /// Marks the row done once; a second call changes nothing.
    void FinishedTarget();

    void Awake() override { Bind(); }

private:
    void Bind();
};

} // namespace game
