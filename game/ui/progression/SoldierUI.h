#pragma once
// The soldier tab of the home: the list of soldier kinds (each unlocked by a
// rank), and for the kind chosen its model, level, stats with the passive
// group-skill bonus, combat value and skill, and its level-up for gold, gems
// or a video. Every soldier of a kind in the player's armies shares its level.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ui/progression/SoldierAttributeItem.h"
#include "game/ui/progression/SoldierItem.h"
#include "game/ui/progression/SoldierUIBase.h"

namespace game {

class FHeroData;

class SoldierUI : public SoldierUIBase {
public:
    static constexpr const char* NAME = "SoldierUI";
    static constexpr const char* Placement = "soldierLvUp";
    static constexpr int MaxSoldierType = 9;          ///< NPCType of the kinds listed: up to this
    static constexpr std::uint32_t LevelText = 13;    ///< "Lv.{0}"
    static constexpr std::uint32_t SkillUnlockText = 1;
    static constexpr float RedPointDelay = 0.2f;
    static constexpr float ListHeightMargin = 82;

    /// The soldier level id (kind id * 1000 + level) to choose at the next opening.
    static inline std::uint32_t needShowSoldierLvID = 0;
    static void SetNeedShowSoldier(std::uint32_t id) { needShowSoldierLvID = id; }

    ~SoldierUI() override;

    const std::vector<wh::Ref<SoldierItem>>& Rows() const { return AllSoldier; }
    const wh::NPCData* Chosen() const { return curNpcData; }
    float CurCombat() const { return curCombat; }
    const wh::AttributeData& CurAttr() const { return curAttr; }
    SoldierAttributeItem* CombatRow() const { return Attr_Combat.Get(); }
    SoldierAttributeItem* AttackRow() const { return Attr_Attack.Get(); }
    SoldierAttributeItem* DefenceRow() const { return Attr_Def.Get(); }
    SoldierAttributeItem* HPRow() const { return Attr_HP.Get(); }

    void BtnEvnt_BtnLevelUpGold();
    void BtnEvnt_BtnLevelUpGem();
    void BtnEvnt_BtnLevelUpAD();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void UpdateSoldier();
    void UpdateSoldierUnlock();
    void OnChooseSoldier(const wh::NPCData& data);
    void OnUpdateLevel(bool islvup);
    void UpdateAttribute(bool islvup);
    void UpdateBuyType();
    bool IsUnlocked() const;
    bool HasNextLevel() const;
    void LevelUp();
    void ClearLevelUpEffect();
    void SendRedPoint();
    void OnCurrencyChanged(double, bool);
    void OnAwardVideo(std::string placement);

    std::vector<wh::Ref<SoldierItem>> AllSoldier;
    bool ListBuilt_ = false;
    const wh::NPCData* curNpcData = nullptr;
    FHeroData* curHeroData = nullptr;
    const wh::NPCLevelData* curNpcLevelData = nullptr;
    wh::SpendTypeEnum SpendType = wh::SpendTypeEnum::Gold;
    wh::Ref<SoldierAttributeItem> Attr_Combat, Attr_HP, Attr_Attack, Attr_Def;
    wh::AttributeData curAttr, oldAttr;
    bool hasCurAttr = false;
    float curCombat = 0, oldCombat = 0;
    std::shared_ptr<wh::TemplateAsset> EffLevelUP;
    std::vector<wh::Ref<wh::SceneObject>> curShowingEffLevelUp;
    wh::Ref<wh::SceneObject> ObjCurShow;
    bool BtnStateAD = false;
    bool AdSubscribed_ = false, LifetimeSubscribed_ = false;
};

} // namespace game
