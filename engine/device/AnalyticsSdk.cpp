/*
 * Runs a one-time dependency check and writes analytics calls to the event log as JSON lines.
 * CheckAndFixDependenciesAsync starts the check, and Finish, queued on the worker either directly
 * or through CompleteCheck, settles its result. Events and user properties are validated, then
 * pass through Submit, which appends them once App_ is set and otherwise parks them in Held_.
 * Finish sets App_ and drains Held_ under the mutex that Submit also takes, which keeps the lines
 * in order.
 */
#include "engine/device/AnalyticsSdk.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/device/DeviceEventLog.h"

namespace wh {

using nlohmann::ordered_json;

namespace {
std::string CutValue(std::string_view value) {
    // The limit counts bytes and is inclusive: a value of 100 passes whole, one of 101 loses its
    // last byte.
    if (value.size() <= AnalyticsSdk::MaxValueLength) return std::string(value);
    Log::Warning("analytics: a value longer than " + std::to_string(AnalyticsSdk::MaxValueLength) +
                 " characters is cut");
    return std::string(value.substr(0, AnalyticsSdk::MaxValueLength));
}
} // namespace

AnalyticsSdk::AnalyticsSdk(AnalyticsSettings settings, DeviceEventLog& log)
    : Settings_(settings), Log_(log), Worker_("analytics SDK", settings.Mode) {}

AnalyticsSdk::~AnalyticsSdk() {
    // Members are destroyed in reverse order of declaration, so Mutex_, Continuations_ and Held_
    // go before Worker_. Queued work calls Finish, which uses them, so the worker is stopped here
    // first.
    Worker_.Stop();
}

bool AnalyticsSdk::ValidName(std::string_view name) {
    // The empty test must come before name[0] is read. The cast matters because isalpha is
    // undefined for negative char values. "level_1" passes; "1level" and "_level" do not.
    if (name.empty() || name.size() > MaxNameLength || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(Continuation continuation) {
    std::optional<DependencyStatus> known;
    bool start = false;
    {
        std::lock_guard lock(Mutex_);
        known = Result_;
        // A continuation is either stored here or, when the result is known, queued below, so it
        // is answered once. An empty one is dropped, yet the call still starts the check.
        if (!known && continuation) Continuations_.push_back(std::move(continuation));
        if (!Started_) {
            Started_ = true;
            start = true;
            // Set under the same lock as Started_, so CompleteCheck can't see a started manual
            // check that isn't waiting yet.
            AwaitingManual_ = Settings_.ManualCheck;
        }
    }
    if (known) {
        // Already decided: answer on the SDK thread, as the first caller was.
        if (continuation) Worker_.Queue([continuation, status = *known] { continuation(status); });
        return;
    }
    if (!start) return;
    // Logged before Finish is queued, so in the automatic case this line precedes checkComplete.
    Log_.Append(ordered_json{{"sdk", "analytics"}, {"call", "checkDependencies"}});
    if (!Settings_.ManualCheck) {
        const DependencyStatus status = Settings_.Check;
        Worker_.Queue([this, status] { Finish(status); }, Settings_.CheckDelayMs);
    }
}

bool AnalyticsSdk::CompleteCheck(DependencyStatus status) {
    {
        std::lock_guard lock(Mutex_);
        // Clearing the flag at once makes a second call return false even while the queued Finish
        // has yet to set Result_.
        if (!AwaitingManual_ || Result_) return false;
        AwaitingManual_ = false;
    }
    Worker_.Queue([this, status] { Finish(status); });
    return true;
}

void AnalyticsSdk::Finish(DependencyStatus status) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(Mutex_);
        // The first status is final: Held_ is drained at most once, and App_ is never reassigned.
        if (Result_) return;
        Result_ = status;
        Log_.Append(ordered_json{
            {"sdk", "analytics"}, {"call", "checkComplete"}, {"status", DependencyStatusName(status)}});
        if (status == DependencyStatus::Available) {
            App_ = App{};
            for (auto& line : Held_)
                Log_.Append(std::move(line));
            Held_.clear();
        }
        // Swapped out so the callbacks run without the lock; one that logs an event would
        // otherwise lock Mutex_ again on its own thread.
        continuations.swap(Continuations_);
    }
    if (status != DependencyStatus::Available)
        Log::Warning(std::string("analytics: dependency check failed: ") + DependencyStatusName(status));
    for (auto& c : continuations)
        c(status);
}

const AnalyticsSdk::App* AnalyticsSdk::DefaultInstance() const {
    std::lock_guard lock(Mutex_);
    // The pointer outlives the lock because App_, once set, isn't changed until the SDK object is
    // destroyed.
    return App_ ? &*App_ : nullptr;
}

std::optional<DependencyStatus> AnalyticsSdk::CheckResult() const {
    std::lock_guard lock(Mutex_);
    return Result_;
}

void AnalyticsSdk::Submit(ordered_json line) {
    std::lock_guard lock(Mutex_);
    if (App_) {
        Log_.Append(std::move(line));
        return;
    }
    // Also reached after a failed check, since App_ stays empty then. At the bound the newest call
    // is dropped, with a single warning for the object's lifetime.
    if (Held_.size() >= MaxHeld) {
        if (!WarnedFull_)
            Log::Warning("analytics: " + std::to_string(MaxHeld) +
                         " calls held before start-up; dropping more");
        WarnedFull_ = true;
        return;
    }
    Held_.push_back(std::move(line));
}

void AnalyticsSdk::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void AnalyticsSdk::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!ValidName(name)) {
        Log::Error("analytics: event name refused: \"" + std::string(name.substr(0, 64)) + "\"");
        return;
    }
    ordered_json line{{"sdk", "analytics"}, {"call", "logEvent"}, {"name", std::string(name)}};
    ordered_json params = ordered_json::array();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnalyticsParameter& p = parameters[i];
        // The index counts refused parameters too: with 26 given and the third refused, the loop
        // stops at index 25 having recorded 24.
        if (i >= MaxParameters) {
            Log::Warning("analytics: " + std::string(name) + " has more than " +
                         std::to_string(MaxParameters) + " parameters; the rest are dropped");
            break;
        }
        if (!ValidName(p.Name)) {
            Log::Error("analytics: parameter name refused in " + std::string(name));
            continue;
        }
        if (const auto* s = std::get_if<std::string>(&p.Value))
            params.push_back(ordered_json{{"name", p.Name}, {"string", CutValue(*s)}});
        else
            params.push_back(ordered_json{{"name", p.Name}, {"int", std::get<std::int64_t>(p.Value)}});
    }
    // An event without accepted parameters is still recorded, just without a "params" key.
    if (!params.empty()) line["params"] = std::move(params);
    Submit(std::move(line));
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (!ValidName(name)) {
        Log::Error("analytics: user property name refused: \"" + std::string(name.substr(0, 64)) + "\"");
        return;
    }
    Submit(ordered_json{{"sdk", "analytics"},
                        {"call", "setUserProperty"},
                        {"name", std::string(name)},
                        {"value", CutValue(value)}});
}

std::size_t AnalyticsSdk::HeldCount() const {
    std::lock_guard lock(Mutex_);
    return Held_.size();
}

void AnalyticsSdk::Flush() {
    Worker_.Flush();
}

} // namespace wh
