/*
 * Turns JSON values into typed device settings and refuses those of the wrong type, form or range.
 * Files, parsed documents and single options all end in Set, which picks a field by section and
 * key and hands the value to a small reader. A reader writes its target only after the value has
 * passed; otherwise it leaves a reason, and Set and the outer loaders put their context in front
 * of it. The loaders run Set on a copy of the whole struct and move it back at the end, so a late
 * failure leaves the live settings as they were.
 */
#include "engine/device/DeviceSettings.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace wh {

using nlohmann::json;

namespace {

// Looks a name up in one of the tables below, ignoring the case of the input: "Cancel" becomes
// "cancel" and matches. Table names must therefore be lower case, or no input could reach them. On
// a miss the message quotes the text as it was given and lists the accepted names.
template <class E, std::size_t N>
bool ReadEnum(const json& v, const std::array<std::pair<const char*, E>, N>& names, E& out,
              std::string& error) {
    if (!v.is_string()) {
        error = "wants a name";
        return false;
    }
    std::string text = v.get<std::string>();
    // The cast matters for bytes above 0x7f: a plain char may be negative there, and tolower is
    // undefined for negative values other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    error = "unknown value \"" + v.get<std::string>() + "\"; one of";
    for (const auto& [name, value] : names)
        error += std::string(" ") + name;
    return false;
}

// Takes a JSON boolean and nothing else: 1, 0 and the text "true" are refused.
bool ReadBool(const json& v, bool& out, std::string& error) {
    if (!v.is_boolean()) {
        error = "wants true or false";
        return false;
    }
    out = v.get<bool>();
    return true;
}

// Both limits are included. A value written as 2.0 is a float to the JSON library and is refused
// just like 2.5. The comparison is done in 64 bits before narrowing to I, so the limits a caller
// passes must fit its target type.
template <class I> bool ReadInt(const json& v, std::int64_t lo, std::int64_t hi, I& out, std::string& error) {
    if (!v.is_number_integer()) {
        error = "wants a whole number";
        return false;
    }
    const std::int64_t n = v.get<std::int64_t>();
    if (n < lo || n > hi) {
        error = "wants a number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    out = static_cast<I>(n);
    return true;
}

enum class TextRule { ProductId, PlugInText, ClassName, Printable, Link };

// Length counts bytes, not letters, so a two-byte UTF-8 letter uses up two of the limit. Control
// bytes are refused under every rule, which keeps line breaks out of the text settings. An empty
// text skips the rules and depends on allowEmpty alone.
bool ValidText(const std::string& s, TextRule rule, std::size_t maxLength, bool allowEmpty) {
    if (s.empty()) return allowEmpty;
    if (s.size() > maxLength) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) return false;
        switch (rule) {
        case TextRule::ProductId:
            if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
            break;
        case TextRule::PlugInText:
            // ';' separates the fields of a plug-in message.
            if (c == ';') return false;
            break;
        // Neither a dot nor a digit may come first: "com.a.B" passes, ".a.B" and "9a" fail.
        case TextRule::ClassName:
            if (!std::isalnum(c) && c != '_' && c != '$' && !(c == '.' && i > 0)) return false;
            if (i == 0 && std::isdigit(c)) return false;
            break;
        // Nothing beyond control bytes is barred, so spaces, ';' and UTF-8 bytes above 0x7f pass.
        case TextRule::Printable:
            break;
        // Leaves 0x21 to 0x7e, so a link with spaces or non-ASCII letters must be percent-encoded
        // beforehand.
        case TextRule::Link:
            if (c > 0x7e || c == ' ') return false;
            break;
        }
    }
    return true;
}

// Reads into a local string so that out keeps its old value on refusal. One message covers every
// reason ValidText may have, and it does not repeat the refused text.
bool ReadText(const json& v, TextRule rule, std::size_t maxLength, bool allowEmpty, std::string& out,
              std::string& error) {
    if (!v.is_string()) {
        error = "wants a text";
        return false;
    }
    std::string s = v.get<std::string>();
    if (!ValidText(s, rule, maxLength, allowEmpty)) {
        error = "text is empty, longer than " + std::to_string(maxLength) +
                " characters or holds characters it may not";
        return false;
    }
    out = std::move(s);
    return true;
}

