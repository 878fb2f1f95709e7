/*
 * Prepares text rows after loading and selects among them: tips and names at random, bubble lines
 * by condition, rank level and speaker, cards by weight. The bubble filters share BubbleLine for
 * the speaker rule and the player's level, which comes from a replaceable callback. Card weights
 * are built lazily and kept in the table object, whereas the bubble selections are made afresh on
 * each call.
 */
#include "game/ConfigScripts/TextTables.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace wh {
namespace {

// Holds the one callback that the getter and setter share. Being a function-local static, it is
// constructed on first use, so it can be set even during static initialisation.
std::function<std::uint32_t()>& GradeLevelSource() {
    static std::function<std::uint32_t()> source;
    return source;
}

// Needs a non-empty container; both callers test for that first. The size is the exclusive upper
// bound of the draw.
template <class Rows>
auto PickUniform(const Rows& rows) -> decltype(rows.front()) {
    return rows[static_cast<std::size_t>(Random::Global().Range(0, static_cast<int>(rows.size())))];
}

} // namespace

void ConstStringData::DeserializeMember() {
    CN = ConfigParse::ReplaceNewLineSymbol(CN);
    EN = ConfigParse::ReplaceNewLineSymbol(EN);
    CNTraditional = ConfigParse::ReplaceNewLineSymbol(CNTraditional);
}

void LoadingTipsData::DeserializeMember() {
    CN = ConfigParse::ReplaceNewLineSymbol(CN);
    EN = ConfigParse::ReplaceNewLineSymbol(EN);
    CNTraditional = ConfigParse::ReplaceNewLineSymbol(CNTraditional);
}

std::string LoadingTipsDataConfig::GetTips() const {
    const auto& rows = GetDataList();
    return rows.empty() ? std::string() : PickUniform(rows)->Tips();
}

std::string RandomNameDataConfig::GetName() const {
    const auto& rows = GetDataList();
    return rows.empty() ? std::string() : PickUniform(rows)->Name();
}

std::vector<std::string> RandomNameDataConfig::GetNameByCount(int /*count*/) const {
    // A copy of the row pointers, so the erasing below leaves the table intact.
    std::vector<RandomNameData*> left = GetDataList();
    std::vector<std::string> names;
    names.reserve(left.size());
    while (!left.empty()) {
        // The range shrinks with the list: three rows draw from 3, then 2, then 1 candidates, so
        // no row is drawn twice.
        const auto at = static_cast<std::size_t>(Random::Global().Range(0, static_cast<int>(left.size())));
        names.push_back(left[at]->Name());
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return names;
}

// A list of 7 and 9 admits just those two units, while 0 and 7 admits everyone.
bool BubbleLine::Speaks(const std::vector<std::uint32_t>& speakers, std::uint32_t npcid) {
    if (speakers.empty()) return true;
    return std::find(speakers.begin(), speakers.end(), 0u) != speakers.end() ||
           std::find(speakers.begin(), speakers.end(), npcid) != speakers.end();
}

// The callback is asked on each call, so a change in the player's level takes effect at the next
// selection.
std::uint32_t BubbleLine::PlayerGradeLevel() {
    // Before the player data takes over, a fresh player's rank level.
    return GradeLevelSource() ? GradeLevelSource()() : 1u;
}

// Replaces the previous callback; passing an empty function brings back the default level of 1.
void BubbleLine::SetGradeLevelSource(std::function<std::uint32_t()> source) { GradeLevelSource() = std::move(source); }

std::vector<BubbleFunnyData*> BubbleFunnyDataConfig::GetDataList(std::uint32_t npcid, std::uint32_t gradeLevel) const {
    std::vector<BubbleFunnyData*> out;
    for (BubbleFunnyData* row : GetDataList()) {
        // GradeLevel is a minimum: a line marked 5 is offered at levels 5, 6 and up.
        if (row->GradeLevel <= gradeLevel && BubbleLine::Speaks(row->NpcList, npcid)) out.push_back(row);
    }
    return out;
}

std::vector<BubbleConditionData*> BubbleConditionDataConfig::GetDataByCondition(std::int32_t conditiontype,
                                                                                std::uint32_t npcid) const {
    // Read once before the loop, so every row is judged against the same level.
    const std::uint32_t grade = BubbleLine::PlayerGradeLevel();
    std::vector<BubbleConditionData*> out;
    for (BubbleConditionData* row : GetDataList()) {
        if (row->Condition == conditiontype && row->GradeLevel <= grade && BubbleLine::Speaks(row->NpcList, npcid)) {
            out.push_back(row);
        }
    }
    return out;
}

std::vector<BubbleConditionData*> BubbleConditionDataConfig::GetDataByCondition(std::int32_t conditiontype,
                                                                                std::int32_t conditionvalue,
                                                                                std::uint32_t npcid) const {
    std::vector<BubbleConditionData*> out;
    // The two-argument overload has already applied the condition, level and speaker tests; this
    // pass just narrows by value. Asking for 30 keeps rows with ConditionValue 0 or 30.
    for (BubbleConditionData* row : GetDataByCondition(conditiontype, npcid)) {
        if (row->ConditionValue == 0 || row->ConditionValue == conditionvalue) out.push_back(row);
    }
    return out;
}

// Applies the same three tests as the two-argument condition lookup, but to the battle lines.
std::vector<BubbleBattleData*> BubbleBattleDataConfig::GetDataByCondition(std::int32_t conditiontype,
                                                                          std::uint32_t npcid) const {
    const std::uint32_t grade = BubbleLine::PlayerGradeLevel();
    std::vector<BubbleBattleData*> out;
    for (BubbleBattleData* row : GetDataList()) {
        if (row->Condition == conditiontype && row->GradeLevel <= grade && BubbleLine::Speaks(row->NpcList, npcid)) {
            out.push_back(row);
        }
    }
    return out;
}

std::vector<std::shared_ptr<CardWeight>> CardDataConfig::GetCardData(int num) const {
    // The first call writes the mutable cache although the method is const. A flag marks it as
    // built, since an empty list could also mean an empty table. Rows changed afterwards do not
    // alter the weights.
    if (!WeightsBuilt_) {
        for (const CardData* row : GetDataList()) {
            auto w = std::make_shared<CardWeight>();
            w->CardID = row->ID;
            w->mWeight = row->Rate;
            AllCardWeight.push_back(std::move(w));
        }
        WeightsBuilt_ = true;
    }
    // With ten cards, 3 goes to the weighted draw, while 10 or -1 returns all ten in stored order.
    // That full list shares its CardWeight objects with the cache, so callers should not modify
    // them.
    if (num >= 0 && static_cast<std::size_t>(num) < AllCardWeight.size()) return GetRandomList(AllCardWeight, num);
    return AllCardWeight;
}

void TestConfigData::DeserializeMember() { Content = ConfigParse::ReplaceNewLineSymbol(Content); }

} // namespace wh
