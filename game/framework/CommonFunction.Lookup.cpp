// Joined lookups into the design tables, constant texts and hints, dates,
// colours and the "has the running battle ended" test.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GameState.h"
#include "game/framework/LevelInterface.h"
#include "game/framework/ui/UIManager.h"

namespace game {

namespace {

wh::ConfigManager& Tables() {
    return wh::ConfigManager::Instance();
}

template <class Table> auto* Row(const std::unique_ptr<Table>& table, std::uint32_t key) {
    // A table that is not loaded looks the same to the caller as a missing row: both give null.
    return table ? table->GetData(key) : nullptr;
}

// Only narrows the view, so the result points into the caller's text and is valid only as long as
// that text is.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

wh::NPCData* CommonFunction::GetNPCData(std::uint32_t id) {
    return Row(Tables().NPCData, id);
}

wh::NPCData* CommonFunction::GetHeroData(std::uint32_t heroid) {
    // Accepts a plain id or a combined one of the form id * IdMultiplier + rest, and the division
    // drops the rest. Example: 12 * IdMultiplier + 5 leads to row 12. A value equal to
    // IdMultiplier still counts as plain.
    return GetNPCData(heroid <= IdMultiplier ? heroid : heroid / IdMultiplier);
}

wh::NPCLevelData* CommonFunction::GetNPCLevelData(std::uint32_t id, std::int32_t level) {
    const std::uint32_t key = NPCLevelID(id, static_cast<std::uint32_t>(level));
    wh::NPCLevelData* row = Row(Tables().NPCLevelData, key);
    // Logged as information only, because the caller receives null and decides what it means;
    // HeroAttribute, for one, reports an error and counts the base values as 0.
    if (!row) wh::Log::Info(wh::Format("没有找到数据{0}", key));
    return row;
}

wh::EquipData* CommonFunction::GetBaseEquipData(const wh::EquipDegreeData& degreedata) {
    return Row(Tables().EquipData, EquipID(degreedata.ID));
}

// Joins two tables: the colour row gives the highest level allowed for the star count, and the
// limited level then selects the strengthen row. Null means that either row is missing, but only a
// missing colour row is logged here.
wh::EquipLevelData* CommonFunction::GetEquipLevelData(std::uint32_t LevelType, std::int32_t level,
                                                      std::int32_t colortype, std::int32_t starnum) {
    const wh::EquipColorData* color = Row(Tables().EquipColorData, static_cast<std::uint32_t>(colortype));
    if (!color) {
        wh::Log::Error(wh::Format("数据错误LevelType = {0},level = {1},ColorType = {2}, starnum = {3}",
                                  LevelType, level, colortype, starnum));
        return nullptr;
    }
    // Star counts at or past the last cap use the last cap; a negative count
    // (edited data) uses the first rather than reading before the array.
    const std::size_t at =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(starnum, 0)), color->MaxLevel.size() - 1);
    // Example: with caps 10, 20, 30 a star count of 5 uses index 2 and cap 30, so level 25 stays
    // 25; a star count of 0 uses cap 10 and level 25 becomes 10.
    const float cap = static_cast<float>(color->MaxLevel[at]);
    const std::int32_t effective = static_cast<std::int32_t>(std::min(cap, static_cast<float>(level)));
    // Type and level share one key, with the type in the multiples of IdMultiplier.
    return Row(Tables().EquipLevelData, LevelType * IdMultiplier + static_cast<std::uint32_t>(effective));
}

std::string CommonFunction::GetConstString(std::uint32_t id) {
    const wh::ConstStringData* row = Row(Tables().ConstStringData, id);
    // An unknown id gives an empty text and no log entry.
    if (!row) return {};
    PlayerData* data = PlayerData::Existing();
    // The player's own language choice wins; before player data exists the configuration's
    // language is used. Any language other than Chinese reads the EN column.
    const wh::EAppLanguage language = data ? data->CurrentLanguage() : wh::ConfigLanguage::Current();
    return language == wh::EAppLanguage::Chinese ? row->CNTraditional : row->EN;
}

std::string CommonFunction::GetSpriteNameByType(const std::string& name, wh::EAppLanguage language) {
    // Example: "title" becomes "title_CN" for Chinese and stays "title" otherwise.
    return language == wh::EAppLanguage::Chinese ? name + "_CN" : name;
}

void CommonFunction::ShowHint(const std::string& info) {
    // Stored before the screen is shown, so the text is already there when HintUI opens.
    HintNeedShowInfo = info;
    if (UIManager::IsUp())
        UIManager::Instance().ShowGameUI("HintUI");
    else
        wh::Log::Info("hint (no screen manager yet): " + info);
}

void CommonFunction::TipNoEnough(wh::SpendTypeEnum type) {
    switch (type) {
    case wh::SpendTypeEnum::Gold:
        ShowHint(GetConstString(27));
        break;
    case wh::SpendTypeEnum::Gem:
        ShowHint(GetConstString(28));
        break;
    case wh::SpendTypeEnum::Vit:
        ShowHint(GetConstString(29));
        break;
    case wh::SpendTypeEnum::Prop:
        ShowHint(GetConstString(30));
        break;
    default:
        break;
    }
}

