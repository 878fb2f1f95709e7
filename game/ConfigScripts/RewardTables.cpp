/*
 * Turns the flat columns of reward rows into the arrays, weight objects and lists that callers
 * read, and answers two lookups over them. Each DeserializeMember fills derived members from the
 * row's own cells. GetSpecialDrop depends on that step, because it draws among the dropWeight
 * objects built there.
 */
#include "game/ConfigScripts/RewardTables.h"

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigParse.h"

namespace wh {

void DropData::DeserializeMember() {
    const std::int32_t types[6] = {PropType1, PropType2, PropType3, PropType4, PropType5, PropType6};
    const std::uint32_t ids[6] = {PropID1, PropID2, PropID3, PropID4, PropID5, PropID6};
    const std::int32_t nums[6] = {PropNum1, PropNum2, PropNum3, PropNum4, PropNum5, PropNum6};
    const std::int32_t rates[6] = {PropRate1, PropRate2, PropRate3, PropRate4, PropRate5, PropRate6};
    // Columns count from 1 and the array from 0, so PropType3, PropID3, PropNum3 and PropRate3
    // land in DropProp[2].
    for (std::size_t k = 0; k < 6; ++k) {
        DropProp[k].PropType = static_cast<wh::PropType>(types[k]);
        DropProp[k].PropID = ids[k];
        DropProp[k].PropNum = nums[k];
        DropProp[k].PropRate = rates[k];
    }
}

void SpecialDropData::DeserializeMember() {
    dropWeight = std::make_shared<SpecialDropWeight>();
    dropWeight->mWeight = PropRate;
    dropWeight->PropID = PropID;
    dropWeight->PropType = static_cast<wh::PropType>(pType);
}

DropPropData SpecialDropDataConfig::GetSpecialDrop(std::uint32_t propid, std::int32_t num) const {
    std::vector<std::shared_ptr<SpecialDropWeight>> group;
    // propid is the number just below the group: for 2000, row 2001 supplies AllCount, and a count
    // of 3 reads rows 2001 to 2003. Without row 2001 the group stays empty; a gap further on is
    // skipped.
    if (const SpecialDropData* first = GetData(propid + 1)) {
        for (std::int64_t i = 1; i <= first->AllCount; ++i) {
            const SpecialDropData* row = GetData(static_cast<std::uint32_t>(propid + i));
            if (row && row->dropWeight) group.push_back(row->dropWeight);
        }
    }
    if (group.empty()) {
        Log::Info("配置表错误");
        return DropPropData(PropType::Gold, 0, 0);
    }
    // The draw works on the local list and its result is read from the front, so the stored rows
    // keep their order.
    GetRandomList_2(group);
    return DropPropData(group.front()->PropType, group.front()->PropID, num);
}

void TreasureBoxData::DeserializeMember() {
    const std::uint32_t ids[5] = {DropID1, DropID2, DropID3, DropID4, DropID5};
    const std::int32_t rates[5] = {Rate1, Rate2, Rate3, Rate4, Rate5};
    // Clearing first keeps the list at five entries if the step runs again.
    TreasureWeight.clear();
    for (std::size_t k = 0; k < 5; ++k) {
        auto w = std::make_shared<wh::TreasureWeight>();
        w->mWeight = rates[k];
        w->DropID = ids[k];
        TreasureWeight.push_back(std::move(w));
    }
}

TreasureBoxData* TreasureBoxDataConfig::GetDataByLevel(std::int32_t grouplevel) const {
    const auto& rows = GetDataList();
    // Needs rows stored by rising MaxLevel. With 10, 20 and 30, level 15 gets the 20 row and level
    // 35 falls through to the last.
    for (TreasureBoxData* row : rows) {
        if (row->MaxLevel >= grouplevel) return row;
    }
    return rows.empty() ? nullptr : rows.back();
}

void RankData::DeserializeMember() {
    bool bad = false;
    NPCType = ConfigParse::ToUintList(AllNPCType, ',', &bad);
    if (bad) ReportBadCell(ID, "AllNPCType holds a non-number: \"" + AllNPCType + "\"");
    // Reset so that a bad AllNPCType is not reported against AllNPCTypeRate as well.
    bad = false;
    NPCTypeRate = ConfigParse::ToIntList(AllNPCTypeRate, ',', &bad);
    if (bad) ReportBadCell(ID, "AllNPCTypeRate holds a non-number: \"" + AllNPCTypeRate + "\"");
}

} // namespace wh
