#pragma once
// How the device stand-ins behave: the outcome of purchases, ad loads and
// shows, the analytics start-up check and the attribution report, plus the
// build settings (plug-in class names) and the account keys the game hands
// to the SDKs (taken from configuration, ignored by the stand-ins).
//
// Sources, later ones winning: the defaults below, "device.json" in the data
// folder, command-line options "--device section.key=value", and tests,
// which fill the struct directly. The JSON file has one object per section
// with the same keys as the options, e.g.
//   {"purchase": {"outcome": "cancel", "prices": {"gold1": "$0.99"}},
//    "ads": {"fail_loads": 2, "show": "closed_early"}, "analytics": {"check": "unavailable_missing"}}
// A file or option with an unknown key, a wrong type or a value out of its
// limits is refused whole, with the source and the reason; nothing changes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/DeviceWorker.h"

namespace wh {

enum class PurchaseSetupOutcome : std::uint8_t { Success, Fail, Error };
enum class PurchaseQueryOutcome : std::uint8_t { Success, Fail, Error, Malformed };
/// What the store answers to a purchase.
enum class PurchaseOutcome : std::uint8_t {
    Success,          ///< "onPurchaseSuccess"(id)
    Fail,             ///< "onPurchaseFail"(reason)
    Error,            ///< "onPurchaseError"(reason)
    Cancel,           ///< the player backed out: "onPurchaseFail"("user cancelled")
    DuplicateSuccess, ///< "onPurchaseSuccess"(id) twice, as a re-delivered receipt
    UnknownId,        ///< "onPurchaseSuccess" for an id the game never offered
};
enum class AdShowOutcome : std::uint8_t {
    Earned,            ///< opening, earned, closed
    ClosedEarly,       ///< opening, closed: no reward
    EarnedAfterClosed, ///< opening, closed, earned: the order race the game must survive
    FailedToShow,      ///< failed to show
};
/// The analytics SDK's start-up dependency check result.
enum class DependencyStatus : std::uint8_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

struct PurchaseSettings {
    PurchaseSetupOutcome Setup = PurchaseSetupOutcome::Success;
    PurchaseQueryOutcome Query = PurchaseQueryOutcome::Success;
    PurchaseOutcome Outcome = PurchaseOutcome::Success; ///< for every purchase a test has not scripted
    bool ConfirmInWindow = true;                        ///< interactive builds ask before answering
    int MessageDelayFrames = 1;                         ///< frames until an answer arrives, 1..600
    std::map<std::string, std::string> Prices;          ///< product id -> price text
    std::map<std::string, std::string> Names;           ///< product id -> display name
    std::string DefaultPrice = "$0.99";
    std::vector<std::string> PendingAtStartup; ///< successes delivered after set-up, unasked
    std::vector<std::string> Owned;            ///< non-consumables and subscriptions owned at start
    std::string UnknownProductId = "standin.unknown";
    std::int64_t SubscriptionDays = 30; ///< subscription length, 1..3660
    bool PlayServicesAvailable = true;
};

struct AdsSettings {
    DeviceThreadMode Mode = DeviceThreadMode::Threaded;
    bool Fill = true;  ///< false: every load fails
    int FailLoads = 0; ///< the next N loads fail, 0..1000
    AdShowOutcome Show = AdShowOutcome::Earned;
    std::int64_t PaidMicros = 0; ///< > 0: a paid report with this value per show
    int InitDelayMs = 0;         ///< real time on the SDK thread, 0..60000
    int LoadDelayMs = 0;
    int VideoMs = 0;           ///< headless length of the "video"
    float VideoSeconds = 5.0f; ///< interactive overlay countdown, 0..120
    std::string AdapterName = "StandInAdapter";
    std::string AdapterClassName = "com.kestrane.ads.StandInAdapter";
    int AdapterState = 1; ///< 0 not ready, 1 initialized
};

struct AnalyticsSettings {
    DeviceThreadMode Mode = DeviceThreadMode::Threaded;
    DependencyStatus Check = DependencyStatus::Available;
    int CheckDelayMs = 0;     ///< 0..60000
    bool ManualCheck = false; ///< the check waits for AnalyticsSdk::CompleteCheck
};

struct AttributionSettings {
    DeviceThreadMode Mode = DeviceThreadMode::Threaded;
    bool ReportAttribution = true;
    std::string Network = "Organic";
    std::string Campaign;
    std::string Adgroup;
    std::string Creative;
    bool SessionSuccess = true;
    std::string DeferredDeeplink; ///< reported to the game when set; never opened
    int DelayMs = 0;              ///< 0..60000
};

/// Build settings: the Java class names of the plug-ins.
struct DeviceClassNames {
    std::string Purchase = "com.kestrane.googlepurchase.PurchaseActivity";
    std::string Vibrator = "com.kestrane.device.VibratorPlugin";
    std::string SoundPool = "com.kestrane.device.SoundPoolPlugin";
    std::string Player = "com.kestrane.device.GamePlayer"; ///< holds the static "currentActivity"
};

/// Account keys from configuration, handed to the SDKs and never logged.
struct DeviceKeys {
    std::string PurchaseAppKey;
    std::string AdUnitId = "standin-rewarded-unit";
    std::string AttributionAppToken;
};

struct DeviceSettings {
    static constexpr const char* FileName = "device.json";
    static constexpr std::size_t MaxFileBytes = 64 * 1024;
    static constexpr std::size_t MaxListItems = 256;
    static constexpr std::size_t MaxTextLength = 128;
    static constexpr std::size_t MaxLinkLength = 512;

    PurchaseSettings Purchase;
    AdsSettings Ads;
    AnalyticsSettings Analytics;
    AttributionSettings Attribution;
    DeviceClassNames Classes;
    DeviceKeys Keys;
    bool Interactive = false; ///< a window is up: dialogs and overlays instead of log lines

    /// Reads folder/device.json. No file: true and nothing changes.
    bool LoadFromFolder(const std::filesystem::path& folder, std::string& error);
    bool LoadFile(const std::filesystem::path& file, std::string& error);
    /// Applies a parsed document; on error nothing changes.
    bool ApplyJson(const nlohmann::json& document, std::string& error);
    /// One "section.key=value" option; the value is JSON when it parses
    /// (numbers, true/false, arrays), else a plain string.
    bool ApplyOption(std::string_view option, std::string& error);
    bool ApplyOptions(const std::vector<std::string>& options, std::string& error);

private:
    bool Set(std::string_view section, std::string_view key, const nlohmann::json& value, std::string& error);
};

} // namespace wh
