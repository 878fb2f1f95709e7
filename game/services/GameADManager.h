#pragma once
// The rewarded-video service every reward screen uses. A screen asks for a
// video tagged with its placement name (an AwardAdType name); when the video
// was watched to the end and closed, eventAwardVideoCallBack is raised with
// that name one frame later, and only the screen whose placement matches
// grants its reward. The watched video then counts for the WatchAd tasks.
//
// The screen contract: on show subscribe to eventAwardVideoCallBack and
// report ADBtnState(Show) for each visible ad button; a click reports Click
// and calls PlayAwardVideo; the handler grants only for its own placement;
// on close unsubscribe and report Close for a visible button.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace game {

class GameADManager : public wh::Behaviour {
public:
    static constexpr const char* eventRVBtnShow = "ads_RVbutton_show";
    static constexpr const char* eventRVBtnClick = "ads_RVbutton_click";
    static constexpr std::uint32_t NoVideoText = 120; ///< constant text of the no-ad toast

    static inline wh::Event<std::string> eventAwardVideoCallBack; ///< placement name; main loop only
    static inline wh::Event<std::string> eventAwardVideoFailed;

    /// The component on "Main", added when missing; null without "Main".
    static GameADManager* instance();

    void Initialize();
    /// A click on an ad button of `placement`.
    void PlayAwardVideo(const std::string& placement);
    /// A rewarded ad is loaded and can show now (the placement is not consulted).
    static bool HasAwardVideoAD(const std::string& placement = {});
    /// Whether ad buttons are offered: false only after every reload failed (or with no ads SDK).
    static bool AwardVideoBtnState();
    static bool AwardVideoBtnState(const std::string& placement);
    void ShowAwardVideo(const std::string& placement);
    void ShowAwardVideoCallBack(const std::string& placement);
    void ShowAwardVideoFailedCallBack(const std::string& placement);

    static void on_ads_RV_request();
    static void on_ads_RV_loaded();
    static void on_ads_RV_btnshow(const std::string& placement);

    static constexpr bool IncludeAD() { return true; }
    static constexpr bool IncentiveAd() { return true; }
    static constexpr bool NoAds() { return false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline wh::Ref<GameADManager> Instance_;
};

} // namespace game
