#pragma once
// The multiplied refill that sometimes follows a refill video: the same
// refill x3, x4 or x5 (50, 20 and 30 in a hundred) for a second video.
// Every other way out pays the refill once; a refill is paid at most once
// per show.
//
// Argument: [0] the refill (wh::DropPropData). A wrong or missing argument
// leaves the screen as it was and is logged.
#include <optional>
#include <string>

#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/economy/MultipReplenishUIBase.h"

namespace game {

class MultipReplenishUI : public MultipReplenishUIBase {
public:
    static constexpr const char* NAME = "MultipReplenishUI";
    MultipReplenishUI() = default;
    /// The video event is static and outlives the screen: leave it.
    ~MultipReplenishUI() override;

    static constexpr const char* Placement = "multipReplenish";

    /// The multiplier for a draw `r` in [0, 100): below 50 x3, below 70 x4, else x5.
    static int MultipFor(int r);
    /// The ad button's text id for a multiplier (141, 142, 143).
    static std::uint32_t TextFor(int multip);

    int PropMultip() const { return PropMultip_; }
    const std::optional<wh::DropPropData>& Refill() const { return dropPropData; }
    /// Pays the refill `k` times (once per show), then closes.
    void GetAward(int k);

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void OnAwardVideo(std::string placement);
    void BtnEvnt_BtnGetAD();
    void BtnEvnt_Once();

    std::optional<wh::DropPropData> dropPropData;
    int PropMultip_ = 3;
    bool Subscribed_ = false;
};

} // namespace game
