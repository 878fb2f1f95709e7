#pragma once
// Starts the attribution SDK once the analytics start-up check has ended and
// forwards the install's attribution to analytics: the conversion event with
// its network, campaign, adgroup and creative, then the user properties
// "source_network" and "source_campain". The SDK's reports arrive on its own
// thread, so this class keeps its state behind a lock and talks to the
// analytics platform (thread-safe) directly, never to scene objects.
//
// Nothing identifying the device or the player goes to the log: the SDK's
// report lines leave out the device id, event tokens and raw responses, and
// a deferred deep link is neither logged in full nor opened.
#include <memory>
#include <mutex>
#include <string>

#include "engine/device/AttributionSdk.h"
#include "game/framework/Singleton.h"

namespace game {

class AnalyticsPlatform_Sdk;

class AttributionManager : public Singleton<AttributionManager> {
public:
    static constexpr const char* ConversionEvent = "install_conversion";

    wh::AttributionEnvironment attributionEnvironment = wh::AttributionEnvironment::Production;

    /// The SDK the manager starts; set on the main loop before analytics starts. Null: none on this device.
    void SetSdk(wh::AttributionSdk* sdk);
    /// Calls IniAttribution with no analytics platform (nothing calls it in the game).
    void Initialize();
    /// Builds the configuration from the app token and the environment and starts the SDK, once.
    void IniAttribution(const std::shared_ptr<AnalyticsPlatform_Sdk>& platform);
    bool TrackEvent(const std::string& token);
    bool Started() const;

    // The SDK's callbacks (its own thread).
    void AttributionChangedCallback(const wh::AttributionReport& attribution);
    static void EventSuccessCallback(const wh::AttributionEventSuccess& report);
    static void EventFailureCallback(const wh::AttributionEventFailure& report);
    static void SessionSuccessCallback(const wh::AttributionSessionSuccess& report);
    static void SessionFailureCallback(const wh::AttributionSessionFailure& report);
    static void DeferredDeeplinkCallback(const std::string& url);

private:
    friend class Singleton<AttributionManager>;
    AttributionManager() = default;

    mutable std::mutex Mutex_;
    wh::AttributionSdk* Sdk_ = nullptr;
    std::weak_ptr<AnalyticsPlatform_Sdk> Platform_;
    bool Started_ = false;
};

} // namespace game
