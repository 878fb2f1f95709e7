#include "engine/device/AttributionSdk.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/device/DeviceEventLog.h"
#include "engine/platform/Clock.h"

namespace wh {

using nlohmann::ordered_json;

namespace {
constexpr const char* kAdid = "00000000000000000000000000000000"; // the stand-in has no device id to give
constexpr std::size_t kMaxTokens = 10000;

const char* EnvironmentName(AttributionEnvironment e) {
    return e == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

std::string Timestamp() {
    return Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}
} // namespace

AttributionSdk::AttributionSdk(AttributionSettings settings, DeviceEventLog& log)
    : Settings_(std::move(settings)), Log_(log), Worker_("attribution SDK", Settings_.Mode) {}

AttributionSdk::~AttributionSdk() {
    Worker_.Stop();
}

void AttributionSdk::SdkLog(const std::string& line) const {
    std::function<void(const std::string&)> delegate;
    {
        std::lock_guard lock(Mutex_);
        delegate = Config_.LogDelegate;
    }
    if (delegate) delegate(line);
}

bool AttributionSdk::Start(AttributionConfig config) {
    {
        std::lock_guard lock(Mutex_);
        if (Started_) {
            Log::Warning("attribution: already started; a second start is ignored");
            return false;
        }
        Started_ = true;
        config.AppToken.clear(); // not kept: a token has no business in memory dumps or records
        Config_ = config;
    }
    Log_.Append(ordered_json{{"sdk", "attribution"},
                             {"call", "start"},
                             {"environment", EnvironmentName(config.Environment)},
                             {"send_in_background", config.SendInBackground},
                             {"launch_deferred_deeplink", config.LaunchDeferredDeeplink}});
    const AttributionSettings s = Settings_;
    Worker_.Queue(
        [this, s] {
            AttributionConfig c;
            {
                std::lock_guard lock(Mutex_);
                c = Config_;
            }
            SdkLog("stand-in session started");
            if (s.SessionSuccess) {
                if (c.SessionSuccess)
                    c.SessionSuccess(AttributionSessionSuccess{"Session tracked", Timestamp(), kAdid, "{}"});
            } else if (c.SessionFailure) {
                c.SessionFailure(AttributionSessionFailure{"Session failed", Timestamp(), kAdid, "{}", true});
            }
            if (s.ReportAttribution) {
                AttributionReport r;
                r.TrackerName = s.Network;
                r.Network = s.Network;
                r.Campaign = s.Campaign;
                r.Adgroup = s.Adgroup;
                r.Creative = s.Creative;
                r.Adid = kAdid;
                Log_.Append(ordered_json{{"sdk", "attribution"},
                                         {"call", "attributionChanged"},
                                         {"network", r.Network},
                                         {"campaign", r.Campaign},
                                         {"adgroup", r.Adgroup},
                                         {"creative", r.Creative}});
                if (c.AttributionChanged) c.AttributionChanged(r);
            }
            if (!s.DeferredDeeplink.empty()) {
                {
                    std::lock_guard lock(Mutex_);
                    Deeplinks_.push_back(s.DeferredDeeplink);
                }
                // Handed over only: a link from the network is never opened here.
                Log_.Append(ordered_json{{"sdk", "attribution"},
                                         {"call", "deferredDeeplink"},
                                         {"url", s.DeferredDeeplink},
                                         {"opened", false}});
                if (c.DeferredDeeplink) c.DeferredDeeplink(s.DeferredDeeplink);
            }
        },
        s.DelayMs);
    return true;
}

bool AttributionSdk::TrackEvent(const std::string& eventToken) {
    const bool valid = !eventToken.empty() && eventToken.size() <= MaxTokenLength &&
                       std::all_of(eventToken.begin(), eventToken.end(),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    {
        std::lock_guard lock(Mutex_);
        if (!Started_) {
            Log::Error("attribution: event tracked before start");
            return false;
        }
        if (!valid) {
            Log::Error("attribution: event token refused");
            return false;
        }
        if (Tokens_.size() < kMaxTokens) Tokens_.push_back(eventToken);
    }
    Log_.Append(ordered_json{{"sdk", "attribution"}, {"call", "trackEvent"}, {"token", eventToken}});
    Worker_.Queue([this, eventToken] {
        std::function<void(const AttributionEventSuccess&)> cb;
        {
            std::lock_guard lock(Mutex_);
            cb = Config_.EventSuccess;
        }
        if (cb) cb(AttributionEventSuccess{"Event tracked", Timestamp(), kAdid, eventToken, "{}"});
    });
    return true;
}

bool AttributionSdk::Started() const {
    std::lock_guard lock(Mutex_);
    return Started_;
}

std::vector<std::string> AttributionSdk::TrackedTokens() const {
    std::lock_guard lock(Mutex_);
    return Tokens_;
}

std::vector<std::string> AttributionSdk::ReportedDeeplinks() const {
    std::lock_guard lock(Mutex_);
    return Deeplinks_;
}

} // namespace wh
