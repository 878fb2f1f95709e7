#pragma once
// One line of a level's scripted conversation (the level-design records'
// start and end dialogues): who speaks, on which side, in which army colour.
#include <cstdint>
#include <string>

namespace game {

/// Lines at 0 or 2 go to the left panel, 1 or 3 to the right one.
enum class DialoguePos : std::int32_t { Top_Left = 0, Top_Right = 1, Bottom_Left = 2, Bottom_Right = 3, Count = 4 };

struct DialogueInfo {
    DialoguePos Pos = DialoguePos::Bottom_Left;
    std::string NPCName;       ///< the name shown
    std::uint32_t NPCID = 0;   ///< the speaker's unit row; 0 = the player's hero in use
    std::int32_t ColorIdx = 0; ///< index into the army palette
    std::string Content;       ///< the line's text
    bool isSelf = false;       ///< the line is the player's side
};

} // namespace game
