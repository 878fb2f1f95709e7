#include "engine/device/DeviceServices.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidAlertDialog.h"
#include "engine/device/AndroidIntent.h"
#include "engine/platform/DataFolder.h"

namespace wh {

namespace {
DeviceServices*& CurrentSlot() {
    static DeviceServices* current = nullptr;
    return current;
}
} // namespace

DeviceServices::DeviceServices(World& world, DeviceSettings settings, Options options)
    : Settings_(std::move(settings)) {
    if (options.Presenter) {
        Presenter_ = options.Presenter;
    } else {
        OwnPresenter_ = std::make_unique<HeadlessPresenter>();
        Presenter_ = OwnPresenter_.get();
    }
    const std::filesystem::path data = options.DataFolder.empty() ? DataFolder::Path() : options.DataFolder;

    Bridge_ = std::make_unique<JavaBridge>();
    Router_ = std::make_unique<MessageRouter>(world);
    EventLog_ = std::make_unique<DeviceEventLog>(data);

    MessageRouter* router = Router_.get();
    auto uiThread = [router](JavaRunnable work) {
        router->Post(std::move(work));
        return true;
    };
    Bridge_->SetUiThreadRunner([router](JavaRunnable work) { router->Post(std::move(work)); });

    Activity_ = std::make_shared<AndroidActivity>(uiThread);
    Bridge_->SetCurrentActivity(Activity_);
    Purchase_ =
        std::make_shared<PurchasePlugin>(Settings_.Classes.Purchase, Settings_.Purchase, router, Presenter_);
    Vibrator_ = std::make_shared<VibratorPlugin>(Settings_.Classes.Vibrator, Presenter_);
    SoundPool_ = std::make_shared<SoundPoolPlugin::Class>(Settings_.Classes.SoundPool, options.SoundFolder,
                                                          std::move(options.SoundOutput));

    Bridge_->RegisterClass(std::make_shared<PurchasePlugin::Class>(Purchase_));
    Bridge_->RegisterClass(std::make_shared<VibratorPlugin::Class>(Vibrator_));
    Bridge_->RegisterClass(SoundPool_);
    Bridge_->RegisterClass(
        std::make_shared<AndroidActivity::PlayerClass>(Settings_.Classes.Player, Activity_));
    Bridge_->RegisterClass(std::make_shared<AndroidIntent::Class>());
    Bridge_->RegisterClass(std::make_shared<AndroidIntent::UriClass>());
    Bridge_->RegisterClass(std::make_shared<AndroidAlertDialog::BuilderClass>(uiThread, Presenter_));

    Ads_ = std::make_unique<RewardedAdsSdk>(Settings_.Ads, Presenter_);
    Analytics_ = std::make_unique<AnalyticsSdk>(Settings_.Analytics, *EventLog_);
    Attribution_ = std::make_unique<AttributionSdk>(Settings_.Attribution, *EventLog_);

    Previous_ = CurrentSlot();
    CurrentSlot() = this;
}

DeviceServices::~DeviceServices() {
    if (CurrentSlot() == this) CurrentSlot() = Previous_;
    // SDK threads first: their callbacks may reach everything else.
    Attribution_.reset();
    Analytics_.reset();
    Ads_.reset();
}

DeviceServices* DeviceServices::Current() {
    return CurrentSlot();
}

DeviceSettings DeviceServices::LoadSettings(const std::filesystem::path& dataFolder,
                                            const std::vector<std::string>& options) {
    DeviceSettings settings;
    std::string error;
    if (!settings.LoadFromFolder(dataFolder, error))
        Log::Error("device settings: " + error + "; defaults kept");
    for (const std::string& option : options) {
        error.clear();
        if (!settings.ApplyOption(option, error)) Log::Error(error);
    }
    return settings;
}

void DeviceServices::OpenUrl(const std::string& url) {
    Activity_->OpenUrl(url);
}

void DeviceServices::FlushSdks() {
    // Attribution callbacks may log analytics, so it goes first.
    Ads_->Flush();
    Attribution_->Flush();
    Analytics_->Flush();
    Attribution_->Flush();
}

} // namespace wh
