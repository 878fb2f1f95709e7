#pragma once
// Save section 7: chapter progress and the chapter rewards not yet taken.
#include <cstdint>
#include <vector>

#include "game/data/SaveMap.h"

namespace game {

class PlayerDataMap {
public:
    static constexpr const char* SectionName = "PlayerDataMap";

    std::uint32_t curChapterID = 1;
    SaveMap<std::uint32_t, std::uint32_t>
        chapterData; ///< chapter id -> highest finished level id (chapter * 1000 + index)
    std::vector<std::uint32_t> needGetAward; ///< finished chapters whose reward waits

    static PlayerDataMap CreateNew() { return {}; }
    /// Only for the current chapter: its reward waits and the next chapter
    /// becomes current (one past the last when the table ends).
    void FinishChapter(std::uint32_t chapter);
    template <class Archive> void Describe(Archive& a) {
        a("curChapterID", curChapterID);
        a("chapterData", chapterData);
        a("needGetAward", needGetAward);
    }
    friend bool operator==(const PlayerDataMap&, const PlayerDataMap&) = default;
};

} // namespace game
