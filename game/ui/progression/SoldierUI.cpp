/*
 * Drives the soldier tab from opening to level-up. OnInitialize wires buttons and events, and
 * OnShow fills the list and picks a row. That choice passes through SoldierItem::TogEvent_Soldier
 * to OnChooseSoldier, which sets curNpcData and curHeroData; OnUpdateLevel then derives
 * curNpcLevelData and redraws stats, prices and rows. The level-up buttons lead to LevelUp,
 * through the payment or later through the ad callback, and LevelUp returns to OnUpdateLevel.
 * These steps share the cur fields, so the level row must be set before UpdateAttribute and
 * UpdateBuyType run.
 */
#include "game/ui/progression/SoldierUI.h"

#include <algorithm>

#include "engine/assets/Instantiator.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupColor.h"
#include "game/data/PlayerData.h"
#include "game/framework/GamePools.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/progression/HeroShowManager.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

namespace {
PlayerData* Player() {
    return PlayerData::Existing();
}
// Adds the row component when the layout object lacks one; a missing object gives a null ref,
// which UpdateAttribute skips.
wh::Ref<SoldierAttributeItem> AttrOf(const wh::Ref<wh::SceneObject>& object) {
    wh::SceneObject* o = object.Get();
    return wh::Ref<SoldierAttributeItem>(o ? o->GetOrAddComponent<SoldierAttributeItem>() : nullptr);
}
} // namespace

SoldierUI::~SoldierUI() {
    // Still set if the screen is destroyed while open, because otherwise OnClose has already
    // unsubscribed.
    if (AdSubscribed_) GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &SoldierUI::OnAwardVideo);
    if (PlayerData* player = Player(); player && LifetimeSubscribed_) {
        player->eventUpdateRankLevel -= wh::Delegate(this, &SoldierUI::UpdateSoldierUnlock);
        player->eventUpdateGold -= wh::Delegate(this, &SoldierUI::OnCurrencyChanged);
        player->eventUpdateGem -= wh::Delegate(this, &SoldierUI::OnCurrencyChanged);
    }
    // OnClose may have left this timer pending, and it would call into a destroyed screen.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(wh::Delegate(this, &SoldierUI::SendRedPoint));
}

void SoldierUI::OnInitialize(wh::Transform& uiRoot) {
    // The base call finds the widgets, so it must run before anything below uses them.
    SoldierUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnLevelUpGold, wh::Delegate(this, &SoldierUI::BtnEvnt_BtnLevelUpGold));
    BindingBtnEvent(Btn_BtnLevelUpGem, wh::Delegate(this, &SoldierUI::BtnEvnt_BtnLevelUpGem));
    BindingBtnEvent(Btn_BtnLevelUpAD, wh::Delegate(this, &SoldierUI::BtnEvnt_BtnLevelUpAD));
    if (ResourceManager* r = ResourceManager::Instance()) EffLevelUP = r->LoadEffectObj("P_levelup");
    // The template stays hidden and serves only as the source of the rows cloned in UpdateSoldier.
    if (wh::SceneObject* tpl = Gobj_SoldierItem.Get()) tpl->SetActive(false);
    // The list takes the lower half of the screen, less the bottom bar.
    if (wh::SceneObject* scroll = Gobj_ScrollView.Get())
        if (wh::RectTransform* r = scroll->GetComponent<wh::RectTransform>())
            if (wh::Transform* canvas = UIManager::Instance().BottomCanvas())
                if (wh::RectTransform* c = canvas->GetObject().GetComponent<wh::RectTransform>()) {
                    // Half the canvas height less the margin: a canvas of 1080 x 1920 gives a list
                    // of 1080 x 878.
                    const glm::vec2 size = c->GetRect().Size();
                    r->SetSizeDelta({size.x, size.y / 2 - ListHeightMargin});
                }
    Attr_Combat = AttrOf(Gobj_AttributeCombat);
    Attr_HP = AttrOf(Gobj_AttributeHP);
    Attr_Attack = AttrOf(Gobj_AttributeAttack);
    Attr_Def = AttrOf(Gobj_AttributeDef);
    if (PlayerData* player = Player()) {
        // For the screen's lifetime: rows and prices follow rank and currencies also while hidden.
        player->eventUpdateRankLevel += wh::Delegate(this, &SoldierUI::UpdateSoldierUnlock);
        player->eventUpdateGold += wh::Delegate(this, &SoldierUI::OnCurrencyChanged);
        player->eventUpdateGem += wh::Delegate(this, &SoldierUI::OnCurrencyChanged);
        // Lets the destructor remove just what was added, as there may have been no player data at
        // this point.
        LifetimeSubscribed_ = true;
    }
    if (HeroShowManager* show = HeroShowManager::Instance())
        if (wh::RawImage* image = RImg_SoldierIcon.Get()) image->SetRenderTexture(show->Texture(HeroShowType::Hero));
}

