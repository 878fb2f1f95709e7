#pragma once
// The analytics platform on the analytics SDK. Until the SDK's start-up
// dependency check has succeeded there is no app handle, and every event and
// user property is queued; when the check reports success the queue goes out
// grouped (all plain events, then all events with parameters, then the user
// properties with their last values, each group in arrival order) and the
// attribution SDK is started. A failed check is logged; everything keeps
// queueing for the rest of the run, and attribution starts all the same.
//
// The check's continuation runs on the SDK's worker thread and attribution
// reports arrive on that SDK's own thread, so the app handle and the three
// queues sit behind one lock. Each send takes it, tests the handle and
// either queues or sends; the continuation holds it while it sets the handle
// and flushes, so nothing sent meanwhile can overtake a queued event. The
// queue is bounded: what overflows is dropped and counted in the log.
//
// Owned through a shared_ptr: the SDK's callbacks keep it alive while they run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "game/services/IAnalyticsPlatform.h"

namespace wh {
class AnalyticsSdk;
}

namespace game {

struct AnalyticsEventData {
    std::string eventid;
    EventParams eventdata;
};

class AnalyticsPlatform_Sdk : public IAnalyticsPlatform,
                              public std::enable_shared_from_this<AnalyticsPlatform_Sdk> {
public:
    static constexpr std::size_t MaxQueued = 2000; ///< plain and map events held before the check, together
    static constexpr std::uint32_t FirstAchievement = 1001, LastAchievement = 1030;

    /// `sdk` may be null (no device services): then events stay queued.
    explicit AnalyticsPlatform_Sdk(wh::AnalyticsSdk* sdk);

    void Initialize() override;
    void SendEvent(const std::string& eventid) override;
    void SendMapEvent(const std::string& eventid, const std::vector<std::string>& objs) override;
    void SendMapEvent(const std::string& eventid, const StringParams* strdic,
                      const IntParams* intdic) override;

    /// Sets a user property now when ready, else queues it (replacing a queued value of the same name).
    void SetUsereProperty(const std::string& name, const std::string& property);
    /// The check succeeded: events go straight to the SDK.
    bool InitSuccess() const;
    /// Straight to the SDK, bypassing the queue, only when InitSuccess; false (nothing sent or kept)
    /// otherwise.
    bool SendDirect(const std::string& eventid, const EventParams& params);
    /// An achievement's analytics event and attribution event (no caller in this game).
    void AchievementComplete(std::uint32_t id);
    static std::string AchievementEventName(std::uint32_t id); ///< "" for an id outside 1001..1030

    std::size_t QueuedCount() const;
    std::size_t DroppedCount() const;
    /// The continuation of the dependency check (public for tests that drive it).
    void OnDependencyCheck(wh::DependencyStatus status);

private:
    void Send(const std::string& eventid, EventParams params);
    bool RoomLocked(); ///< false (and counted) when the queue is full

    wh::AnalyticsSdk* Sdk_;
    mutable std::mutex Mutex_;
    bool Checked_ = false;
    bool App_ = false;
    std::vector<std::string> needSendEvent;
    std::vector<AnalyticsEventData> needSendEventMap;
    std::vector<std::pair<std::string, std::string>> needSetUsereProperty;
    std::size_t Dropped_ = 0;
};

} // namespace game
