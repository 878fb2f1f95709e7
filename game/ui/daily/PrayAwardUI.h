#pragma once
// The prayer prizes: shown flying out of the opening chest and granted when
// the player closes the screen. They are pending in the save from the
// moment they are drawn until that claim, which empties the pending list
// and grants them in one saved step.
//
// The chest's opening animation starts the flight (UI_PRAY_BOXAWARD); should
// its event never come, the flight starts on its own FallbackSeconds after
// the show, so the close button always appears.
//
// Argument: [0] WelfareAwardType::Pray, [1] the prizes (WelfarePrayDataConfig::Pool).
#include <vector>

#include "game/ConfigScripts/ConfigManager.h"
#include "game/ui/daily/PrayAwardItem.h"
#include "game/ui/daily/PrayAwardUIBase.h"
#include "game/ui/daily/WelfareAwardType.h"

namespace game {

class PrayAwardUI : public PrayAwardUIBase {
public:
    static constexpr const char* NAME = "PrayAwardUI";
    static constexpr float FlyTime = 0.5f, FlyStagger = 0.2f;
    static constexpr float FallbackSeconds = 2.0f; ///< the chest opens within 0.5 s

    PrayAwardUI() = default;
    ~PrayAwardUI() override;

    /// Seconds from the chest opening to the close button for `n` prizes.
    static float CloseDelay(std::size_t n) { return float(n) * FlyStagger + FlyTime; }

    const std::vector<wh::DropPropData>& DropData() const { return dropData; }
    const std::vector<wh::Ref<PrayAwardItem>>& Cells() const { return dropItemList; }
    bool Flown() const { return Flown_; }
    /// Empties the pending prizes and grants each once, then closes.
    void GetAward();

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void PlayAwardFly();
    void ShowClose();
    void StopTimers();

    WelfareAwardType awardType = WelfareAwardType::Pray;
    wh::WelfarePrayDataConfig::Pool prayData;
    std::vector<wh::DropPropData> dropData;
    std::vector<wh::Ref<PrayAwardItem>> dropItemList;
    bool Flown_ = false;
};

} // namespace game
