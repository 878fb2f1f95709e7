/*
 * Shared payment, price colour, video and feedback helpers for the progression screens. They keep
 * no state of their own: balances come from PlayerData, and the video flag belongs to the caller.
 * SpendKindInEffect settles the kind first, and HasEnough, PriceColor and PayThen then work with
 * that kind.
 */
#include "game/ui/progression/ProgressionCommon.h"

#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/SoundManager.h"
#include "game/framework/VibratorTool.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/GuideManager.h"

namespace game::progression {

// A video row turns into a gold row while no video button may be shown, so callers should use this
// result and not the raw row value.
wh::SpendTypeEnum SpendKindInEffect(int rowKind) {
    const auto kind = wh::SpendTypeEnum(rowKind);
    if (kind == wh::SpendTypeEnum::AD && !GameADManager::AwardVideoBtnState()) return wh::SpendTypeEnum::Gold;
    return kind;
}

// Without player data the answer is no for every kind.
bool HasEnough(wh::SpendTypeEnum kind, float price) {
    const PlayerData* player = PlayerData::Existing();
    if (!player) return false;
    switch (kind) {
    case wh::SpendTypeEnum::Gold:
        return player->GoldNum() >= price;
    case wh::SpendTypeEnum::Gem:
        return player->GemNum() >= price;
    // Only gold and gems are weighed here; other kinds pass, so a cost in tokens must be checked
    // by the caller.
    default:
        return true;
    }
}

glm::vec4 PriceColor(wh::SpendTypeEnum kind, float price, bool enoughIsWhite) {
    if (!HasEnough(kind, price)) return wh::GlobalConst::ColorNoEnough;
    return enoughIsWhite ? glm::vec4(1.0f) : wh::GlobalConst::ColorEnough;
}

void ReportAd(EADBtnState state, AwardAdType placement) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->ADBtnState(state, placement);
}

// Reports changes only: with the flag at false, calls with true, true, false send Show, nothing,
// Close. Keep one flag per placement.
void ReportAdVisibility(bool& flag, bool visible, AwardAdType placement) {
    if (flag == visible) return;
    flag = visible;
    ReportAd(visible ? EADBtnState::Show : EADBtnState::Close, placement);
}

void PlayAwardVideo(const std::string& placement) {
    if (GameADManager* ads = GameADManager::instance()) ads->PlayAwardVideo(placement);
}

void LevelUpFeedback() {
    if (VibratorTool* v = VibratorTool::Instance()) v->StartVibrator();
    if (SoundManager* s = SoundManager::Instance()) s->PlayerSound("levelup", 1.0f, 1.0f);
}

void NextGuideIdx(int idx) {
    GuideManager::Instance().NextGuideIdx(idx);
}

void CloseGuide(int idx) {
    GuideManager::Instance().CloseGuide(idx);
}

// Every kind but Gem is paid in gold. The callback must not be empty, as it runs after the charge.
void PayThen(wh::SpendTypeEnum kind, bool priced, float price, const std::function<void()>& bought) {
    PlayerData* player = PlayerData::Existing();
    const bool gem = kind == wh::SpendTypeEnum::Gem;
    if (player && priced && (gem ? player->GemNum() : player->GoldNum()) >= price) {
        // Lives until the callback has returned, so charge and purchase fall within one step.
        SaveStep step;
        // The fraction is dropped: a price of 99.5 needs a balance of at least 99.5 and takes 99.
        const std::int64_t cost = -std::int64_t(int(price));
        if (gem)
            player->UpdateGemNum(cost, false);
        else
            player->UpdateGold(cost, false);
        bought();
        return;
    }
    // Reached when there is no player, no price or too small a balance.
    CommonFunction::TipNoEnough(kind);
    CommonFunction::ShowReplenishUI(gem ? wh::PropType::Gem : wh::PropType::Gold);
}

} // namespace game::progression
