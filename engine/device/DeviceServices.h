#pragma once
// The device stand-ins of one run, wired together: the Android bridge with
// its registered classes (the purchase, vibration and sound-pool plug-ins,
// the player class with the current activity, intents, URIs and alert
// dialogs), the message router, the presenter, and the ads, analytics and
// attribution SDKs. The host makes one after the data folder is known; the
// game reaches it through Current() and the bridge through its handles.
// Tests make one on their World with settings of their choosing.
//
// Lifetime: it must be destroyed before its World (declare it after the
// World). Destruction stops the SDK threads first.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/AnalyticsSdk.h"
#include "engine/device/AndroidActivity.h"
#include "engine/device/AttributionSdk.h"
#include "engine/device/DeviceEventLog.h"
#include "engine/device/DevicePresenter.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/HeadlessPresenter.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/MessageRouter.h"
#include "engine/device/PurchasePlugin.h"
#include "engine/device/RewardedAdsSdk.h"
#include "engine/device/SoundPoolPlugin.h"
#include "engine/device/VibratorPlugin.h"

namespace wh {

class World;

class DeviceServices {
public:
    struct Options {
        std::filesystem::path
            DataFolder; ///< where device.json and analytics.jsonl live; empty: DataFolder::Path()
        std::filesystem::path SoundFolder;    ///< where the sound pool reads files
        DevicePresenter* Presenter = nullptr; ///< the window's; null: a headless presenter
        SoundPoolOutput SoundOutput;
    };

    DeviceServices(World& world, DeviceSettings settings, Options options);
    ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    /// The services of the run; null when none exist.
    static DeviceServices* Current();

    /// Defaults, then dataFolder/device.json, then "section.key=value"
    /// options. A bad file or option is logged with its reason and left out.
    static DeviceSettings LoadSettings(const std::filesystem::path& dataFolder,
                                       const std::vector<std::string>& options);

    const DeviceSettings& Settings() const { return Settings_; }
    JavaBridge& Bridge() { return *Bridge_; }
    MessageRouter& Router() { return *Router_; }
    DevicePresenter& Presenter() { return *Presenter_; }
    /// The built-in headless presenter (null when the window's is in use).
    HeadlessPresenter* Headless() { return OwnPresenter_.get(); }
    PurchasePlugin& Purchase() { return *Purchase_; }
    VibratorPlugin& Vibrator() { return *Vibrator_; }
    SoundPoolPlugin::Class& SoundPool() { return *SoundPool_; }
    AndroidActivity& Activity() { return *Activity_; }
    RewardedAdsSdk& Ads() { return *Ads_; }
    AnalyticsSdk& Analytics() { return *Analytics_; }
    AttributionSdk& Attribution() { return *Attribution_; }
    DeviceEventLog& EventLog() { return *EventLog_; }

    /// The engine's URL opener: recorded and logged, never opened.
    void OpenUrl(const std::string& url);
    /// Runs (manual mode) or waits for (threaded mode) every SDK thread.
    void FlushSdks();

private:
    DeviceSettings Settings_;
    std::unique_ptr<HeadlessPresenter> OwnPresenter_;
    DevicePresenter* Presenter_;
    std::unique_ptr<JavaBridge> Bridge_;
    std::unique_ptr<MessageRouter> Router_;
    std::unique_ptr<DeviceEventLog> EventLog_;
    std::shared_ptr<AndroidActivity> Activity_;
    std::shared_ptr<PurchasePlugin> Purchase_;
    std::shared_ptr<VibratorPlugin> Vibrator_;
    std::shared_ptr<SoundPoolPlugin::Class> SoundPool_;
    std::unique_ptr<RewardedAdsSdk> Ads_;
    std::unique_ptr<AnalyticsSdk> Analytics_;
    std::unique_ptr<AttributionSdk> Attribution_;
    DeviceServices* Previous_ = nullptr;
};

} // namespace wh
