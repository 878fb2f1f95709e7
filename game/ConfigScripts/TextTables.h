#pragma once
// Text tables: constant strings, loading tips, random army names, the three
// kinds of speech-bubble lines, the battle's cards, and the developer sample.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ConfigScripts/ConfigBase.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/framework/RandomObject.h"

namespace wh {

class ConstStringData : public ConfigDataBase {
    WH_CONFIG_ROW(ConstStringData)
    /// The text in the current language.
    const std::string& Text() const { return ConfigLanguage::Pick(CNTraditional, EN); }
    void DeserializeMember() override;
};

class ConstStringDataConfig : public ConfigBase<ConstStringData> {};

class LoadingTipsData : public ConfigDataBase {
    WH_CONFIG_ROW(LoadingTipsData)
    const std::string& Tips() const { return ConfigLanguage::Pick(CNTraditional, EN); }
    void DeserializeMember() override;
};

class LoadingTipsDataConfig : public ConfigBase<LoadingTipsData> {
public:
    /// The tip of a row drawn uniformly; empty when the table is.
    std::string GetTips() const;
};

class RandomNameData : public ConfigDataBase {
    WH_CONFIG_ROW(RandomNameData)
};

class RandomNameDataConfig : public ConfigBase<RandomNameData> {
public:
    /// The name of a row drawn uniformly; empty when the table is.
    std::string GetName() const;
    /// Every name once, in random order; `count` does not limit the list.
    std::vector<std::string> GetNameByCount(int count) const;
};

/// A bubble line and its weight.
class WelfareBullbleWeight : public RandomObject {
public:
    std::uint32_t bullbleID = 0;
    WelfareBullbleWeight() = default;
    WelfareBullbleWeight(std::uint32_t id, std::int32_t rate) : bullbleID(id) { mWeight = rate; }
};

/// Shared after-load step of the bubble lines, and the speaker rule.
struct BubbleLine {
    /// NpcList from NPCID and line breaks in the three Word texts.
    template <class Row>
    static void Prepare(Row& row);
    /// An empty list, or one holding 0, lets every unit say the line.
    static bool Speaks(const std::vector<std::uint32_t>& speakers, std::uint32_t npcid);
    /// The player's rank level the lines are gated by; the player data sets the source.
    static std::uint32_t PlayerGradeLevel();
    static void SetGradeLevelSource(std::function<std::uint32_t()> source);
};

class BubbleFunnyData : public ConfigDataBase {
    WH_CONFIG_ROW(BubbleFunnyData)
    std::vector<std::uint32_t> NpcList; ///< speakers, from NPCID
    void DeserializeMember() override { BubbleLine::Prepare(*this); }
};

class BubbleFunnyDataConfig : public ConfigBase<BubbleFunnyData> {
public:
    using ConfigBase<BubbleFunnyData>::GetDataList;
    /// Lines unit `npcid` may say at the player's rank level.
    std::vector<BubbleFunnyData*> GetDataList(std::uint32_t npcid) const {
        return GetDataList(npcid, BubbleLine::PlayerGradeLevel());
    }
    std::vector<BubbleFunnyData*> GetDataList(std::uint32_t npcid, std::uint32_t gradeLevel) const;
};

class BubbleConditionData : public ConfigDataBase {
    WH_CONFIG_ROW(BubbleConditionData)
    std::vector<std::uint32_t> NpcList;
    std::shared_ptr<WelfareBullbleWeight> weight;
    void DeserializeMember() override {
        BubbleLine::Prepare(*this);
        weight = std::make_shared<WelfareBullbleWeight>(ID, Rate);
    }
};

class BubbleConditionDataConfig : public ConfigBase<BubbleConditionData> {
public:
    std::vector<BubbleConditionData*> GetDataByCondition(std::int32_t conditiontype, std::uint32_t npcid) const;
    /// Also ConditionValue 0 or `conditionvalue`.
    std::vector<BubbleConditionData*> GetDataByCondition(std::int32_t conditiontype, std::int32_t conditionvalue,
                                                         std::uint32_t npcid) const;
};

class BubbleBattleData : public ConfigDataBase {
    WH_CONFIG_ROW(BubbleBattleData)
    std::vector<std::uint32_t> NpcList;
    std::shared_ptr<WelfareBullbleWeight> weight;
    void DeserializeMember() override {
        BubbleLine::Prepare(*this);
        weight = std::make_shared<WelfareBullbleWeight>(ID, Rate);
    }
};

class BubbleBattleDataConfig : public ConfigBase<BubbleBattleData> {
public:
    std::vector<BubbleBattleData*> GetDataByCondition(std::int32_t conditiontype, std::uint32_t npcid) const;
};

class CardWeight : public RandomObject {
public:
    std::uint32_t CardID = 0;
};

class CardData : public ConfigDataBase {
    WH_CONFIG_ROW(CardData)
    /// Name and Word in the current language (the cells name localized strings).
    std::string NameText() const { return ConfigLanguage::Shown(Name); }
    std::string WordText() const { return ConfigLanguage::Shown(Word); }
};

class CardDataConfig : public ConfigBase<CardData> {
public:
    /// Built from the rows on the first GetCardData.
    mutable std::vector<std::shared_ptr<CardWeight>> AllCardWeight;
    /// `num` cards by weight (weight 0 never offered) when `num` is below the
    /// number of cards; every card, unshuffled, otherwise.
    std::vector<std::shared_ptr<CardWeight>> GetCardData(int num) const;

private:
    mutable bool WeightsBuilt_ = false;
};

/// Developer sample table; the game never loads it.
class TestConfigData : public ConfigDataBase {
    WH_CONFIG_ROW(TestConfigData)
    void DeserializeMember() override;
};

class TestConfigDataConfig : public ConfigBase<TestConfigData> {};

template <class Row>
void BubbleLine::Prepare(Row& row) {
    bool bad = false;
    row.NpcList = ConfigParse::ToUintList(row.NPCID, ',', &bad);
    if (bad) ConfigDataBase::ReportBadCell(row.ID, "NPCID holds a non-number: \"" + row.NPCID + "\"");
    row.Word_CNSimplified = ConfigParse::ReplaceNewLineSymbol(row.Word_CNSimplified);
    row.Word_CNTraditional = ConfigParse::ReplaceNewLineSymbol(row.Word_CNTraditional);
    row.Word_EN = ConfigParse::ReplaceNewLineSymbol(row.Word_EN);
}

} // namespace wh