// Without player data every balance counts as 0, so only a price of zero or less passes. Spend
// types without a case, Vit among them, are not checked here and return true.
bool CommonFunction::CanBuy(wh::SpendTypeEnum spendtype, float spendNum, std::uint32_t propId) {
    const PlayerData* data = PlayerData::Existing();
    switch (spendtype) {
    case wh::SpendTypeEnum::Prop:
        return static_cast<float>(data ? data->GetPropNum(propId) : 0) >= spendNum;
    case wh::SpendTypeEnum::Gem:
        // Widening the float price to double is exact, so the balance is compared in its own
        // precision.
        return (data ? data->GemNum() : 0.0) >= static_cast<double>(spendNum);
    case wh::SpendTypeEnum::Gold:
        return (data ? data->GoldNum() : 0.0) >= static_cast<double>(spendNum);
    default:
        return true;
    }
}

std::uint64_t CommonFunction::GetDateTime(const wh::DateTime& dt) {
    const std::int64_t ticks = dt.Ticks() - wh::DateTime::UnixEpochTicks;
    // The result is unsigned, so a date before 1970 would become a huge number; it is reported and
    // returned as 0 instead.
    if (ticks < 0) {
        wh::Log::Error("GetDateTime: " + dt.ToRoundTripString() + " is before 1970-01-01");
        return 0;
    }
    // Integer division drops the fraction: 1.9 seconds after the epoch gives 1.
    return static_cast<std::uint64_t>(ticks / wh::DateTime::TicksPerSecond);
}

wh::DateTime CommonFunction::DateTimeValToDateTime(std::int64_t dtVal) {
    // Takes milliseconds, while GetDateTime returns seconds; a value from there has to be
    // multiplied by 1000 first.
    return wh::DateTime::FromUnixMilliseconds(dtVal);
}

// Writes the channels as RRGGBBAA, each limited to 0..255. Example: (1, 0.5, 0, 1) becomes
// "FF8000FF", as 127.5 rounds to 128.
std::string CommonFunction::ColorToHex(const glm::vec4& color) {
    const auto channel = [](float value) {
        const float scaled = value * 255.0f;
        if (!(scaled > 0.0f)) return 0; // also NaN
        if (scaled >= 255.0f) return 255;
        return static_cast<int>(std::nearbyint(scaled)); // the default rounding mode: halves to even
    };
    // Eight digits and the terminator; limiting each channel to 255 is what keeps it at two
    // digits.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", channel(color.x), channel(color.y), channel(color.z),
                  channel(color.w));
    return text;
}

// Reads four pairs of hex digits and ignores whatever follows the eighth. Text that is too short,
// or has another character such as a leading #, is logged and gives opaque white. ColorToHex
// output does not always return the exact input: 0.5 is written as 80 and read back as 128 / 255,
// about 0.502.
glm::vec4 CommonFunction::HexToColor(std::string_view hex) {
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t at = std::size_t(i) * 2;
        const int high = at + 1 < hex.size() ? HexDigit(hex[at]) : -1;
        const int low = at + 1 < hex.size() ? HexDigit(hex[at + 1]) : -1;
        if (high < 0 || low < 0) {
            wh::Log::Error("HexToColor: \"" + std::string(hex.substr(0, 16)) +
                           "\" is not an RRGGBBAA colour");
            return glm::vec4(1.0f);
        }
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Splits at colons and trims each part. Example: "3: 5:x" gives 3 and 5 and logs x. A skipped part
// leaves no gap, so the numbers after it move up one position. Blank input gives an empty list
// without a log entry.
std::vector<std::int32_t> CommonFunction::GetBattleSkillDataByStr(std::string_view value) {
    std::vector<std::int32_t> out;
    value = Trim(value);
    if (value.empty()) return out;
    std::size_t start = 0;
    // The comparison includes the end so that a trailing colon still yields its empty last part,
    // which is then logged: "1:" gives 1 and one message.
    while (start <= value.size()) {
        const std::size_t end = std::min(value.find(':', start), value.size());
        const std::string_view part = Trim(value.substr(start, end - start));
        std::int32_t number = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The whole part has to be consumed, so "12a" is rejected rather than read as 12; a number
        // too large for 32 bits fails through ec.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size())
            wh::Log::Error("GetBattleSkillDataByStr: \"" + std::string(part) + "\" in \"" +
                           std::string(value) + "\" is not a number; skipped");
        else
            out.push_back(number);
        start = end + 1;
    }
    return out;
}

// True only for a PVP or Level game whose running match has been won or lost. No player data, no
// running match or another game type all give false, so false does not mean that a battle is in
// progress.
bool CommonFunction::GameOver() {
    const PlayerData* data = PlayerData::Existing();
    const LevelInterface* match = GameState::RunningController();
    if (!data || !match) return false;
    if (data->GameType != EGameType::PVP && data->GameType != EGameType::Level) return false;
    const EGamePlayState state = match->PlayState();
    return state == EGamePlayState::OnWin || state == EGamePlayState::OnLose;
}

} // namespace game
