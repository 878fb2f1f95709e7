#pragma once
// Save section 1: currencies, stamina, rank and grade, the tutorial step, the
// army colour and the story scenarios already shown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/data/SaveDateTime.h"

namespace game {

class PlayBaseData {
public:
    static constexpr const char* SectionName = "PlayBaseData";

    double GemNum = 0;             ///< gems, >= 0
    std::int32_t VitNum = 50;      ///< stamina, >= 0
    double GoldNum = 0;            ///< gold, >= 0
    std::uint32_t RankLV = 1;      ///< rank level, >= 1
    double RankExp = 0;            ///< experience inside the current rank level
    std::int32_t RankLvUpLast = 1; ///< highest rank level whose level-up reward was taken
    std::uint32_t GradeLV = 1;     ///< grade counter
    double GradeExp = 0;
    wh::DateTime DTLastTime;        ///< last stamina regeneration step (local)
    std::string LastTime;           ///< DTLastTime as culture-free text; read back into DTLastTime on load
    std::int32_t GroupColorIdx = 0; ///< index into the group colours
    std::int32_t CurGuideID = 0;    ///< tutorial step; 0 = not run yet
    std::vector<std::uint32_t> ScenarioShowList; ///< story scenarios already shown

    /// A fresh section: the stamps are the local clock's now.
    static PlayBaseData CreateNew();

    template <class Archive> void Describe(Archive& a) {
        a("GemNum", GemNum);
        a("VitNum", VitNum);
        a("GoldNum", GoldNum);
        a("RankLV", RankLV);
        a("RankExp", RankExp);
        a("RankLvUpLast", RankLvUpLast);
        a("GradeLV", GradeLV);
        a("GradeExp", GradeExp);
        a("DTLastTime", DTLastTime);
        a("LastTime", LastTime);
        a("GroupColorIdx", GroupColorIdx);
        a("CurGuideID", CurGuideID);
        a("ScenarioShowList", ScenarioShowList);
    }
    friend bool operator==(const PlayBaseData&, const PlayBaseData&) = default;
};

} // namespace game