void SoldierUI::OnShow(const wh::Args& /*paras*/) {
    ClearLevelUpEffect();
    BtnStateAD = false;
    if (HeroShowManager* show = HeroShowManager::Instance()) show->Open(HeroShowType::Hero);
    // Builds the rows on the first opening, so it must come before the search for the row to
    // choose.
    UpdateSoldier();
    SoldierItem* choose = nullptr;
    if (needShowSoldierLvID != 0)
        for (const auto& ref : AllSoldier)
            if (SoldierItem* row = ref.Get();
                row && row->SoldierData && row->SoldierData->ID == needShowSoldierLvID / CommonFunction::IdMultiplier) {
                choose = row;
                break;
            }
    // Cleared even when no row matched, so a request affects one opening only. Without a match the
    // first row is chosen.
    needShowSoldierLvID = 0;
    if (!choose && !AllSoldier.empty()) choose = AllSoldier.front().Get();
    if (choose) {
        for (const auto& ref : AllSoldier)
            if (SoldierItem* row = ref.Get(); row && row != choose)
                if (wh::Toggle* t = row->TogSoldier()) t->SetIsOnWithoutNotify(false);
        if (wh::Toggle* t = choose->TogSoldier()) t->SetIsOnWithoutNotify(true);
        // The toggles were set without notifying, so the choice has to be reported by hand.
        choose->TogEvent_Soldier(true);
    }
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_SOLDIER);
    // The flag prevents a second subscription, which would run LevelUp twice for one video.
    if (!AdSubscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &SoldierUI::OnAwardVideo);
        AdSubscribed_ = true;
    }
}

void SoldierUI::OnClose() {
    ClearLevelUpEffect();
    if (HeroShowManager* show = HeroShowManager::Instance()) show->Close(HeroShowType::Hero);
    if (AdSubscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &SoldierUI::OnAwardVideo);
        AdSubscribed_ = false;
    }
    // BtnStateAD tracks whether the ad button is on offer, so closing is reported only for an
    // offer that was up.
    if (BtnStateAD) ReportAd(EADBtnState::Close, AwardAdType::soldierLvUp);
    Scheduler::Instance().AddTimer(RedPointDelay, false, wh::Delegate(this, &SoldierUI::SendRedPoint));
}

void SoldierUI::SendRedPoint() {
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_SOLDIER);
}

// New currency can change both the rows' dots and the price colour of the chosen kind. The amounts
// passed in are not needed, since both updates read the player's data afresh.
void SoldierUI::OnCurrencyChanged(double, bool) {
    UpdateSoldier();
    UpdateBuyType();
}

void SoldierUI::UpdateSoldierUnlock() {
    for (const auto& ref : AllSoldier)
        if (SoldierItem* row = ref.Get()) row->UpdateUnlock();
}

void SoldierUI::UpdateSoldier() {
    // The rows are created once; later calls skip to the refresh at the end.
    if (!ListBuilt_) {
        ListBuilt_ = true;
        const auto& units = wh::ConfigManager::Instance().NPCData;
        wh::SceneObject* tpl = Gobj_SoldierItem.Get();
        wh::SceneObject* parent = Gobj_SoldierParent.Get();
        if (units && tpl && parent)
            for (const wh::NPCData* row : units->GetDataList()) {
                if (!row || row->NPCType > MaxSoldierType) continue;
                wh::SceneObject* object = wh::Instantiate(*tpl, &parent->GetTransform());
                if (!object) continue;
                object->SetName("SoldierItem" + std::to_string(row->ID));
                object->SetActive(true);
                SoldierItem* item = object->GetOrAddComponent<SoldierItem>();
                // The row keeps this callback, which captures the screen, so rows must not report
                // a choice after the screen is gone.
                item->SetValue(*row, [this](const wh::NPCData& d) { OnChooseSoldier(d); });
                AllSoldier.emplace_back(item);
            }
    }
    for (const auto& ref : AllSoldier)
        if (SoldierItem* row = ref.Get()) row->UpdateValue();
}

void SoldierUI::OnChooseSoldier(const wh::NPCData& data) {
    // The rows act as one group: choosing one turns the others off.
    for (const auto& ref : AllSoldier)
        if (SoldierItem* row = ref.Get(); row && row->SoldierData != &data)
            if (wh::Toggle* t = row->TogSoldier()) t->SetIsOnWithoutNotify(false);
    curNpcData = &data;
    curHeroData = Player() ? Player()->GetSoldierData(data.ID) : nullptr;
    SetText(Txt_TextSoldierName, data.Name());
    if (HeroShowManager* show = HeroShowManager::Instance()) {
        const glm::vec4 color = GroupColor::Instance() ? GroupColor::Instance()->GroupColor_Self() : glm::vec4(1.0f);
        ObjCurShow = show->ShowHero(HeroShowType::Hero, data.ID, color, data.ShowActions);
    }
    // False, because a change of kind is not a gain and must not open the attribute popup.
    OnUpdateLevel(false);
}

