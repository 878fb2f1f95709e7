#pragma once
// The arena's home page: the player's rank with its experience, the head of
// the hero in use on an army button in the army's colour, the offline-income
// and quick-collection buttons once their feature is open, and Play, which
// spends 5 stamina and starts an arena match.
//
// Play is free while the tutorial leads the player into a battle (the first
// battle and the first home battle); any other guide running costs the
// normal price.
#include <cstdint>
#include <vector>

#include "game/ui/pvp/PVPUIBase.h"

namespace wh {
class UnlockData;
}

namespace game {

class PVPUI : public PVPUIBase {
public:
    static constexpr const char* NAME = "PVPUI";
    static constexpr std::int32_t PlayVit = 5;      ///< stamina one arena match costs
    static constexpr std::uint32_t VitCostText = 68; ///< "{0}" the cost
    static constexpr int FirstHomeBattleGuide = 2;
    static constexpr int OfflineGuide = 6, QuickGetGuide = 7;

    ~PVPUI() override;

    /// Whether an arena Play costs nothing now: a tutorial battle guide runs.
    static bool PlayIsFree();
    /// Play: pays (or refuses with the tip and the refill offer) and enters
    /// the arena. True when the match was entered.
    static bool StartMatch();

    /// Whether the offline box is full `elapsed` seconds after the last
    /// collection, at `rate` gold per minute up to `cap` gold.
    static bool RevenueFull(double elapsed, float rate, float cap);

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void UpdateRank();
    void UpdateRevenueBox();
    void RedPointQuickGet();
    void UpdateUnlockFuncGuide();
    void UpdatePlayerHead();

    void BtnEvnt_BtnPlay();
    void BtnEvnt_BtnRank();
    void BtnEvnt_BtnQuickGet();
    void BtnEvnt_BtnOfflineAward();

    const wh::UnlockData* RevenueUnlockData = nullptr;
    const wh::UnlockData* QuickGetUnlockData = nullptr;
    bool RevenueIsUnlock = false;
    bool QuickGetIsUnlock = false;
    bool RankSubscribed_ = false;
    bool RevenueSubscribed_ = false;
};

} // namespace game
