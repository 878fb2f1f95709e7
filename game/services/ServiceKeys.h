#pragma once
// The account settings of the store, ads and attribution services: the key
// the purchase plug-in is set up with, the rewarded ad unit, the attribution
// app token and the attribution event tokens. They live in the packaged file
// "Config/ServiceKeys" (JSON), read once at start, so a release build swaps
// them without touching code. Values are never written to the log: a bad or
// missing entry is reported by its key name only, and the service that needs
// it goes without.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/framework/Singleton.h"

namespace game {

class ServiceKeys : public Singleton<ServiceKeys> {
public:
    static constexpr const char* AssetPath = "Config/ServiceKeys";

    std::string PurchaseAppKey;      ///< 32 lowercase letters; handed to the purchase plug-in
    std::string RewardedAdUnit;      ///< the rewarded ad-unit id; 1..128 visible characters
    std::string AttributionAppToken; ///< 12 lowercase letters or digits
    /// Achievement id (1001..1030) -> attribution event token (6 lowercase letters or digits).
    std::map<std::uint32_t, std::string> AttributionEventTokens;
    /// Developers only: a rewarded video pays at once without the ads SDK. Off unless the file says so.
    bool AdsDeveloperBypass = false;

    /// The settings, read from the packaged file on first use.
    static const ServiceKeys& Get();
    /// Replaces the settings (tests); nothing is read from the file afterwards.
    static void Use(const ServiceKeys& keys);

    /// Takes every valid entry of `document`; each bad one is reported by name in `problems`.
    void Apply(const nlohmann::ordered_json& document, std::string& problems);

    ServiceKeys() = default;

private:
    void LoadFromAssets();
    bool Loaded_ = false;
};

} // namespace game