void SoldierUI::OnUpdateLevel(bool islvup) {
    if (!curNpcData) return;
    // No record for the kind means level 1, the same rule the list rows use.
    const int level = curHeroData ? curHeroData->Level : 1;
    curNpcLevelData = CommonFunction::GetNPCLevelData(curNpcData->ID, level);
    if (!curNpcLevelData) return; // keeps the previous texts
    SetText(Txt_TextSoldierLevel, ConstText(LevelText, level));
    UpdateAttribute(islvup);
    UpdateBuyType();
    UpdateSoldier();
}

// Needs curNpcData and curNpcLevelData set; OnUpdateLevel checks both before calling.
void SoldierUI::UpdateAttribute(bool islvup) {
    const wh::NPCLevelData& row = *curNpcLevelData;
    const int level = curHeroData ? curHeroData->Level : 1;
    const BGroupSkillBonus& bonus = Player()->mGroupSkillBonus;
    // The scales are fractions of the base stat: 0.2 on an attack of 100 adds 20. The same
    // fraction is shown as the row's share.
    const float attackBonus = bonus.mAddAttfScale * float(row.Attack);
    const float defenceBonus = bonus.mAddDefScale * float(row.Defence);
    const float hpBonus = bonus.mAddHPScale * float(row.HP);
    const int baseCombat = CommonFunction::CombatNPC(row.Attack, row.Defence, row.HP, level);
    // CombatNPC also takes the level, so with no bonus at all the result is fixed at 0 instead of
    // being computed.
    const float bonusCombat = attackBonus == 0 && defenceBonus == 0 && hpBonus == 0
                                  ? 0.0f
                                  : CommonFunction::CombatNPC(attackBonus, defenceBonus, hpBonus, float(level));
    // A kind whose level row has no combat at all shows no share instead of dividing by zero.
    const float share = baseCombat != 0 ? bonusCombat / float(baseCombat) : 0.0f;
    if (SoldierAttributeItem* r = Attr_Combat.Get()) r->SetValue(float(baseCombat), bonusCombat, share);
    if (SoldierAttributeItem* r = Attr_Attack.Get()) r->SetValue(float(row.Attack), attackBonus, bonus.mAddAttfScale);
    if (SoldierAttributeItem* r = Attr_Def.Get()) r->SetValue(float(row.Defence), defenceBonus, bonus.mAddDefScale);
    if (SoldierAttributeItem* r = Attr_HP.Get()) r->SetValue(float(row.HP), hpBonus, bonus.mAddHPScale);
    // The old values must be saved before the new ones are written, as the popup shows their
    // difference. After a level-up both belong to the same kind, because choosing it has already
    // run this method once.
    oldCombat = curCombat;
    curCombat = float(baseCombat) + bonusCombat;
    if (hasCurAttr) oldAttr = curAttr;
    curAttr = wh::AttributeData(float(row.Attack) + attackBonus, float(row.Defence) + defenceBonus,
                                float(row.HP) + hpBonus, 0, 0, 0);
    // On the first run there is nothing to compare with, so old equals new and the difference is
    // zero.
    if (!hasCurAttr) oldAttr = curAttr;
    hasCurAttr = true;
    if (islvup)
        UIManager::Instance().ShowGameUI("AttributeUpUI", wh::Args::Of(curCombat - oldCombat, curAttr - oldAttr));

    // Entry 0 of Skills is left out here and in the loop, so a kind with a single skill hides the
    // panel. Later entries share the same two texts, and the last one found stays.
    SetActive(Gobj_AttributeSkill, curNpcData->Skills.size() > 1);
    const auto& skills = wh::ConfigManager::Instance().SkillData;
    for (std::size_t i = 1; i < curNpcData->Skills.size() && skills; ++i) {
        const wh::SkillData* skill = skills->GetData(curNpcData->Skills[i]);
        if (!skill) continue;
        SetText(Txt_TextSkillDes, skill->Info());
        SetText(Txt_TextSkillUnlockLevel, ConstText(SkillUnlockText, skill->UnlockLV));
        SetActive(Txt_TextSkillUnlockLevel, Player()->GradeLevel() >= std::uint32_t(std::max(skill->UnlockLV, 0)));
    }
}