// The new list replaces the old one instead of adding to it, and an empty array clears it. Order
// and repeated ids are kept as given; one bad id refuses the whole list.
bool ReadIdList(const json& v, std::vector<std::string>& out, std::string& error) {
    if (!v.is_array() || v.size() > DeviceSettings::MaxListItems) {
        error = "wants a list of at most " + std::to_string(DeviceSettings::MaxListItems) + " product ids";
        return false;
    }
    std::vector<std::string> list;
    for (const json& item : v) {
        std::string id;
        if (!ReadText(item, TextRule::ProductId, DeviceSettings::MaxTextLength, false, id, error))
            return false;
        list.push_back(std::move(id));
    }
    out = std::move(list);
    return true;
}

// Replaces the whole map, with no merging: if the file sets a price for gold1 and a later option
// gives a map with only gold2, gold1 has no entry any more.
bool ReadTextMap(const json& v, std::map<std::string, std::string>& out, std::string& error) {
    if (!v.is_object() || v.size() > DeviceSettings::MaxListItems) {
        error = "wants an object of at most " + std::to_string(DeviceSettings::MaxListItems) + " entries";
        return false;
    }
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : v.items()) {
        if (!ValidText(key, TextRule::ProductId, DeviceSettings::MaxTextLength, false)) {
            error = "\"" + key + "\" is not a product id";
            return false;
        }
        std::string text;
        if (!ReadText(value, TextRule::PlugInText, DeviceSettings::MaxTextLength, false, text, error)) {
            // Names the entry that failed. Set then adds the setting, which gives for example
            // "purchase.prices: gold1: wants a text".
            error = key + ": " + error;
            return false;
        }
        map[key] = std::move(text);
    }
    out = std::move(map);
    return true;
}

// In this and the following tables the array size must equal the number of rows. A size too large
// would still compile and leave a null name at the end, which ReadEnum would then compare with the
// input.
constexpr std::array<std::pair<const char*, DeviceThreadMode>, 2> kModes{{
    {"threaded", DeviceThreadMode::Threaded},
    {"manual", DeviceThreadMode::Manual},
}};
constexpr std::array<std::pair<const char*, PurchaseSetupOutcome>, 3> kSetups{{
    {"success", PurchaseSetupOutcome::Success},
    {"fail", PurchaseSetupOutcome::Fail},
    {"error", PurchaseSetupOutcome::Error},
}};
constexpr std::array<std::pair<const char*, PurchaseQueryOutcome>, 4> kQueries{{
    {"success", PurchaseQueryOutcome::Success},
    {"fail", PurchaseQueryOutcome::Fail},
    {"error", PurchaseQueryOutcome::Error},
    {"malformed", PurchaseQueryOutcome::Malformed},
}};
constexpr std::array<std::pair<const char*, PurchaseOutcome>, 6> kPurchases{{
    {"success", PurchaseOutcome::Success},
    {"fail", PurchaseOutcome::Fail},
    {"error", PurchaseOutcome::Error},
    {"cancel", PurchaseOutcome::Cancel},
    {"duplicate_success", PurchaseOutcome::DuplicateSuccess},
    {"unknown_id", PurchaseOutcome::UnknownId},
}};
constexpr std::array<std::pair<const char*, AdShowOutcome>, 4> kShows{{
    {"earned", AdShowOutcome::Earned},
    {"closed_early", AdShowOutcome::ClosedEarly},
    {"earned_after_closed", AdShowOutcome::EarnedAfterClosed},
    {"failed_to_show", AdShowOutcome::FailedToShow},
}};
// These are the input spellings. The names from DependencyStatusName do not work here:
// "UnavailableMissing" lower-cased lacks the underscore and finds no row.
constexpr std::array<std::pair<const char*, DependencyStatus>, 8> kStatuses{{
    {"available", DependencyStatus::Available},
    {"unavailable_disabled", DependencyStatus::UnavailableDisabled},
    {"unavailable_invalid", DependencyStatus::UnavailableInvalid},
    {"unavailable_missing", DependencyStatus::UnavailableMissing},
    {"unavailable_permission", DependencyStatus::UnavailablePermission},
    {"unavailable_updating", DependencyStatus::UnavailableUpdating},
    {"unavailable_updaterequired", DependencyStatus::UnavailableUpdaterequired},
    {"unavailable_other", DependencyStatus::UnavailableOther},
}};

