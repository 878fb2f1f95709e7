/*
 * Brings the analytics platform up and carries the events to it. Initialize creates the SDK
 * platform, and CustomEvent and CustomEventMap then pass events on through the shared platform
 * pointer, or log them as lost while it is empty. IntEvent fills the shared scratch lists for
 * events with two integers. User properties and ad revenue need the SDK platform itself, which
 * SdkPlatform finds by a cast.
 */
#include "game/services/GameAnalyticManager.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Preferences.h"
#include "game/services/AnalyticsPlatform_Sdk.h"
#include "game/services/AttributionManager.h"
#include "game/services/GameADManager.h"
#include "game/services/ServiceKeys.h"

namespace game {

void GameAnalyticManager::Initialize() {
    // Read the account settings here, on the main loop, before any SDK thread can ask for them.
    ServiceKeys::Get();
    wh::DeviceServices* device = wh::DeviceServices::Current();
    // Without device services a null SDK is handed on, here and to the platform below; the
    // platform object is created either way.
    AttributionManager::Instance().SetSdk(device ? &device->Attribution() : nullptr);
    auto platform = std::make_shared<AnalyticsPlatform_Sdk>(device ? &device->Analytics() : nullptr);
    // Must be stored before FirstOpenApp runs, which sends through this member. The local pointer
    // keeps the concrete type.
    AnalyticsPlatform = platform;
    platform->Initialize();
    FirstOpenApp();
}

AnalyticsPlatform_Sdk* GameAnalyticManager::SdkPlatform() const {
    // The cast yields null for an empty pointer as well as for another kind of platform, so
    // callers need one test only.
    return dynamic_cast<AnalyticsPlatform_Sdk*>(AnalyticsPlatform.get());
}

void GameAnalyticManager::Lost(const std::string& eventid) const {
    wh::Log::Info("analytics not started: " + eventid + " is not sent");
}

void GameAnalyticManager::CustomEvent(const std::string& eventid) {
    if (!AnalyticsPlatform) return Lost(eventid);
    AnalyticsPlatform->SendEvent(eventid);
}

void GameAnalyticManager::CustomEventMap(const std::string& eventid, const StringParams* strdic,
                                         const IntParams* intdic) {
    if (!AnalyticsPlatform) return Lost(eventid);
    AnalyticsPlatform->SendMapEvent(eventid, strdic, intdic);
}

void GameAnalyticManager::SetIsPayUser(bool pay) {
    // A user property is not part of the platform interface, so any platform but the SDK one skips
    // this silently.
    if (AnalyticsPlatform_Sdk* sdk = SdkPlatform())
        sdk->SetUsereProperty("isPayUser", pay ? "True" : "False");
}

std::string GameAnalyticManager::SkillIdString(const GroupSkillLevels& groupSkills) {
    std::string text;
    // Each round appends "_" and id * 1000 + level to the text so far. Levels must stay below 1000
    // to be readable: skill 3 at level 1000 would give 4000, the same as skill 4 at level 0.
    for (const auto& [id, level] : groupSkills)
        text = wh::Format(str_groupskill, text, id * 1000 + level);
    return text;
}

std::int32_t GameAnalyticManager::AddCount(const std::string& key) {
    const std::int32_t count = wh::Preferences::GetInt(key, 0) + 1;
    wh::Preferences::SetInt(key, count);
    return count;
}

// Sends no text list, only the two integers in the order given.
void GameAnalyticManager::IntEvent(const char* eventid, const char* name1, std::int32_t value1,
                                   const char* name2, std::int32_t value2) {
    _stringDics.clear();
    _intDics.clear();
    _intDics.emplace_back(name1, value1);
    _intDics.emplace_back(name2, value2);
    CustomEventMap(eventid, nullptr, &_intDics);
}

// ---------------------------------------------------------------- ads

void GameAnalyticManager::RewardVideo(const std::string& adScene, const std::string& state) {
    // The state is itself the event's name; the scene goes along as the parameter "location".
    if (!AnalyticsPlatform) return Lost(state);
    AnalyticsPlatform->SendMapEvent(state, std::vector<std::string>{"location", adScene});
}

void GameAnalyticManager::RewardVideo_State(ADLoadState state) {
    CustomEvent("ads_RV_" + std::string(NameOf(state)));
}

// The header's overload taking an int and a string has an empty body, so the argument types decide
// whether a shown button is reported.
void GameAnalyticManager::ADBtnState(EADBtnState state, AwardAdType placement) {
    // Only a shown button is reported; clicks and closes are counted elsewhere or not at all.
    if (state == EADBtnState::Show) GameADManager::on_ads_RV_btnshow(std::string(NameOf(placement)));
}

void GameAnalyticManager::InerstitialVideo_State(ADLoadState state) {
    CustomEvent("ads_interstitial_" + std::string(NameOf(state)));
}

void GameAnalyticManager::InterstitialVideo(const std::string& adScene) {
    RewardVideo(adScene, "ads_interstitial_show");
}

void GameAnalyticManager::AdRevenue(const std::string& network, std::int64_t valueMicros,
                                    const std::string& adUnitId) {
    AnalyticsPlatform_Sdk* sdk = SdkPlatform();
    if (!sdk || !sdk->InitSuccess()) return; // before the start-up check the report is lost by design
    // Built directly because the scratch integers hold 32 bits and would cut a value above
    // 2147483647. It also keeps the integer between the two texts, where the map form would move
    // it last.
    sdk->SendDirect("ads_revenue", {wh::AnalyticsParameter::String("network", network),
                                    wh::AnalyticsParameter::Int("valuemicros", valueMicros),
                                    wh::AnalyticsParameter::String("adUnitId", adUnitId)});
}

} // namespace game
