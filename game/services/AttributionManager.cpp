/*
 * Hands the attribution SDK its configuration once and passes what it reports on to analytics or
 * to the log. IniAttribution marks the manager started, remembers the platform weakly and starts
 * the SDK; an attribution report then goes to that platform, while event, session and deep-link
 * reports end as log lines. The lock covers only the reading and writing of the fields: each
 * method copies what it needs, releases the lock and then calls out.
 */
#include "game/services/AttributionManager.h"

#include "engine/core/Log.h"
#include "game/services/AnalyticsPlatform_Sdk.h"
#include "game/services/ServiceKeys.h"

namespace game {

namespace {
void Line(const std::string& text) {
    wh::Log::Info("attribution: " + text);
}
} // namespace

// Set this before IniAttribution, which takes its copy of the pointer once and does not run again
// for a later one.
void AttributionManager::SetSdk(wh::AttributionSdk* sdk) {
    std::lock_guard lock(Mutex_);
    Sdk_ = sdk;
}

void AttributionManager::Initialize() {
    IniAttribution(nullptr);
}

void AttributionManager::IniAttribution(const std::shared_ptr<AnalyticsPlatform_Sdk>& platform) {
    wh::AttributionSdk* sdk;
    {
        std::lock_guard lock(Mutex_);
        // Test and set share one lock, so two threads cannot both start the SDK. The flag is set
        // even when there is no SDK: Started() then returns true, while TrackEvent returns false.
        if (Started_) return;
        Started_ = true;
        Platform_ = platform;
        sdk = Sdk_;
    }
    if (!sdk) {
        wh::Log::Warning("attribution: no attribution SDK on this device; not started");
        return;
    }
    wh::AttributionConfig config;
    config.AppToken = ServiceKeys::Get().AttributionAppToken;
    config.Environment = attributionEnvironment;
    config.LogLevel = wh::AttributionLogLevel::Verbose;
    config.LogDelegate = [](const std::string& message) { wh::Log::Debug("attribution SDK: " + message); };
    config.SendInBackground = true;
    // A deep link from the network is never opened on its own: the game has no use for one.
    config.LaunchDeferredDeeplink = false;
    config.EventSuccess = &AttributionManager::EventSuccessCallback;
    config.EventFailure = &AttributionManager::EventFailureCallback;
    config.SessionSuccess = &AttributionManager::SessionSuccessCallback;
    config.SessionFailure = &AttributionManager::SessionFailureCallback;
    config.DeferredDeeplink = &AttributionManager::DeferredDeeplinkCallback;
    // This report alone needs the manager, for its platform pointer; the other callbacks are
    // static because they only write log lines.
    config.AttributionChanged = [this](const wh::AttributionReport& r) { AttributionChangedCallback(r); };
    // An empty token is only warned about; Start is still called with it.
    if (config.AppToken.empty()) wh::Log::Warning("attribution: no app token configured");
    // Runs with Mutex_ released: AttributionChangedCallback takes the same non-recursive mutex, so
    // a report raised from inside Start would otherwise deadlock.
    sdk->Start(std::move(config));
}

// False before the start, without an SDK, or when the SDK itself refuses the event; nothing is
// kept for a later try.
bool AttributionManager::TrackEvent(const std::string& token) {
    wh::AttributionSdk* sdk;
    {
        std::lock_guard lock(Mutex_);
        sdk = Started_ ? Sdk_ : nullptr;
    }
    return sdk && sdk->TrackEvent(token);
}

bool AttributionManager::Started() const {
    std::lock_guard lock(Mutex_);
    return Started_;
}

void AttributionManager::AttributionChangedCallback(const wh::AttributionReport& attribution) {
    std::shared_ptr<AnalyticsPlatform_Sdk> platform;
    {
        std::lock_guard lock(Mutex_);
        // The shared_ptr keeps the platform alive through the calls below, even if its owner lets
        // go meanwhile.
        platform = Platform_.lock();
    }
    // Until the dependency check has succeeded the whole report is dropped, user properties
    // included, although SetUsereProperty could have queued them.
    if (!platform || !platform->InitSuccess()) return;
    platform->SendDirect(ConversionEvent, {wh::AnalyticsParameter::String("network", attribution.Network),
                                           wh::AnalyticsParameter::String("campaign", attribution.Campaign),
                                           wh::AnalyticsParameter::String("adgroup", attribution.Adgroup),
                                           wh::AnalyticsParameter::String("creative", attribution.Creative)});
    platform->SetUsereProperty("source_network", attribution.Network);
    platform->SetUsereProperty("source_campain", attribution.Campaign);
}

void AttributionManager::EventSuccessCallback(const wh::AttributionEventSuccess& report) {
    Line("Event tracked successfully!");
    Line("Message: " + report.Message);
    Line("Timestamp: " + report.Timestamp);
}

void AttributionManager::EventFailureCallback(const wh::AttributionEventFailure& report) {
    Line("Event tracking failed!");
    Line("Message: " + report.Message);
    Line("Timestamp: " + report.Timestamp);
    // The explicit std::string is needed: two plain character pointers cannot be joined with +.
    Line(std::string("WillRetry: ") + (report.WillRetry ? "True" : "False"));
}

void AttributionManager::SessionSuccessCallback(const wh::AttributionSessionSuccess& report) {
    Line("Session tracked successfully!");
    Line("Message: " + report.Message);
    Line("Timestamp: " + report.Timestamp);
}

void AttributionManager::SessionFailureCallback(const wh::AttributionSessionFailure& report) {
    Line("Session tracking failed!");
    Line("Message: " + report.Message);
    Line("Timestamp: " + report.Timestamp);
    Line(std::string("WillRetry: ") + (report.WillRetry ? "True" : "False"));
}

// A link of 40 characters is logged as "(40 characters, not opened)".
void AttributionManager::DeferredDeeplinkCallback(const std::string& url) {
    Line("Deferred deeplink reported!");
    // A link can carry click ids: its length is enough to tell one arrived.
    if (url.empty())
        Line("Deeplink URL is null!");
    else
        Line("Deeplink URL: (" + std::to_string(url.size()) + " characters, not opened)");
}

} // namespace game
