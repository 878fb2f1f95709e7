/*
 * Forwards events and user properties to the analytics SDK, and queues them until the SDK's
 * dependency check has succeeded. Initialize starts that check; OnDependencyCheck sets App_,
 * flushes the queues and then starts attribution. From then on the send methods call the SDK
 * directly. Mutex_ guards App_, the queues and the drop counter, and App_ is set only with a
 * non-null SDK, so code that sees it true may use Sdk_ without a check.
 */
#include "game/services/AnalyticsPlatform_Sdk.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/device/AnalyticsSdk.h"
#include "game/services/AttributionManager.h"
#include "game/services/ServiceKeys.h"

namespace game {

namespace {

// Indexed by id minus FirstAchievement, so the order is part of the data: inserting or moving a
// name shifts the ids that follow. The table must reach as far as LastAchievement.
constexpr std::array<const char*, 30> kAchievementEvents{
    "achievement_10pairs",         "achievement_200pairs",        "achievement_500pairs",
    "achievement_1000pairs",       "achievement_1000points",      "achievement_5000points",
    "achievement_10000points",     "achievement_50000points",     "achievement_100000points",
    "achievement_classicfirstwin", "achievement_dynamicfirstwin", "achievement_survivalfirstwin",
    "achievement_casualfirstwin",  "achievement_5victory",        "achievement_15victory",
    "achievement_30victory",       "achievement_50victory",       "achievement_70victory",
    "achievement_100victory",      "achievement_halfhtime",       "achievement_1htime",
    "achievement_2htime",          "achievement_3htime",          "achievement_undosnoitems",
    "achievement_hintsnoitems",    "achievement_bombsnoitems",    "achievement_5sum",
    "achievement_10sum",           "achievement_15sum",           "achievement_20sum"};

constexpr std::size_t kDropReportEvery = 1000; ///< after the first, every this many drops are logged

} // namespace

AnalyticsPlatform_Sdk::AnalyticsPlatform_Sdk(wh::AnalyticsSdk* sdk) : Sdk_(sdk) {}

void AnalyticsPlatform_Sdk::Initialize() {
    if (!Sdk_) {
        wh::Log::Warning("analytics: no analytics SDK on this device; events stay queued");
        return;
    }
    // The callback holds only a weak reference, so a check that finishes after the platform is
    // gone does nothing. The platform must be owned by a shared_ptr, or the lock fails here and
    // shared_from_this throws later.
    std::weak_ptr<AnalyticsPlatform_Sdk> weak = weak_from_this();
    Sdk_->CheckAndFixDependenciesAsync([weak](wh::DependencyStatus status) {
        if (auto self = weak.lock()) self->OnDependencyCheck(status);
    });
}

void AnalyticsPlatform_Sdk::OnDependencyCheck(wh::DependencyStatus status) {
    std::size_t dropped = 0;
    {
        std::lock_guard lock(Mutex_);
        if (Checked_) return; // the check reports once
        Checked_ = true;
        if (status == wh::DependencyStatus::Available && Sdk_ && Sdk_->DefaultInstance()) {
            App_ = true;
            // The flush runs under the lock, so an event sent meanwhile from another thread waits
            // and follows the queued ones. Order holds within each queue but not between them:
            // plain events go first, then those with parameters, then the properties.
            for (const std::string& name : needSendEvent)
                Sdk_->LogEvent(name);
            needSendEvent.clear();
            for (const AnalyticsEventData& data : needSendEventMap)
                Sdk_->LogEvent(data.eventid, data.eventdata);
            needSendEventMap.clear();
            for (const auto& [name, value] : needSetUsereProperty)
                Sdk_->SetUserProperty(name, value);
            needSetUsereProperty.clear();
            dropped = Dropped_;
        }
    }
    // After a failed check App_ stays false and events keep queueing up to the limit, but
    // attribution is still started below.
    if (status != wh::DependencyStatus::Available)
        wh::Log::Error(std::string("analytics: could not resolve all dependencies: ") +
                       wh::DependencyStatusName(status));
    if (dropped)
        wh::Log::Warning("analytics: " + std::to_string(dropped) + " events overflowed the start-up queue");
    // Outside the lock: the attribution SDK's reports come back into this platform.
    AttributionManager::Instance().IniAttribution(shared_from_this());
}

// Call with Mutex_ held. The limit covers both event queues together and leaves out user
// properties. When full, the new event is dropped and the older ones stay; drops 1, 1000, 2000 and
// so on are logged.
bool AnalyticsPlatform_Sdk::RoomLocked() {
    if (needSendEvent.size() + needSendEventMap.size() < MaxQueued) return true;
    ++Dropped_;
    if (Dropped_ == 1 || Dropped_ % kDropReportEvery == 0)
        wh::Log::Warning("analytics: the start-up queue holds " + std::to_string(MaxQueued) + " events; " +
                         std::to_string(Dropped_) + " dropped so far");
    return false;
}

void AnalyticsPlatform_Sdk::SendEvent(const std::string& eventid) {
    std::lock_guard lock(Mutex_);
    if (App_) {
        Sdk_->LogEvent(eventid);
        return;
    }
    if (RoomLocked()) needSendEvent.push_back(eventid);
}

void AnalyticsPlatform_Sdk::Send(const std::string& eventid, EventParams params) {
    std::lock_guard lock(Mutex_);
    if (App_) {
        Sdk_->LogEvent(eventid, params);
        return;
    }
    if (RoomLocked()) needSendEventMap.push_back(AnalyticsEventData{eventid, std::move(params)});
}

void AnalyticsPlatform_Sdk::SendMapEvent(const std::string& eventid, const std::vector<std::string>& objs) {
    Send(eventid, BuildParams(objs));
}

void AnalyticsPlatform_Sdk::SendMapEvent(const std::string& eventid, const StringParams* strdic,
                                         const IntParams* intdic) {
    Send(eventid, BuildParams(strdic, intdic));
}

void AnalyticsPlatform_Sdk::SetUsereProperty(const std::string& name, const std::string& property) {
    std::lock_guard lock(Mutex_);
    if (App_) {
        Sdk_->SetUserProperty(name, property);
        return;
    }
    // A property set again before the flush overwrites its queued value, so just the latest is
    // sent and the list grows only with distinct names.
    for (auto& [queued, value] : needSetUsereProperty) {
        if (queued == name) {
            value = property;
            return;
        }
    }
    needSetUsereProperty.emplace_back(name, property);
}

bool AnalyticsPlatform_Sdk::InitSuccess() const {
    std::lock_guard lock(Mutex_);
    return App_;
}

// Never queues: false tells the caller that the event was not taken.
bool AnalyticsPlatform_Sdk::SendDirect(const std::string& eventid, const EventParams& params) {
    std::lock_guard lock(Mutex_);
    if (!App_) return false;
    Sdk_->LogEvent(eventid, params);
    return true;
}

std::string AnalyticsPlatform_Sdk::AchievementEventName(std::uint32_t id) {
    // The range check comes first because the subtraction is unsigned and would wrap for an id
    // below FirstAchievement.
    if (id < FirstAchievement || id > LastAchievement) return {};
    return kAchievementEvents[id - FirstAchievement];
}

// The analytics event and the attribution token are looked up separately, so an id missing from
// one is still reported to the other. An id missing from both logs the error twice.
void AnalyticsPlatform_Sdk::AchievementComplete(std::uint32_t id) {
    const std::string name = AchievementEventName(id);
    if (!name.empty())
        SendEvent(name);
    else
        wh::Log::Error("成就事件统计ID不对 " + std::to_string(id));
    const auto& tokens = ServiceKeys::Get().AttributionEventTokens;
    if (auto it = tokens.find(id); it != tokens.end())
        AttributionManager::Instance().TrackEvent(it->second);
    else
        wh::Log::Error("成就事件统计ID不对 " + std::to_string(id));
}

// Counts user properties as well, so it can exceed MaxQueued.
std::size_t AnalyticsPlatform_Sdk::QueuedCount() const {
    std::lock_guard lock(Mutex_);
    return needSendEvent.size() + needSendEventMap.size() + needSetUsereProperty.size();
}

std::size_t AnalyticsPlatform_Sdk::DroppedCount() const {
    std::lock_guard lock(Mutex_);
    return Dropped_;
}

} // namespace game
