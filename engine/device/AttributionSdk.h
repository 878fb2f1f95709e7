#pragma once
// Stand-in for the attribution SDK. The game builds a configuration (app
// token from configuration, environment, log level, a log callback, sending
// in the background, launching deferred deep links, six callbacks) and
// starts it once; it may track events by token. From its own thread it then
// reports, as the settings script: a session success or failure, the
// install's attribution (network, campaign, adgroup, creative) and, when
// set, a deferred deep link. A deep link is handed to the callback only:
// this stand-in never opens one, whatever the configuration asks. Starts,
// tracked tokens and reports go to the event log; the app token does not.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/device/DeviceWorker.h"

namespace wh {

class DeviceEventLog;

enum class AttributionEnvironment : std::uint8_t { Production, Sandbox };
enum class AttributionLogLevel : std::uint8_t { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionReport {
    std::string TrackerToken, TrackerName, Network, Campaign, Adgroup, Creative, ClickLabel, Adid;
};
struct AttributionEventSuccess {
    std::string Message, Timestamp, Adid, EventToken, JsonResponse;
};
struct AttributionEventFailure {
    std::string Message, Timestamp, Adid, EventToken, JsonResponse;
    bool WillRetry = false;
};
struct AttributionSessionSuccess {
    std::string Message, Timestamp, Adid, JsonResponse;
};
struct AttributionSessionFailure {
    std::string Message, Timestamp, Adid, JsonResponse;
    bool WillRetry = false;
};

struct AttributionConfig {
    std::string AppToken; ///< from configuration; accepted, never stored or logged
    AttributionEnvironment Environment = AttributionEnvironment::Production;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
    std::function<void(const std::string&)> LogDelegate;
    bool SendInBackground = false;
    bool LaunchDeferredDeeplink = true; ///< recorded; nothing is ever launched
    std::function<void(const AttributionReport&)> AttributionChanged;
    std::function<void(const AttributionEventSuccess&)> EventSuccess;
    std::function<void(const AttributionEventFailure&)> EventFailure;
    std::function<void(const AttributionSessionSuccess&)> SessionSuccess;
    std::function<void(const AttributionSessionFailure&)> SessionFailure;
    std::function<void(const std::string& url)> DeferredDeeplink;
};

class AttributionSdk {
public:
    static constexpr std::size_t MaxTokenLength = 64;

    AttributionSdk(AttributionSettings settings, DeviceEventLog& log);
    ~AttributionSdk();
    AttributionSdk(const AttributionSdk&) = delete;
    AttributionSdk& operator=(const AttributionSdk&) = delete;

    /// Starts once; a second start is refused with a warning. Callbacks come
    /// from the SDK thread.
    bool Start(AttributionConfig config);
    /// Tracks an event by token (letters and digits); answered by the event
    /// success callback on the SDK thread. False before Start or for a bad token.
    bool TrackEvent(const std::string& eventToken);

    bool Started() const;
    std::vector<std::string> TrackedTokens() const;
    /// Deep links the SDK handed to the game (none was opened).
    std::vector<std::string> ReportedDeeplinks() const;

    void Flush() { Worker_.Flush(); }
    bool OnSdkThread() const { return Worker_.OnWorkerThread(); }

private:
    void SdkLog(const std::string& line) const;

    AttributionSettings Settings_;
    DeviceEventLog& Log_;
    DeviceWorker Worker_;

    mutable std::mutex Mutex_;
    bool Started_ = false;
    AttributionConfig Config_;
    std::vector<std::string> Tokens_;
    std::vector<std::string> Deeplinks_;
};

} // namespace wh
