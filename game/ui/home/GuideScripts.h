#pragma once
// The tutorial's nine guides, step by step: what the overlay does when each
// step is shown and what a done step leads to. The steps' targets, hole and
// touch rules and dialogue lines are the overlay layout's ("GuideUI"); the
// screens move the steps on through GuideManager.
//
//   0 the first battle      the battle stays touchable; spawns, polls, camera
//   1 group skills          the skill page, skills 2, 7 and 3
//   2 the first home battle the PVP or PVE entry, the arena pause, Thunder, heal
//   3 hero equipment        hero tab, level-up, dress slot 1, level slot 1
//   4 soldiers              soldier tab, level-up
//   5 treasure box          the gift box
//   6 offline income        the income button
//   7 quick collection      the quick-get button
//   8 store                 the left group's opener, the store button
#include <cstdint>

namespace game {

class GuideUI;

namespace GuideScripts {

// Guide 0: where the first battle's extras come from.
inline constexpr float SpawnDistance = 15.0f; ///< world units from the player's army
inline constexpr int FirstSoldiers = 4;       ///< neutral soldiers of step 1
inline constexpr int SecondSoldiers = 5;      ///< neutral soldiers of step 5
inline constexpr float PollSeconds = 1.0f;
inline constexpr float OverviewZoom = 200.0f;
inline constexpr float OverviewPitch = -90.0f;

// Guide 1: the group skills its steps ask for.
inline constexpr std::uint32_t FirstSkill = 2;  ///< steps 1 and 2
inline constexpr std::uint32_t SecondSkill = 7; ///< step 3
inline constexpr std::uint32_t ThirdSkill = 3;  ///< step 4
inline constexpr int ThirdSkillListPos = 2;     ///< where a skill step scrolls a list without the skill's row
inline constexpr float HighlightAgain = 0.2f;   ///< seconds until a scrolled target is highlighted again

// Guide 3: hero equipment's slot.
inline constexpr int GuideSlot = 1;
inline constexpr float LaterStep = 0.2f; ///< seconds before a step waiting for a pop-up is shown

/// Installs the nine scripts on the overlay.
void Install();

/// True while guide 2's step 2 holds the arena paused.
bool ArenaHeldByGuide();

} // namespace GuideScripts
} // namespace game
