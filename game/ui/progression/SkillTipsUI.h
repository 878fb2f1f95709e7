#pragma once
// The detail of one skill of one hero: name, level of max level, type, use,
// cooldown, this level's and the next level's description, and the level-up
// for gold, gems or a video while the hero's level reaches the level row's
// requirement.
//
// Arguments: [0] const wh::SkillData*, [1] uint hero UID (0 for a hero not
// owned), [2] int hero level. Without arguments it shows what it showed.
#include <cstdint>

#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ui/progression/SkillTipsUIBase.h"

namespace wh {
class SkillData;
class SkillLevel;
} // namespace wh

namespace game {

class SkillTipsUI : public SkillTipsUIBase {
public:
    static constexpr const char* NAME = "SkillTipsUI";
    static constexpr const char* Placement = "heroSkillLvUp";
    static constexpr float timeLevelUp = 2.0f;
    static constexpr std::uint32_t LevelText = 69;       ///< "Lv.{0}/{1}"
    static constexpr std::uint32_t CoolDownText = 70;    ///< "Cooldown: {0}s"
    static constexpr std::uint32_t MaxLevelText = 80;
    static constexpr std::uint32_t HeroLevelGateText = 81;
    /// "Hero Lv.{0} to upgrade": its own text (text 100 is the name of hero type 0).
    static constexpr std::uint32_t HeroLevelHintText = 2000;

    ~SkillTipsUI() override;

    int CurSkillLevel() const { return CurSkillLevel_; }
    int MaxLevel() const { return MaxLevel_; }
    wh::SpendTypeEnum LevelUpKind() const { return SpendType; }
    bool TooLow() const;

    void DoCloseAnimation(UICallback callback) override { PlayCloseAnimation(ContentAnim, std::move(callback)); }

    void BtnEvnt_BtnLevelUpAD();
    void BtnEvnt_BtnLevelUpGold();
    void BtnEvnt_BtnLevelUpGem();
    void BtnEvnt_BtnClose();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void UpdateDetails();
    void UpdateLevelUpType(bool canLevel, wh::SpendTypeEnum kind);
    void UpdateLevelUpPrice(float price, wh::SpendTypeEnum kind);
    void UpdateShowDataPrice(double, bool);
    bool CheckHeroLv();
    bool CanLevel() const;
    void LevelUp();
    void HideBanner();
    void OnAwardVideo(std::string placement);

    const wh::SkillData* mSkillData = nullptr;
    std::uint32_t HeroUID = 0;
    int HeroLv = 0;
    int CurSkillLevel_ = 0;
    std::uint32_t CurSkillLevelID = 0;
    const wh::SkillLevel* mSkillLevelData = nullptr;
    int MaxLevel_ = 0;
    wh::SpendTypeEnum SpendType = wh::SpendTypeEnum::Gold;
    bool BtnStateAD = false;
    bool Subscribed_ = false, Lifetime_ = false;
};

} // namespace game
