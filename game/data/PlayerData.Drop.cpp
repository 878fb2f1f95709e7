// Granting one reward entry by its kind, rolling a drop table, and the
// treasure box's contents kept in the preferences until the box is opened.
#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Preferences.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

namespace {

constexpr const char* KeyTreasureDropProps = "key_Treasure_DropProps";
constexpr int ChanceScale = 10000; ///< drop chances are out of this
// Counts won entries, not table rows: a roll stops after its fourth win.
constexpr std::size_t MaxTreasureEntries = 4;
constexpr std::size_t MaxTreasureText = 4096; ///< a longer stored text is damaged

/// multip * num, held inside 32 bits.
std::int32_t Multiplied(std::int32_t num, std::int32_t multip) {
    // Two 32-bit factors always fit a 64-bit product, so the clamp sees the true value:
    // 2,000,000,000 times 2 becomes 2,147,483,647 instead of a negative number.
    const std::int64_t product = std::int64_t(num) * multip;
    return std::int32_t(std::clamp<std::int64_t>(product, INT32_MIN, INT32_MAX));
}

wh::Transform* FlyStart() {
    return ResourceUI::centerTrans();
}

// The whole text must be one number in the range of T: "12" passes, while "", " 12", "12a" and an
// overflowing value fail. Use out only after a true result, since "12a" has already written 12
// into it.
template <class T> bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

void PlayerData::AddDropProp(const wh::DropPropData& data, int multip, bool needNumAnim) {
    using P = wh::PropType;
    const int type = static_cast<int>(data.PropType);
    // The kind may come from the stored treasure text, where the parser accepts whatever integer
    // it finds, so the range is checked before anything is granted or logged.
    if (type < 1 || type > 9) return;
    // Held inside 32 bits; the currency, stamina and experience kinds use this product as it is,
    // while the kinds below adjust it or count in multip.
    std::int32_t num = Multiplied(data.PropNum, multip);
    switch (data.PropType) {
    case P::Gold:
        UpdateGold(num, true);
        if (needNumAnim) CommonFunction::ShowFlyGold(num, FlyStart());
        break;
    case P::Gem:
        UpdateGemNum(num, true);
        if (needNumAnim) CommonFunction::ShowFlyGem(num, FlyStart());
        break;
    case P::Vit:
        UpdateVitNum(num, true);
        if (needNumAnim) CommonFunction::ShowFlyVit(num, FlyStart());
        break;
    case P::Prop: {
        auto& table = wh::ConfigManager::Instance().PropData;
        const wh::PropData* row = table ? table->GetData(data.PropID) : nullptr;
        if (!row) {
            wh::Log::Error("PlayerData: reward item " + std::to_string(data.PropID) + " has no PropData row");
            return;
        }
        // Items whose row forbids multiplying fall back to the plain amount: 10 with a multip of 3
        // gives 30 normally and 10 here. The animation then shows that same number.
        if (row->CanMultip == 0) num = data.PropNum;
        AddProp(data.PropID, num);
        SaveBagData(); // a granted reward is on disk with the currencies
        if (needNumAnim) CommonFunction::ShowFlyProp(num, FlyStart(), data.PropID);
        break;
    }
    case P::Equip: {
        if (data.PropID <= 999) wh::Log::Error("品质id错误");
        for (int i = 0; i < multip; ++i)
            AddEquip(data.PropID);
        // AddEquip only changes memory, so one save after the loop covers every piece.
        SaveEquipData();
        if (needNumAnim) CommonFunction::ShowFlyEquip(num, FlyStart(), data.PropID);
        break;
    }
    case P::Hero: {
        // A hero comes once; every further copy (a hero already owned, or the
        // copies of a multiplied reward) is paid out as its compensation.
        const std::uint32_t npc = data.PropID <= CommonFunction::IdMultiplier
                                      ? data.PropID
                                      : data.PropID / CommonFunction::IdMultiplier;
        // For a multip of 3, a hero not owned yet is added once and 2 copies are repaid; a hero
        // already owned has all 3 repaid.
        int copies = multip;
        // Ownership is looked up by NPC id, while AddHero gets the id exactly as the reward states
        // it.
        if (!GetHeroByNpcID(npc)) {
            // A refused hero leaves the whole entry ungranted: no compensation is paid for its
            // copies either.
            if (!AddHero(data.PropID, 0)) break; // not a hero a reward may give: logged
            SaveHeroData();
            --copies;
        }
        if (copies > 0) CompensateHero(npc, copies, needNumAnim);
        break;
    }
    case P::RankExp:
        AddRankExp(num, false);
        if (needNumAnim) CommonFunction::ShowFlyRankExp(num, FlyStart());
        break;
    case P::GradeExp:
        AddGradeExp(num, false);
        if (needNumAnim) CommonFunction::ShowFlyGradeExp(num, FlyStart());
        break;
    default:
        break; // Special: resolved through the special-drop table before it is granted
    }
}

std::optional<wh::DropPropData> PlayerData::HeroCompensation(std::uint32_t npcId) {
    const wh::NPCData* row = CommonFunction::GetNPCData(npcId);
    // No row, or a price of 0 or less, means there is nothing to repay; the caller logs that case.
    if (!row || row->UnlockPlay <= 0) return std::nullopt;
    const std::int32_t amount = static_cast<std::int32_t>(std::min(row->UnlockPlay, float(INT32_MAX)));
    // The compensation is of kind Gold, Prop or Gem and never Hero. CompensateHero relies on this:
    // it hands the result back to AddDropProp, which therefore cannot come round to it again.
    switch (static_cast<wh::SpendTypeEnum>(row->UnlockType)) {
    case wh::SpendTypeEnum::Gold:
        return wh::DropPropData(wh::PropType::Gold, 0, amount);
    case wh::SpendTypeEnum::Prop:
        return wh::DropPropData(wh::PropType::Prop, row->UnlockPropID, amount);
    default:
        // Gems, and the heroes only the store sells: their price states their worth in gems.
        return wh::DropPropData(wh::PropType::Gem, 0, amount);
    }
}

void PlayerData::CompensateHero(std::uint32_t npcId, int copies, bool needNumAnim) {
    const std::optional<wh::DropPropData> pay = HeroCompensation(npcId);
    if (!pay) {
        wh::Log::Warning("PlayerData: hero " + std::to_string(npcId) +
                         " is already owned and has no price to repay");
        return;
    }
    wh::Log::Info("PlayerData: hero " + std::to_string(npcId) + " is already owned; " +
                  std::to_string(copies) + " copies repaid as its price");
    // The copies act as the multiplier, so a price of 300 gems and 2 copies pay 600 through the
    // normal grant, with its events and saves.
    AddDropProp(*pay, copies, needNumAnim);
}

std::vector<wh::DropPropData> PlayerData::RollDrop(std::uint32_t dropId) {
    // Only rolls; nothing is granted until the caller passes the entries on. An unknown drop id
    // gives an empty list.
    std::vector<wh::DropPropData> won;
    auto& tables = wh::ConfigManager::Instance();
    const wh::DropData* row = tables.DropData ? tables.DropData->GetData(dropId) : nullptr;
    if (!row) {
        wh::Log::Error("PlayerData: drop " + std::to_string(dropId) + " has no DropData row");
        return won;
    }
    for (const wh::DropPropData& entry : row->DropProp) {
        // Each entry is rolled on its own, so one drop can yield several prizes or none. An entry
        // is won when the roll is below its rate: a rate of 0 never wins, one of 2500 wins about a
        // quarter of the time.
        if (wh::Random::Global().Range(0, ChanceScale) >= entry.PropRate) continue;
        // AddDropProp grants nothing for a special entry, so it is exchanged for a concrete prize
        // here. Without the special table a gold entry of 0 takes its place.
        if (entry.PropType == wh::PropType::Special)
            won.push_back(tables.SpecialDropData
                              ? tables.SpecialDropData->GetSpecialDrop(entry.PropID, entry.PropNum)
                              : wh::DropPropData(wh::PropType::Gold, 0, 0));
        else
            won.push_back(entry);
    }
    return won;
}

std::string PlayerData::RandomTreasureDrop() {
    auto& tables = wh::ConfigManager::Instance();
    // An empty string stands for a box without contents, whether a table or row is missing or no
    // entry won its roll.
    if (!tables.TreasureBoxData || tables.TreasureBoxData->Count() == 0 || !tables.DropData) return {};
    // Without a base section the box is chosen as for rank 1. The unsigned rank is capped before
    // the cast so that it cannot turn negative.
    const std::uint32_t rank = baseData ? baseData->RankLV : 1;
    const wh::TreasureBoxData* box =
        tables.TreasureBoxData->GetDataByLevel(std::int32_t(std::min<std::uint32_t>(rank, INT32_MAX)));
    if (!box) return {};
    const auto picked = CommonFunction::GetRandomList(box->TreasureWeight, 1);
    if (picked.empty() || !picked.front()) return {};
    const wh::DropData* drop = tables.DropData->GetData(picked.front()->DropID);
    if (!drop) return {};
    std::string text;
    std::size_t count = 0;
    for (const wh::DropPropData& entry : drop->DropProp) {
        if (wh::Random::Global().Range(0, ChanceScale) >= entry.PropRate) continue;
        // A copy is changed, because the entry itself belongs to the shared table.
        wh::DropPropData prize = entry;
        // If the special table is missing, the entry is stored unresolved, and
        // GetTreasureDropProps makes the pick later.
        if (entry.PropType == wh::PropType::Special && tables.SpecialDropData)
            prize = tables.SpecialDropData->GetSpecialDrop(entry.PropID, entry.PropNum);
        // The field order is id, kind, amount, with entries joined by colons: item 7 of kind 4, 20
        // pieces, followed by 100 of kind 1 gives "7,4,20:0,1,100" when the second id is 0.
        // ParseTreasureDropProps and the rewriting in GetTreasureDropProps depend on the same
        // order.
        const std::string one =
            wh::Format("{0},{1},{2}", prize.PropID, static_cast<int>(prize.PropType), prize.PropNum);
        text = text.empty() ? one : wh::Format("{0}:{1}", text, one);
        if (++count == MaxTreasureEntries) break;
    }
    return text;
}

std::vector<wh::DropPropData> PlayerData::ParseTreasureDropProps(std::string_view text) {
    std::vector<wh::DropPropData> out;
    // Checked before any splitting, so the work and the size of the result stay bounded for a
    // damaged text.
    if (text.size() > MaxTreasureText) {
        wh::Log::Warning("PlayerData: the stored treasure contents are too long; ignored");
        return out;
    }
    std::size_t start = 0;
    // The search for a colon falls back to the end of the text, and start then lands one past it,
    // which ends the loop. An empty text makes one pass with an empty part.
    while (start <= text.size()) {
        const std::size_t colon = std::min(text.find(':', start), text.size());
        const std::string_view part = text.substr(start, colon - start);
        std::vector<std::string_view> fields;
        for (std::size_t at = 0; at <= part.size();) {
            const std::size_t comma = std::min(part.find(',', at), part.size());
            fields.push_back(part.substr(at, comma - at));
            at = comma + 1;
        }
        // Parts with fewer than three fields, such as the empty one of an empty text, are skipped
        // without a warning; fields beyond the third are ignored.
        if (fields.size() >= 3) {
            wh::DropPropData entry;
            std::int32_t type = 0;
            // One bad number drops only its own entry; the others are still returned.
            if (ParseNumber(fields[0], entry.PropID) && ParseNumber(fields[1], type) &&
                ParseNumber(fields[2], entry.PropNum)) {
                entry.PropType = static_cast<wh::PropType>(type);
                entry.PropRate = 1;
                out.push_back(entry);
            } else {
                wh::Log::Warning("PlayerData: treasure entry '" + std::string(part) +
                                 "' is not three numbers");
            }
        }
        start = colon + 1;
    }
    return out;
}

std::vector<wh::DropPropData> PlayerData::GetTreasureDropProps() {
    // Kept on disk at once: a restart shows the same box instead of a new roll.
    if (!wh::Preferences::HasKey(KeyTreasureDropProps))
        SaveStep::SetPreferenceString(KeyTreasureDropProps, RandomTreasureDrop());
    // Read back from the preferences even right after a roll, so a new box and a reopened one go
    // through the same parsing.
    std::vector<wh::DropPropData> box = ParseTreasureDropProps(wh::Preferences::GetString(KeyTreasureDropProps));
    // A special entry is picked once for its box (a stored roll from before
    // specials were resolved at the roll): the pick is stored with the box,
    // so reopening it cannot draw another prize.
    auto& tables = wh::ConfigManager::Instance();
    bool picked = false;
    for (wh::DropPropData& entry : box) {
        if (entry.PropType != wh::PropType::Special || !tables.SpecialDropData) continue;
        entry = tables.SpecialDropData->GetSpecialDrop(entry.PropID, entry.PropNum);
        picked = true;
    }
    // Rewritten only when a pick was made, so opening an ordinary box again writes nothing.
    if (picked) {
        std::string text;
        for (const wh::DropPropData& entry : box) {
            const std::string one =
                wh::Format("{0},{1},{2}", entry.PropID, static_cast<int>(entry.PropType), entry.PropNum);
            text = text.empty() ? one : wh::Format("{0}:{1}", text, one);
        }
        SaveStep::SetPreferenceString(KeyTreasureDropProps, text);
    }
    return box;
}

void PlayerData::ClaimTreasure(int multip) {
    // The box's prizes, its end and today's count reach the disk together.
    SaveStep step;
    // The contents must be read before GetTreasureAward deletes the key. In the other order
    // GetTreasureDropProps would find no key and roll a different box than the one shown.
    for (const wh::DropPropData& entry : GetTreasureDropProps())
        AddDropProp(entry, multip, true);
    GetTreasureAward();
    if (welfareData) welfareData->SetTreasure();
    SetTreasureTime();
}

void PlayerData::GetTreasureAward() {
    // The granted box must not come back after a forced stop.
    SaveStep::DeletePreference(KeyTreasureDropProps);
}

} // namespace game
