#pragma once
// Stand-in for the analytics SDK. Start-up runs an asynchronous dependency
// check that ends with a status (the settings' result after their delay, or
// the one a test passes to CompleteCheck); its continuation runs on the
// SDK's worker thread. Once the check has reported Available there is a
// default app handle, and events (a name with string and 64-bit integer
// parameters) and user properties are recorded as JSON lines in the event
// log. Calls made before that are held, in order, and written when the check
// succeeds, before the continuation runs; they stay held (up to a bound)
// while the check has failed.
//
// Thread-safe: the holding queue, the status and the handle sit behind one
// lock, which is held while the queue is written out, so a call from another
// thread can never overtake a held one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/DeviceSettings.h"
#include "engine/device/DeviceWorker.h"

namespace wh {

class DeviceEventLog;

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t> Value;

    static AnalyticsParameter String(std::string name, std::string value) {
        return {std::move(name), std::move(value)};
    }
    static AnalyticsParameter Int(std::string name, std::int64_t value) { return {std::move(name), value}; }
};

class AnalyticsSdk {
public:
    static constexpr std::size_t MaxNameLength = 40;   ///< event, parameter and property names
    static constexpr std::size_t MaxValueLength = 100; ///< longer string values are cut
    static constexpr std::size_t MaxParameters = 25;
    static constexpr std::size_t MaxHeld = 5000; ///< calls held before the check; later ones are dropped

    struct App {
        std::string Name = "[DEFAULT]";
    };
    using Continuation = std::function<void(DependencyStatus)>;

    AnalyticsSdk(AnalyticsSettings settings, DeviceEventLog& log);
    ~AnalyticsSdk();
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    /// Starts the check; `continuation` gets its status on the SDK thread.
    /// A second call while one runs, or after it ended, is answered with the
    /// same result.
    void CheckAndFixDependenciesAsync(Continuation continuation);
    /// With the manual check: ends the pending check with `status`. False
    /// when no check waits.
    bool CompleteCheck(DependencyStatus status);

    /// Null until the check has reported Available.
    const App* DefaultInstance() const;
    std::optional<DependencyStatus> CheckResult() const;

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    void SetUserProperty(std::string_view name, std::string_view value);

    std::size_t HeldCount() const;
    /// Waits until the SDK thread is idle (threaded) or runs its work (manual).
    void Flush();
    bool OnSdkThread() const { return Worker_.OnWorkerThread(); }

private:
    void Submit(nlohmann::ordered_json line);
    void Finish(DependencyStatus status);
    static bool ValidName(std::string_view name);

    AnalyticsSettings Settings_;
    DeviceEventLog& Log_;
    DeviceWorker Worker_;

    mutable std::mutex Mutex_;
    bool Started_ = false;
    bool AwaitingManual_ = false;
    std::optional<DependencyStatus> Result_;
    std::optional<App> App_;
    std::vector<Continuation> Continuations_;
    std::vector<nlohmann::ordered_json> Held_;
    bool WarnedFull_ = false;
};

} // namespace wh
