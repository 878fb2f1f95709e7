#pragma once
// The hero tab of the home: page through the game's heroes one at a time;
// buy the one shown (gold, gems, hero tokens or a video, once the grade
// allows), put it in use, level it up, dress its six slots (one at a time or
// all at once), read its stats, combat value and skills. The model of the
// hero shown stands in the hero preview. A second tab holds the assist
// slots (the slot cells under the help parent, numbered from 1 in child
// order); a slot priced with a video is levelled when the video's reward
// arrives (HeroHelpItem::ADLevelUpSlot names it).
//
// The list: the owned heroes in the order they were won, then the next hero
// of the unlock chain (unless it is sold in the store only), then every
// listed hero not yet in it, in table order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ui/progression/HeroSkillItem.h"
#include "game/ui/progression/HeroUIBase.h"
#include "game/ui/progression/SlotItem.h"

namespace wh {
class NPCData;
class NPCLevelData;
} // namespace wh

namespace game {

class FHeroData;
class HeroHelpItem;

class HeroUI : public HeroUIBase {
public:
    static constexpr const char* NAME = "HeroUI";
    static constexpr const char* PlacementLevelUp = "heroLvUp";
    static constexpr const char* PlacementUnlock = "heroUnlock";
    static constexpr const char* PlacementHelpSlot = "helpSlotLevel";
    static constexpr const char* HeroTypeSprite = "UI_Hero_Type{0}";
    static constexpr std::uint32_t NoBetterEquipText = 34;
    static constexpr std::uint32_t GradeTooLowText = 148; ///< "Requires {0} {1}"
    static constexpr std::uint32_t HeroTypeTextBase = 100; ///< + NPCData.EquipType
    static constexpr float RedPointDelay = 0.2f;

    /// The hero to preselect at the next opening: a hero id, or a hero level
    /// id (hero id * 1000 + level) which selects its hero.
    static void SetNeedShowHeroID(std::uint32_t heroid);
    static std::uint32_t NeedShowHeroID() { return needShowHeroID; }
    ~HeroUI() override;

    // What the screen shows, for tests and the assist tab.
    const std::vector<std::uint32_t>& HeroList() const { return allHeroIdxList; }
    int CurHeroIdx() const { return curHeroIdx; }
    std::uint32_t ShownHeroID() const;
    bool IsHad() const { return isHad; }
    float CurCombat() const { return curCombat; }
    const wh::AttributeData& CurAtt() const { return curAtt; }
    wh::SpendTypeEnum UnlockKind() const { return UnlockType; }
    wh::SpendTypeEnum LevelUpKind() const { return LevelUpSpendType; }
    SlotItem* Slot(int slot) const;
    const std::vector<wh::Ref<HeroSkillItem>>& Skills() const { return SkillItems; }
    wh::SceneObject* ShownModel() const { return ObjCurShow.Get(); }
    /// The assist slot cells, slot 1 first.
    const std::vector<wh::Ref<HeroHelpItem>>& HelpItems() const { return HelpItem; }

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

    // Handlers (public so the tutorial and tests can press them).
    void BtnEvnt_BtnBuyAD();
    void BtnEvnt_BtnBuyGold();
    void BtnEvnt_BtnBuyGem();
    void BtnEvnt_BtnBuyClip();
    void BtnEvnt_BtnUse();
    void BtnEvnt_BtnUndress();
    void BtnEvnt_BtnOneKeyDress();
    void BtnEvnt_BtnUpLevelAD();
    void BtnEvnt_BtnUpLevelGold();
    void BtnEvnt_BtnUpLevelGem();
    void BtnEvnt_BtnLast();
    void BtnEvnt_BtnNext();
    void BtnEvnt_ChangeAction();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void InitHero();
    void ShowHero();
    void UpdatePrice();
    void UpdateSpendType();
    void UpdateBuyType(bool had, wh::SpendTypeEnum kind);
    void UpdateBuyPrice(wh::SpendTypeEnum kind, std::uint32_t propId);
    void UpdateLevelUpType(bool had, wh::SpendTypeEnum kind);
    void UpdateLevelUpPrice(float price, wh::SpendTypeEnum kind);
    bool HasNextLevel() const;
    bool CheckSoldierUnlock();
    bool CanAddShownHero() const;
    void HeroBuy();
    void LevelUp();
    void UpdateLevelMsg(bool needTip);
    void UpdataEquipMsg();
    void UpdateSkill();
    void UpdateTipOneKeyDress();
    bool HaveBastEquip() const;
    void UpdateRedPoint();
    void UpdateHelpData();
    void ClearLevelUpEffect();
    void RefreshAll();
    void SendRedPoint();

    void OnSkillLevelChanged();
    void OnEquipChanged();
    void OnGoldChanged(double, bool) { UpdatePrice(); }
    void OnAwardVideo(std::string placement);
    void TogEvent_Hero(bool on);
    void TogEvent_Help(bool on);
    void OnHeroHelpLevelUp(std::uint32_t slot);

    static inline std::uint32_t needShowHeroID = 0;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> allHeroData; ///< hero id -> owned UID (0 = not owned)
    std::vector<std::uint32_t> allHeroIdxList;
    int curHeroIdx = 0;
    FHeroData* fHeroData = nullptr;
    const wh::NPCData* baseData = nullptr;
    const wh::NPCLevelData* curHeroLevelData = nullptr;
    bool isHad = false;
    wh::SpendTypeEnum UnlockType = wh::SpendTypeEnum::Gold;
    wh::SpendTypeEnum LevelUpSpendType = wh::SpendTypeEnum::Gold;
    wh::AttributeData curEquipAtt, curSkillAtt, curAtt, oldAtt;
    bool hasCurAtt = false;
    float EquipCombat = 0, SkillCombat = 0, curCombat = 0, oldCombat = 0;
    std::uint32_t OldUseUID = 0;
    std::shared_ptr<wh::TemplateAsset> EffLevelUP;
    std::vector<wh::Ref<wh::SceneObject>> curShowingEffLevelUp;
    wh::Ref<wh::SceneObject> ObjCurShow;
    std::vector<wh::Ref<HeroSkillItem>> SkillItems;
    std::vector<wh::Ref<SlotItem>> AllSlot;
    std::vector<wh::Ref<HeroHelpItem>> HelpItem;
    bool BtnStateUnlock = false, BtnStateLevelUp = false;
    bool Subscribed_ = false;
};

} // namespace game