bool SoldierUI::IsUnlocked() const {
    // Raising a negative grade to 0 keeps the unsigned cast from wrapping round.
    return curNpcData && Player() && Player()->GradeLevel() >= std::uint32_t(std::max(curNpcData->GradeLevel, 0));
}

// The level table decides the maximum: a kind is at its last level when the row with the next id
// is absent.
bool SoldierUI::HasNextLevel() const {
    const auto& levels = wh::ConfigManager::Instance().NPCLevelData;
    return curNpcLevelData && levels && levels->GetData(curNpcLevelData->ID + 1);
}

void SoldierUI::UpdateBuyType() {
    if (!curNpcData || !curNpcLevelData) return;
    const bool unlocked = IsUnlocked();
    if (wh::RawImage* image = RImg_SoldierIcon.Get()) {
        if (unlocked) {
            image->Color = glm::vec4(1.0f);
            image->SharedMaterial = nullptr;
        } else {
            image->Color.w = 0.5f;
            image->SharedMaterial = CommonFunction::MAT_GRAY();
        }
    }
    // Kept in a field because the gold and gem handlers compare their own kind with it when
    // clicked.
    SpendType = SpendKindInEffect(curNpcLevelData->SpendType);
    using K = wh::SpendTypeEnum;
    // A locked kind or one at its last level shows none of the three buttons.
    const bool offer = unlocked && HasNextLevel();
    SetActive(Btn_BtnLevelUpAD, offer && SpendType == K::AD);
    SetActive(Btn_BtnLevelUpGem, offer && SpendType == K::Gem);
    SetActive(Btn_BtnLevelUpGold, offer && SpendType == K::Gold);
    const float price = curNpcLevelData->SpendNum;
    if (SpendType == K::Gem || SpendType == K::Gold)
        SetText(SpendType == K::Gem ? Txt_TextPriceGem : Txt_TextPriceGold, Short(price), PriceColor(SpendType, price));
    ReportAdVisibility(BtnStateAD, IsActive(Btn_BtnLevelUpAD), AwardAdType::soldierLvUp);
}

void SoldierUI::BtnEvnt_BtnLevelUpGold() {
    if (!IsUnlocked() || !HasNextLevel()) return;
    PayThen(wh::SpendTypeEnum::Gold, SpendType == wh::SpendTypeEnum::Gold, curNpcLevelData->SpendNum,
            [this] { LevelUp(); });
}

void SoldierUI::BtnEvnt_BtnLevelUpGem() {
    if (!IsUnlocked() || !HasNextLevel()) return;
    PayThen(wh::SpendTypeEnum::Gem, SpendType == wh::SpendTypeEnum::Gem, curNpcLevelData->SpendNum,
            [this] { LevelUp(); });
}

void SoldierUI::BtnEvnt_BtnLevelUpAD() {
    if (!IsUnlocked() || !HasNextLevel()) return;
    // Only the click and the video start here; the level is granted in OnAwardVideo.
    ReportAd(EADBtnState::Click, AwardAdType::soldierLvUp);
    PlayAwardVideo(Placement);
}

void SoldierUI::OnAwardVideo(std::string placement) {
    // The event carries a placement name, so rewards earned elsewhere are ignored.
    if (placement == Placement) LevelUp();
}

void SoldierUI::LevelUp() {
    // Tested again here because the ad callback arrives later and comes without the buttons' own
    // checks.
    if (!IsUnlocked() || !HasNextLevel()) return;
    LevelUpFeedback();
    if (EffLevelUP)
        if (wh::SceneObject* model = ObjCurShow.Get())
            if (GamePools* pools = GamePools::Instance())
                if (wh::SceneObject* fx = pools->Spawn(EffLevelUP, model->GetTransform().Parent())) {
                    if (HeroShowManager* show = HeroShowManager::Instance())
                        show->ShowEffect(HeroShowType::Hero, *fx);
                    curShowingEffLevelUp.emplace_back(fx);
                }
    Player()->LevelUpSoldier(curNpcData->ID);
    Player()->SaveSoldierData();
    // Read again after the level-up, since curHeroData may have been null while the kind stood at
    // level 1. OnUpdateLevel needs the new level to find the next row and the gain.
    curHeroData = Player()->GetSoldierData(curNpcData->ID);
    OnUpdateLevel(true);
    CloseGuide(4);
}

void SoldierUI::ClearLevelUpEffect() {
    GamePools* pools = GamePools::Instance();
    // Effects that are already gone or inactive are skipped; the list is emptied in either case.
    for (const auto& fx : curShowingEffLevelUp)
        if (wh::SceneObject* o = fx.Get(); o && o->ActiveSelf() && pools) pools->Despawn(*o);
    curShowingEffLevelUp.clear();
}

} // namespace game
