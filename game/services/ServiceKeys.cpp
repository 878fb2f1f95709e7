/*
 * Fills the one shared settings object from the packaged JSON on the first Get, or from a caller's
 * copy through Use. Each entry is checked for its form before it is stored; a bad or missing text
 * is left empty and its key name is added to a problems text, which is logged in one line after
 * the whole document has been read. One bad entry therefore does not stop the others from loading.
 */
#include "game/services/ServiceKeys.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// The cast matters because the cctype tests are undefined for negative char values. An empty text
// passes, so callers check the length themselves.
bool AllOf(const std::string& text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

int IsLowerAlnum(int c) {
    return std::islower(c) || std::isdigit(c);
}
int IsVisible(int c) {
    return std::isgraph(c);
}

/// The text at `key` when it has `length` characters (0: 1..128) that pass `test`; else empty, reported.
std::string TakeText(const nlohmann::ordered_json& document, const char* key, std::size_t length,
                     int (*test)(int), std::string& problems) {
    auto it = document.find(key);
    if (it == document.end()) {
        problems += std::string(" ") + key + " (missing);";
        return {};
    }
    if (!it->is_string()) {
        problems += std::string(" ") + key + " (not a text);";
        return {};
    }
    const std::string value = it->get<std::string>();
    // A length of 12 demands exactly 12 characters, while 0 accepts 1 to 128.
    const bool sized = length ? value.size() == length : !value.empty() && value.size() <= 128;
    if (!sized || !AllOf(value, test)) {
        problems += std::string(" ") + key + " (wrong form);";
        return {};
    }
    return value;
}

} // namespace

const ServiceKeys& ServiceKeys::Get() {
    ServiceKeys& keys = Instance();
    if (!keys.Loaded_) keys.LoadFromAssets();
    return keys;
}

void ServiceKeys::Use(const ServiceKeys& keys) {
    ServiceKeys& mine = Instance();
    // Copied field by field, so a new setting must be added here too.
    mine.PurchaseAppKey = keys.PurchaseAppKey;
    mine.RewardedAdUnit = keys.RewardedAdUnit;
    mine.AttributionAppToken = keys.AttributionAppToken;
    mine.AttributionEventTokens = keys.AttributionEventTokens;
    mine.AdsDeveloperBypass = keys.AdsDeveloperBypass;
    mine.Loaded_ = true;
}

void ServiceKeys::LoadFromAssets() {
    // Set before the read, so a missing or malformed file is reported once and not loaded again on
    // each Get.
    Loaded_ = true;
    auto asset = wh::AssetDatabase::Global().Load<wh::JsonAsset>(AssetPath);
    if (!asset || !asset->Json.is_object()) {
        wh::Log::Error(std::string(AssetPath) + ": missing or not a JSON object; the store, ads and "
                                                "attribution services run without their account settings");
        return;
    }
    std::string problems;
    Apply(asset->Json, problems);
    if (!problems.empty()) wh::Log::Error(std::string(AssetPath) + ": left out:" + problems);
}

void ServiceKeys::Apply(const nlohmann::ordered_json& document, std::string& problems) {
    // Each text is assigned even when it is rejected, so applying a second document clears
    // whatever that document lacks.
    PurchaseAppKey = TakeText(
        document, "purchase_app_key", 32, [](int c) { return std::islower(c); }, problems);
    RewardedAdUnit = TakeText(document, "rewarded_ad_unit", 0, IsVisible, problems);
    AttributionAppToken = TakeText(document, "attribution_app_token", 12, IsLowerAlnum, problems);
    AttributionEventTokens.clear();
    if (auto it = document.find("attribution_event_tokens"); it != document.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            std::uint32_t id = 0;
            // At most nine digits, so the largest id, 999999999, fits 32 bits and stoul cannot
            // throw. "007" and "7" give the same id, and the later one wins.
            const bool numeric =
                !key.empty() && key.size() <= 9 && AllOf(key, [](int c) { return std::isdigit(c); });
            if (numeric) id = static_cast<std::uint32_t>(std::stoul(key));
            // The string test comes first because get<std::string>() throws on any other JSON
            // type.
            const bool good = numeric && value.is_string() && value.get<std::string>().size() == 6 &&
                              AllOf(value.get<std::string>(), IsLowerAlnum);
            if (good)
                AttributionEventTokens[id] = value.get<std::string>();
            else
                problems += " attribution_event_tokens." + key.substr(0, 16) + " (wrong form);";
        }
    } else {
        problems += " attribution_event_tokens (missing);";
    }
    // Back to off first, so a document without the entry cannot keep an earlier true.
    AdsDeveloperBypass = false;
    if (auto it = document.find("ads_developer_bypass"); it != document.end()) {
        if (it->is_boolean())
            AdsDeveloperBypass = it->get<bool>();
        else
            problems += " ads_developer_bypass (not true or false);";
    }
}

} // namespace game