// Sharing the worker's limit makes Set refuse a delay that DeviceWorker::Queue would otherwise
// shorten: 60000 passes, 60001 is an error.
constexpr int kMaxDelayMs = DeviceWorker::MaxDelayMs;
constexpr std::size_t kText = DeviceSettings::MaxTextLength;

} // namespace

// Returns string literals, so the pointer stays valid and the caller frees nothing. The return
// after the switch covers a number cast to the enum that matches no enumerator.
const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

// An unknown key runs no reader, so known turns false while ok stays false, and the reason is
// filled in at the end. A new setting needs a branch here, or files and options that name it are
// refused.
bool DeviceSettings::Set(std::string_view section, std::string_view key, const json& v, std::string& error) {
    const std::string s(section), k(key);
    bool known = true;
    bool ok = false;
    if (s == "purchase") {
        // Both lists and both maps may be empty, but the default price and the unknown product id
        // may not.
        PurchaseSettings& p = Purchase;
        if (k == "setup")
            ok = ReadEnum(v, kSetups, p.Setup, error);
        else if (k == "query")
            ok = ReadEnum(v, kQueries, p.Query, error);
        else if (k == "outcome")
            ok = ReadEnum(v, kPurchases, p.Outcome, error);
        else if (k == "confirm_in_window")
            ok = ReadBool(v, p.ConfirmInWindow, error);
        else if (k == "message_delay_frames")
            ok = ReadInt(v, 1, 600, p.MessageDelayFrames, error);
        else if (k == "prices")
            ok = ReadTextMap(v, p.Prices, error);
        else if (k == "names")
            ok = ReadTextMap(v, p.Names, error);
        else if (k == "default_price")
            ok = ReadText(v, TextRule::PlugInText, kText, false, p.DefaultPrice, error);
        else if (k == "pending_at_startup")
            ok = ReadIdList(v, p.PendingAtStartup, error);
        else if (k == "owned")
            ok = ReadIdList(v, p.Owned, error);
        else if (k == "unknown_product_id")
            ok = ReadText(v, TextRule::ProductId, kText, false, p.UnknownProductId, error);
        else if (k == "subscription_days")
            ok = ReadInt(v, 1, 3660, p.SubscriptionDays, error);
        else if (k == "play_services_available")
            ok = ReadBool(v, p.PlayServicesAvailable, error);
        else
            known = false;
    } else if (s == "ads") {
        AdsSettings& a = Ads;
        if (k == "mode")
            ok = ReadEnum(v, kModes, a.Mode, error);
        else if (k == "fill")
            ok = ReadBool(v, a.Fill, error);
        else if (k == "fail_loads")
            ok = ReadInt(v, 0, 1000, a.FailLoads, error);
        else if (k == "show")
            ok = ReadEnum(v, kShows, a.Show, error);
        else if (k == "paid_micros")
            ok = ReadInt(v, 0, 1'000'000'000'000LL, a.PaidMicros, error);
        else if (k == "init_delay_ms")
            ok = ReadInt(v, 0, kMaxDelayMs, a.InitDelayMs, error);
        else if (k == "load_delay_ms")
            ok = ReadInt(v, 0, kMaxDelayMs, a.LoadDelayMs, error);
        else if (k == "video_ms")
            ok = ReadInt(v, 0, kMaxDelayMs, a.VideoMs, error);
        else if (k == "video_seconds") {
            // ReadInt would refuse fractions, so this is checked by hand: 0, 2.5 and 120 pass. The
            // type test has to come first, because get on a text throws.
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 120)
                error = "wants seconds from 0 to 120";
            else {
                a.VideoSeconds = v.get<float>();
                ok = true;
            }
        } else if (k == "adapter")
            ok = ReadText(v, TextRule::PlugInText, kText, false, a.AdapterName, error);
        else if (k == "adapter_class")
            ok = ReadText(v, TextRule::ClassName, kText, false, a.AdapterClassName, error);
        else if (k == "adapter_state")
            ok = ReadInt(v, 0, 1, a.AdapterState, error);
        else
            known = false;
    } else if (s == "analytics") {
        AnalyticsSettings& a = Analytics;
        if (k == "mode")
            ok = ReadEnum(v, kModes, a.Mode, error);
        else if (k == "check")
            ok = ReadEnum(v, kStatuses, a.Check, error);
        else if (k == "check_delay_ms")
            ok = ReadInt(v, 0, kMaxDelayMs, a.CheckDelayMs, error);
        else if (k == "manual_check")
            ok = ReadBool(v, a.ManualCheck, error);
        else
            known = false;
    } else if (s == "attribution") {
        // The four names and the link may be empty, so the option "attribution.network=" clears
        // the default network.
        AttributionSettings& a = Attribution;
        if (k == "mode")
            ok = ReadEnum(v, kModes, a.Mode, error);
        else if (k == "report_attribution")
            ok = ReadBool(v, a.ReportAttribution, error);
        else if (k == "network")
            ok = ReadText(v, TextRule::Printable, kText, true, a.Network, error);
        else if (k == "campaign")
            ok = ReadText(v, TextRule::Printable, kText, true, a.Campaign, error);
        else if (k == "adgroup")
            ok = ReadText(v, TextRule::Printable, kText, true, a.Adgroup, error);
        else if (k == "creative")
            ok = ReadText(v, TextRule::Printable, kText, true, a.Creative, error);
        else if (k == "session_success")
            ok = ReadBool(v, a.SessionSuccess, error);
        else if (k == "deferred_deeplink")
            ok = ReadText(v, TextRule::Link, MaxLinkLength, true, a.DeferredDeeplink, error);
        else if (k == "delay_ms")
            ok = ReadInt(v, 0, kMaxDelayMs, a.DelayMs, error);
        else
            known = false;
    } else if (s == "classes") {
        DeviceClassNames& c = Classes;
        if (k == "purchase")
            ok = ReadText(v, TextRule::ClassName, kText, false, c.Purchase, error);
        else if (k == "vibrator")
            ok = ReadText(v, TextRule::ClassName, kText, false, c.Vibrator, error);
        else if (k == "sound_pool")
            ok = ReadText(v, TextRule::ClassName, kText, false, c.SoundPool, error);
        else if (k == "player")
            ok = ReadText(v, TextRule::ClassName, kText, false, c.Player, error);
        else
            known = false;
    } else if (s == "keys") {
        // The ad unit id must not be empty, while the other two may be, as they are by default.
        // Since ReadText leaves the refused value out of its message, a malformed key does not
        // show up in the error.
        DeviceKeys& c = Keys;
        if (k == "purchase_app_key")
            ok = ReadText(v, TextRule::Printable, kText, true, c.PurchaseAppKey, error);
        else if (k == "ad_unit_id")
            ok = ReadText(v, TextRule::Printable, kText, false, c.AdUnitId, error);
        else if (k == "attribution_app_token")
            ok = ReadText(v, TextRule::Printable, kText, true, c.AttributionAppToken, error);
        else
            known = false;
    } else if (s.empty() && k == "interactive") {
        // The one setting that has no section.
        ok = ReadBool(v, Interactive, error);
    } else {
        // Returns at once because the message already names the section and needs no prefix. A
        // bare key other than "interactive" ends here as well, with an empty section name.
        error = "unknown section \"" + s + "\"";
        return false;
    }
    if (!known) error = "unknown key";
    // A fail_loads of 2000 gives "ads.fail_loads: wants a number from 0 to 1000". Without a
    // section only the key goes in front.
    if (!ok) error = (s.empty() ? k : s + "." + k) + ": " + error;
    return ok;
}

