#pragma once
// The rate-the-app offer: five stars, the rating reward (gold and gems) and
// a button to this game's page in the app store. The reward is paid when
// the player comes back from the store page (the application resumes) at
// least RateAwayMinSeconds after leaving for it; once paid, the offer never
// comes back ("key_GotoMarket" is stored).
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "game/ui/economy/GotoMarketUIBase.h"

namespace game {

class DropItem;

class GotoMarketUI : public GotoMarketUIBase {
public:
    static constexpr const char* NAME = "GotoMarketUI";
    static constexpr const char* key_GotoMarket = "key_GotoMarket";
    static constexpr std::uint32_t TipText = 133;
    static constexpr double RateAwayMinSeconds = 6.0; ///< a shorter trip to the store pays nothing

    /// Set when the store page was opened from the offer and not yet rewarded.
    static inline bool IsGotoMarket = false;
    static inline double OutTime = 0; ///< Clock::NowSeconds() when the store page was opened

    /// True while the rating reward was never paid.
    static bool GetGotoMarket();
    /// Back from the store page: pays the rating reward once, marks the game
    /// rated and closes the offer; a trip shorter than RateAwayMinSeconds pays nothing.
    static void SetGotoMarket();

    GotoMarketUI();
    int curStarNum = 5;
    glm::vec4 ColorFalse{1.0f, 1.0f, 1.0f, 0.0f}; ///< an unselected star (dim white, set by the constructor)

    void ClickStar(int n);

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void BtnEvnt_star1() { ClickStar(1); }
    void BtnEvnt_star2() { ClickStar(2); }
    void BtnEvnt_star3() { ClickStar(3); }
    void BtnEvnt_star4() { ClickStar(4); }
    void BtnEvnt_star5() { ClickStar(5); }
    void BtnEvnt_BtnGotoMarket();
    void BtnEvnt_BtnClose();

    std::vector<wh::Ref<DropItem>> Rewards_;
    bool Filled_ = false;
};

} // namespace game
