#pragma once
// Chooses the prayer hero, whose level picks the prayer prize pools: one row
// per owned hero, the chosen one's toggle on. Closing redraws the prayer tab.
#include <vector>

#include "game/ui/daily/PrayHeroItem.h"
#include "game/ui/daily/PrayHeroUIBase.h"

namespace game {

class PrayHeroUI : public PrayHeroUIBase {
public:
    static constexpr const char* NAME = "PrayHeroUI";
    const std::vector<wh::Ref<PrayHeroItem>>& HeroList() const { return HeroList_; }
    void OnChoosePrayHero(std::uint32_t herouid);

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;

private:
    void BtnEvnt_Close();
    std::vector<wh::Ref<PrayHeroItem>> HeroList_;
};

} // namespace game
