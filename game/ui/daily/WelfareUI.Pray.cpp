// The prayer tab of the welfare screen: the prayer hero, the free, single
// and ten prayers. A prayer takes its gems (or counts its free use) and
// stores the drawn prizes as pending in one saved step, so a forced stop at
// any point loses neither: the pending prizes are granted at the next start.
#include "engine/core/Log.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/daily/WelfareUI.h"

namespace game {

// Tests the last two digits of the id: equipment 1017 gives 17 and passes, 1016 gives 16 and
// doesn't.
bool WelfareUI::CheckPurple(const wh::DropPropData& prize) {
    return prize.PropType == wh::PropType::Equip && prize.PropID % 100 > 16;
}

// A stored id of 0 means no hero is chosen. The result can be null, so callers check it or rely on
// an earlier check.
FHeroData* WelfareUI::PrayHero() const {
    const PlayerData* data = PlayerData::Existing();
    if (!data || !data->welfareData || !data->heroData) return nullptr;
    const std::uint32_t uid = data->welfareData->PrayHeroUID;
    return uid ? data->heroData->GetHero(uid) : nullptr;
}

// More than a redraw: it may also write a new PrayHeroUID, which PoolFor then uses to pick the
// prize table.
void WelfareUI::UpdatePray() {
    PlayerData* data = PlayerData::Existing();
    if (data && data->welfareData && !PrayHero()) {
        // No (or no longer an owned) prayer hero: the highest level one, first met at that level.
        const FHeroData* best = nullptr;
        // The strict comparison keeps the first hero on a tie: levels 5, 8, 8 give the first 8 in
        // the order of iteration.
        for (const auto& [uid, hero] : data->GetHero())
            if (hero && (!best || hero->Level > best->Level)) best = hero.get();
        data->welfareData->PrayHeroUID = best ? best->UID : 0;
    }
    const FHeroData* hero = PrayHero();
    daily::Show(Gobj_HeroNull, hero == nullptr);
    daily::Show(Img_HeroIcon, hero != nullptr);
    if (hero)
        if (const wh::NPCData* npc = CommonFunction::GetNPCData(hero->HeroID))
            if (wh::Image* icon = Img_HeroIcon.Get())
                icon->SetSprite(std::string(ResourceManager::ImagePrefix) + npc->Icon);
    UpdatePrayFreeBtn();
}

// The free and the single prayer buttons take turns, so exactly one of them is meant to show.
void WelfareUI::UpdatePrayFreeBtn() {
    const PlayerData* data = PlayerData::Existing();
    const bool free = data && data->welfareData && data->welfareData->CanFree();
    daily::Show(Btn_BtnPrayFree, free);
    daily::Show(Btn_BtnPray1, !free);
    // Reports the ad button only when it goes from hidden to shown; repeated redraws while it
    // stays up add no reports.
    if (free && !PrayFreeShown_) daily::ReportAd(EADBtnState::Show, AwardAdType::prayFree);
    PrayFreeShown_ = free;
}

// An empty result means the player has already been given a hint, so callers just return. They ask
// for the pool before opening a SaveStep, so a missing hero or table costs no gems and no free
// use.
WelfareUI::PrayPool WelfareUI::PoolFor(std::int32_t praytype) const {
    const FHeroData* hero = PrayHero();
    if (!hero) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(NoHeroText));
        return {};
    }
    const auto& table = wh::ConfigManager::Instance().WelfarePrayData;
    // The level is held at 0 or above before the cast, because -1 would become a huge unsigned
    // level.
    PrayPool pool = table ? table->GetPrayData(std::uint32_t(std::max(hero->Level, 0)), praytype) : PrayPool{};
    if (pool.empty()) {
        wh::Log::Warning("WelfareUI: no prayer prizes of type " + std::to_string(praytype) + " for hero level " +
                         std::to_string(hero->Level));
        CommonFunction::ShowHint(CommonFunction::GetConstString(EmptyPoolText));
    }
    return pool;
}

// Returns null for an empty pool; otherwise the prize is a copy the caller may keep.
std::shared_ptr<wh::WelfarePrayWeight> WelfareUI::DrawOne(PrayPool& pool) {
    if (pool.empty()) return nullptr;
    // The pick is read from the front of the pool, so this relies on GetRandomList_2 putting it
    // there.
    CommonFunction::GetRandomList_2(pool, 1);
    // The copy matters because the next step may overwrite the prize, and writing through the
    // pool's pointer would alter the shared entry.
    std::shared_ptr<wh::WelfarePrayWeight> prize = wh::WelfarePrayWeight::CopyOf(*pool.front());
    // A special entry is turned into its actual reward now, so the stored prizes and the award
    // window agree. Without the special table the entry stays as drawn.
    if (prize->dropPropData->PropType == wh::PropType::Special)
        if (const auto& special = wh::ConfigManager::Instance().SpecialDropData)
            *prize->dropPropData = special->GetSpecialDrop(prize->dropPropData->PropID, prize->dropPropData->PropNum);
    return prize;
}

