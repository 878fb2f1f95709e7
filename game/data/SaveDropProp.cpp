/*
 * Reads and writes a reward entry as a JSON object. The kind is written by name where it has one
 * and read back from a name or a number; the numeric members go through ReadInt, which checks type
 * and range. A failed check returns false with an explanation in reason.
 */
#include "game/data/SaveDropProp.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/formats/JsonSave.h"

namespace wh {

namespace {

constexpr std::array<std::pair<PropType, std::string_view>, 11> PropTypeNames{{
    {PropType::None, "None"},
    {PropType::Gold, "Gold"},
    {PropType::Gem, "Gem"},
    {PropType::Vit, "Vit"},
    {PropType::Prop, "Prop"},
    {PropType::Equip, "Equip"},
    {PropType::Hero, "Hero"},
    {PropType::RankExp, "RankExp"},
    {PropType::Special, "Special"},
    {PropType::GradeExp, "GradeExp"},
    {PropType::PlayerHead, "PlayerHead"},
}};

bool ReadInt(const OrderedJson& json, const char* name, std::int64_t low, std::int64_t high,
             std::int64_t& out, std::string& reason) {
    const auto it = json.find(name);
    if (it == json.end()) return true; // missing members keep their defaults
    if (!it->is_number_integer()) {
        reason = std::string(name) + ": expected an integer";
        return false;
    }
    // An unsigned number above high is replaced by high + 1 so that the range test rejects it.
    // Converted directly, 18446744073709551615 would become -1 and pass for PropNum, whose range
    // admits negatives. high itself must not be negative, or the cast would spoil the comparison.
    const std::int64_t v = it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(high)
                               ? high + 1
                               : it->get<std::int64_t>();
    if (v < low || v > high) {
        reason = std::string(name) + ": " + it->dump() + " is out of range";
        return false;
    }
    out = v;
    return true;
}

} // namespace

OrderedJson JsonSaveTraits<DropPropData>::Write(const DropPropData& value) {
    OrderedJson out = OrderedJson::object();
    // Starts as the number, so a kind missing from the table is still saved in a form Read
    // accepts.
    OrderedJson kind = static_cast<std::int32_t>(value.PropType);
    for (const auto& [type, name] : PropTypeNames)
        if (type == value.PropType) kind = std::string(name);
    out["PropType"] = std::move(kind);
    out["PropID"] = value.PropID;
    out["PropNum"] = value.PropNum;
    out["PropRate"] = value.PropRate;
    return out;
}

bool JsonSaveTraits<DropPropData>::Read(const OrderedJson& json, DropPropData& value, std::string& reason) {
    if (!json.is_object()) {
        reason = "expected a reward object, found " + json_save_detail::KindName(json);
        return false;
    }
    if (const auto it = json.find("PropType"); it != json.end()) {
        if (it->is_string()) {
            const auto& text = it->get_ref<const std::string&>();
            bool known = false;
            for (const auto& [type, name] : PropTypeNames) {
                // Case does not matter, so "gold" reads as Gold, while an unknown name fails the
                // entry rather than falling back to None.
                if (json_save_detail::EqualsIgnoreCase(name, text)) {
                    value.PropType = type;
                    known = true;
                }
            }
            if (!known) {
                reason = "PropType: \"" + text + "\" is not a value name";
                return false;
            }
        } else {
            std::int64_t raw = 0;
            if (!ReadInt(json, "PropType", std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), raw, reason))
                return false;
            value.PropType = static_cast<PropType>(raw);
        }
    }
    // The locals start from the current values because ReadInt leaves its output untouched for a
    // missing member. The three fields are assigned after all three checks pass, so a bad PropRate
    // does not leave a new PropID behind.
    std::int64_t id = value.PropID, num = value.PropNum, rate = value.PropRate;
    constexpr std::int64_t IntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t IntMax = std::numeric_limits<std::int32_t>::max();
    if (!ReadInt(json, "PropID", 0, std::numeric_limits<std::uint32_t>::max(), id, reason) ||
        !ReadInt(json, "PropNum", IntMin, IntMax, num, reason) ||
        !ReadInt(json, "PropRate", IntMin, IntMax, rate, reason))
        return false;
    value.PropID = std::uint32_t(id);
    value.PropNum = std::int32_t(num);
    value.PropRate = std::int32_t(rate);
    return true;
}

} // namespace wh