bool DeviceSettings::ApplyJson(const json& document, std::string& error) {
    if (!document.is_object()) {
        error = "wants a JSON object of sections";
        return false;
    }
    // Several keys may be stored before one is refused; they land in this copy, which the early
    // return drops. Keys the document does not mention keep their present values, which is what
    // lets one source build on another.
    DeviceSettings copy = *this;
    for (const auto& [section, body] : document.items()) {
        if (!body.is_object()) {
            // A top-level value that is not an object counts as a key without a section. That
            // makes {"interactive": true} work, while {"ads": 3} is refused.
            if (!copy.Set("", section, body, error)) return false;
            continue;
        }
        for (const auto& [key, value] : body.items())
            if (!copy.Set(section, key, value, error)) return false;
    }
    *this = std::move(copy);
    return true;
}

bool DeviceSettings::ApplyOption(std::string_view option, std::string& error) {
    // Only the first '=' splits, so a link whose query holds more of them arrives intact.
    const auto eq = option.find('=');
    // An '=' in front would mean an empty path. The cap is 512 + 64 = 576 characters, room for the
    // longest link plus its path, and the message quotes no more than 64 of them.
    if (eq == std::string_view::npos || eq == 0 || option.size() > MaxLinkLength + 64) {
        error = "device option \"" + std::string(option.substr(0, 64)) + "\" wants section.key=value";
        return false;
    }
    const std::string_view path = option.substr(0, eq);
    const std::string_view text = option.substr(eq + 1);
    // "ads.fail_loads=2" gives section "ads" and key "fail_loads"; "interactive=true" has no dot,
    // so the section is empty and the whole path is the key.
    const auto dot = path.find('.');
    const std::string_view section = dot == std::string_view::npos ? std::string_view() : path.substr(0, dot);
    const std::string_view key = dot == std::string_view::npos ? path : path.substr(dot + 1);
    // The last argument makes a parse error return a discarded value instead of throwing. That is
    // the normal path for plain words: cancel and $0.99 are not JSON, while 2 and true become a
    // number and a boolean.
    json value = json::parse(text, nullptr, false);
    // The word null is kept as text too, and nothing after the '=' becomes an empty text, which
    // the reader may still refuse.
    if (value.is_discarded() || value.is_string() || value.is_null()) value = std::string(text);
    DeviceSettings copy = *this;
    if (!copy.Set(section, key, value, error)) {
        error = "device option: " + error;
        return false;
    }
    *this = std::move(copy);
    return true;
}

// The options form one unit: they apply in order to a single copy, so a later one wins over an
// earlier one for the same key, and one refusal discards them all.
bool DeviceSettings::ApplyOptions(const std::vector<std::string>& options, std::string& error) {
    DeviceSettings copy = *this;
    for (const std::string& o : options)
        if (!copy.ApplyOption(o, error)) return false;
    *this = std::move(copy);
    return true;
}

bool DeviceSettings::LoadFromFolder(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / FileName;
    std::error_code ec;
    // The error_code overload does not throw; a lookup that fails counts as no file.
    if (!std::filesystem::exists(file, ec)) return true;
    return LoadFile(file, error);
}

bool DeviceSettings::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = file.string() + ": " + ec.message();
        return false;
    }
    // Tested before reading, so an oversized file is not pulled into memory. Exactly 65536 bytes
    // still passes.
    if (size > MaxFileBytes) {
        error = file.string() + ": larger than " + std::to_string(MaxFileBytes) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    json document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return false;
    }
    if (!ApplyJson(document, error)) {
        // Completes the chain from file to setting to reason, as in "device.json: purchase.setup:
        // wants a name", with the path in front as it was passed in.
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

} // namespace wh