// Stores what PrayList_ holds at this moment, so call it after the last draw and inside the same
// SaveStep as the payment.
void WelfareUI::StorePending() {
    std::vector<wh::DropPropData> prizes;
    for (const auto& p : PrayList_) prizes.push_back(*p->dropPropData);
    if (PlayerData* data = PlayerData::Existing(); data && data->welfareData) data->welfareData->SetLastPray(prizes);
}

void WelfareUI::PrayFree() {
    PlayerData* data = PlayerData::Existing();
    // Asks CanFree again and doesn't go by the button, which may have been drawn earlier.
    if (!data || !data->welfareData || !data->welfareData->CanFree()) return;
    PrayPool pool = PoolFor(1);
    if (pool.empty()) return;
    PrayList_.clear();
    {
        // The inner braces end the step before the award window opens; the use, the draw and the
        // pending prizes belong together inside it.
        SaveStep step;
        data->welfareData->SetPrayFree();
        PrayList_.push_back(DrawOne(pool));
        StorePending();
    }
    UIManager::Instance().ShowGameUI("PrayAwardUI", wh::Args::Of(WelfareAwardType::Pray, PrayList_));
    if (RedPointManager* hints = RedPointManager::Instance()) hints->UpdateWelfarePray();
    // Runs after SetPrayFree, so the button state is worked out from the new free count.
    UpdatePray();
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->WelfarePray(WelfarePrayType::free);
}

void WelfareUI::BtnEvnt_BtnPray1() {
    PlayerData* data = PlayerData::Existing();
    if (!data || !data->welfareData) return;
    // A balance equal to the price is enough.
    if (data->GemNum() < PrayOneGems) {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Gem);
        CommonFunction::ShowReplenishUI(wh::SpendTypeEnum::Gem);
        return;
    }
    PrayPool pool = PoolFor(1);
    if (pool.empty()) return;
    PrayList_.clear();
    {
        SaveStep step;
        // The payment shares the step with StorePending; moving either out could save a price
        // without its prizes, or prizes without their price.
        data->UpdateGemNum(-PrayOneGems, false);
        PrayList_.push_back(DrawOne(pool));
        StorePending();
    }
    UIManager::Instance().ShowGameUI("PrayAwardUI", wh::Args::Of(WelfareAwardType::Pray, PrayList_));
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->WelfarePray(WelfarePrayType::one);
}

void WelfareUI::BtnEvnt_BtnPray10() {
    PlayerData* data = PlayerData::Existing();
    if (!data || !data->welfareData) return;
    if (data->GemNum() < PrayTenGems) {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Gem);
        CommonFunction::ShowReplenishUI(wh::SpendTypeEnum::Gem);
        return;
    }
    PrayPool pool = PoolFor(10);
    if (pool.empty()) return;
    const auto& table = wh::ConfigManager::Instance().WelfarePrayData;
    // PrayHero() can't be null here, because PoolFor(10) returns an empty pool without a hero. The
    // extra pool is read straight from the table, so its absence shows the player no hint.
    PrayPool extra = table ? table->GetPrayData(std::uint32_t(std::max(PrayHero()->Level, 0)), 0) : PrayPool{};
    PrayList_.clear();
    {
        SaveStep step;
        data->UpdateGemNum(-PrayTenGems, false);
        bool purple = false;
        for (int i = 0; i < 10; ++i) {
            std::shared_ptr<wh::WelfarePrayWeight> prize = DrawOne(pool);
            // Applies to index 9 alone. If draw 3 was purple, the flag is set and the tenth stays;
            // if none of the ten is, the tenth is swapped. The substitute isn't tested, so the
            // extra pool itself must hold purple pieces for the promise to hold.
            if (i == 9 && !purple && !CheckPurple(*prize->dropPropData)) {
                // The tenth of ten without a purple piece comes from the extra pool.
                if (std::shared_ptr<wh::WelfarePrayWeight> sure = DrawOne(extra))
                    prize = sure;
                else
                    wh::Log::Warning("WelfareUI: no extra prayer prizes for this hero level; the tenth stays");
            }
            purple = purple || CheckPurple(*prize->dropPropData);
            PrayList_.push_back(prize);
        }
        // Runs once after the loop, so the ten prizes are stored together, with the swapped tenth
        // among them.
        StorePending();
    }
    UIManager::Instance().ShowGameUI("PrayAwardUI", wh::Args::Of(WelfareAwardType::Pray, PrayList_));
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->WelfarePray(WelfarePrayType::even10);
}

} // namespace game
