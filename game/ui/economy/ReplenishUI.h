#pragma once
// The free refill of gold, gems or stamina for a rewarded video, offered
// when the player is short. The amount comes from the refill row of the
// player's rank (row 1 when the rank has none). After the video, three times
// in ten (while another video is ready) the multiplied offer follows instead
// of the plain refill.
//
// Argument: [0] the wh::PropType to refill (Gold, Gem or Vit). A wrong or
// missing argument leaves the screen as it was and is logged.
#include <optional>

#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/economy/ReplenishUIBase.h"

namespace game {

class ReplenishUI : public ReplenishUIBase {
public:
    static constexpr const char* NAME = "ReplenishUI";
    ReplenishUI() = default;
    /// The video event is static and outlives the screen: leave it.
    ~ReplenishUI() override;

    static constexpr const char* Placement = "replenish";
    static constexpr int MultipChance = 30; ///< out of 100: the multiplied offer follows
    static constexpr std::uint32_t GoldTip = 144, GemTip = 145, VitTip = 146;

    /// Whether the multiplied offer follows a refill video for a draw `r` in [0, 100).
    static bool OffersMultiplier(int r, bool adsOffered, bool videoReady);

    const std::optional<wh::DropPropData>& Refill() const { return dropPropData; }
    /// After the video: the multiplied offer, or the refill once.
    void GetAward();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void OnAwardVideo(std::string placement);
    void BtnEvnt_BtnGetAD();
    void BtnEvnt_BtnClose();

    std::optional<wh::DropPropData> dropPropData;
    bool Subscribed_ = false;
};

} // namespace game
