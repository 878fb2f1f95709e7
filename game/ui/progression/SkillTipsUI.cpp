/*
 * Runs the skill detail pop-up. OnShow takes the skill and hero from its arguments, and
 * UpdateDetails reads the saved skill level and its config row and fills texts, price and buttons
 * from them. A gold or gem tap pays and levels up at once, while a video tap only starts the video
 * and the level follows in OnAwardVideo. All three routes end in LevelUp, which saves and redraws.
 * The gold and gem listeners last until the destructor, the video listener from OnShow to OnClose.
 */
#include "game/ui/progression/SkillTipsUI.h"

#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

namespace {
// May be null, so callers test the result unless CanLevel has already done so for them.
PlayerData* Player() {
    return PlayerData::Existing();
}
// Takes over the tint as well as the sprite; if either image is missing, the target keeps its
// look.
void CopySprite(const wh::Ref<wh::Image>& to, const wh::Ref<wh::Image>& from) {
    if (wh::Image* t = to.Get())
        if (wh::Image* f = from.Get()) {
            t->SetSprite(f->Sprite());
            t->Color = f->Color;
        }
}
} // namespace

// The delegates carry this object's pointer, so each one still registered is taken off before the
// object goes. Lifetime_ is false when there was no player at OnInitialize, and then there is no
// gold or gem listener to remove.
SkillTipsUI::~SkillTipsUI() {
    if (Subscribed_) GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &SkillTipsUI::OnAwardVideo);
    if (PlayerData* player = Player(); player && Lifetime_) {
        player->eventUpdateGold -= wh::Delegate(this, &SkillTipsUI::UpdateShowDataPrice);
        player->eventUpdateGem -= wh::Delegate(this, &SkillTipsUI::UpdateShowDataPrice);
    }
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(wh::Delegate(this, &SkillTipsUI::HideBanner));
}

void SkillTipsUI::OnInitialize(wh::Transform& uiRoot) {
    SkillTipsUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnLevelUpAD, wh::Delegate(this, &SkillTipsUI::BtnEvnt_BtnLevelUpAD));
    BindingBtnEvent(Btn_BtnLevelUpGold, wh::Delegate(this, &SkillTipsUI::BtnEvnt_BtnLevelUpGold));
    BindingBtnEvent(Btn_BtnLevelUpGem, wh::Delegate(this, &SkillTipsUI::BtnEvnt_BtnLevelUpGem));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &SkillTipsUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &SkillTipsUI::BtnEvnt_BtnClose));
    if (PlayerData* player = Player()) {
        player->eventUpdateGold += wh::Delegate(this, &SkillTipsUI::UpdateShowDataPrice);
        player->eventUpdateGem += wh::Delegate(this, &SkillTipsUI::UpdateShowDataPrice);
        Lifetime_ = true;
    }
}

void SkillTipsUI::OnShow(const wh::Args& paras) {
    // Starts each opening as "not yet reported", so that UpdateDetails reports Show again if the
    // video button is visible; OnClose reports Close but leaves the flag set.
    BtnStateAD = false;
    if (paras.Size() >= 3) {
        const auto skill = paras.TryGet<const wh::SkillData*>(0);
        const auto uid = paras.TryGet<std::uint32_t>(1);
        const auto lv = paras.TryGet<int>(2);
        // The three arguments are taken over together or not at all: one of the wrong type, or a
        // null skill, leaves the previous skill in place.
        if (skill && *skill && uid && lv) {
            mSkillData = *skill;
            HeroUID = *uid;
            HeroLv = *lv;
            // A level-up shortly before may have left its timer pending and its banner on; both
            // are cleared so that the new skill does not open under the old banner.
            Scheduler::Instance().RemoveTimer(wh::Delegate(this, &SkillTipsUI::HideBanner));
            HideBanner();
            UpdateDetails();
        }
    }
    // Guards against a second OnShow without an OnClose between them: a handler added twice would
    // raise two levels for one video.
    if (!Subscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &SkillTipsUI::OnAwardVideo);
        Subscribed_ = true;
    }
}

void SkillTipsUI::OnClose() {
    if (Subscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &SkillTipsUI::OnAwardVideo);
        Subscribed_ = false;
    }
    if (BtnStateAD) ReportAd(EADBtnState::Close, AwardAdType::heroSkillLvUp);
}

void SkillTipsUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

void SkillTipsUI::UpdateDetails() {
    if (!mSkillData) return;
    const auto& levels = wh::ConfigManager::Instance().SkillLevelData;
    CurSkillLevel_ = Player() ? Player()->GetHeroSkillLevel(HeroUID, mSkillData->ID) : 1;
    CurSkillLevelID = CommonFunction::GetSkillLevelID(mSkillData->ID, std::uint32_t(CurSkillLevel_));
    mSkillLevelData = levels ? levels->GetData(CurSkillLevelID) : nullptr;
    MaxLevel_ = levels ? levels->GetAllSkillLevelCount(mSkillData->ID) : 0;
    SetText(Txt_TextSkillName, mSkillData->SkillName());
    SetText(Txt_TextSkillLevel, ConstText(LevelText, CurSkillLevel_, MaxLevel_));
    SetText(Txt_TextDesValue, mSkillData->Info());
    SetText(Txt_TextTypeValue, mSkillData->DesSkillType());
    SetText(Txt_TextUseTypeValue, mSkillData->DesSkillUseType());
    if (wh::Image* icon = Img_Icon.Get()) {
        if (ResourceManager* r = ResourceManager::Instance()) r->LoadSprite(mSkillData->Icon);
        icon->SetSprite(std::string(ResourceManager::ImagePrefix) + mSkillData->Icon);
    }
    // Without a level row there is no price or hero requirement to read, so the buttons are hidden
    // and the method stops before touching the row.
    if (!mSkillLevelData) {
        UpdateLevelUpType(false, SpendType);
        return;
    }
    // Can differ from the row's own kind, a video row becoming gold; buttons and price therefore
    // go by SpendType from here on.
    SpendType = SpendKindInEffect(mSkillLevelData->SpendType);
    SetText(Txt_TextCoolingTimeValue, ConstText(CoolDownText, mSkillLevelData->CDTime));
    SetText(Txt_TextCurLevel, wh::Format(mSkillData->DesLevel(), mSkillLevelData->DesLevel));
    UpdateLevelUpType(CurSkillLevel_ < MaxLevel_, SpendType);
    UpdateLevelUpPrice(mSkillLevelData->SpendNum, SpendType);
    // The row IDs of one skill are taken to run on by level, so ID + 1 is the next level. levels
    // cannot be null here, since mSkillLevelData came out of it.
    const wh::SkillLevel* next = levels->GetData(CurSkillLevelID + 1);
    // At level 3 of 5 this shows the text of level 4; at 5 of 5, or when the next row is missing,
    // the maximum text and ObjFull appear instead.
    if (CurSkillLevel_ < MaxLevel_ && next) {
        SetText(Txt_TextNextLevel, wh::Format(mSkillData->DesLevel(), next->DesLevel));
        SetActive(Gobj_ObjFull, false);
    } else {
        SetText(Txt_TextNextLevel, ConstText(MaxLevelText));
        SetActive(Gobj_ObjFull, true);
    }
}

// At most one of the three buttons ends up visible, because kind holds a single value; any other
// kind, or canLevel false, hides them all.
void SkillTipsUI::UpdateLevelUpType(bool canLevel, wh::SpendTypeEnum kind) {
    using K = wh::SpendTypeEnum;
    SetActive(Gobj_BtnLevelUpAD, canLevel && kind == K::AD);
    SetActive(Gobj_BtnLevelUpGem, canLevel && kind == K::Gem);
    SetActive(Gobj_BtnLevelUpGold, canLevel && kind == K::Gold);
    ReportAdVisibility(BtnStateAD, IsActive(Gobj_BtnLevelUpAD), AwardAdType::heroSkillLvUp);
}

// Reaching the requirement is enough: with a required level of 10, a hero at 9 is too low and one
// at 10 is not. False without a row.
bool SkillTipsUI::TooLow() const {
    return mSkillLevelData && HeroLv < mSkillLevelData->HeroLv;
}

// The price colour depends on the balance alone, the button's sprite on balance and hero level
// together. With enough gold but hero level 9 of 10, the text gets ColorEnough, the button the
// look of Img_Spr_false, the price layout is hidden and the hint appears.
void SkillTipsUI::UpdateLevelUpPrice(float price, wh::SpendTypeEnum kind) {
    using K = wh::SpendTypeEnum;
    const bool tooLow = TooLow();
    const bool enough = CommonFunction::CanBuy(kind, price, 0);
    if (kind == K::Gem || kind == K::Gold) {
        const bool gem = kind == K::Gem;
        SetText(gem ? Txt_TextLevelUpPriceGem : Txt_TextLevelUpPriceGold, Short(price),
                enough ? wh::GlobalConst::ColorEnough : wh::GlobalConst::ColorNoEnough);
        CopySprite(gem ? Img_BtnLevelUpGem : Img_BtnLevelUpGold, enough && !tooLow ? Img_Spr_true : Img_Spr_false);
        SetActive(gem ? Gobj_BtnLevelUpGem_Layout_Gem : Gobj_BtnLevelUpGold_Layout_Gold, !tooLow);
    } else if (kind == K::AD) {
        // Only the video button is locked for a low hero level. Gold and gem buttons stay
        // tappable, so that the tap can explain itself with a hint or the refill screen.
        if (wh::Button* b = Btn_BtnLevelUpAD.Get()) b->SetInteractable(!tooLow);
        CopySprite(Img_BtnLevelUpAD, tooLow ? Img_Spr_false : Img_Spr_true);
        SetActive(Gobj_BtnLevelUpAD_Layout_Ad, !tooLow);
    }
    SetText(Txt_Text_TipHeroLevel, ConstText(HeroLevelHintText, mSkillLevelData ? mSkillLevelData->HeroLv : 0));
    SetActive(Txt_Text_TipHeroLevel, tooLow);
}

// The new balance is not taken from the arguments; CanBuy is asked again. Before the first skill
// is shown there is no row and nothing happens.
void SkillTipsUI::UpdateShowDataPrice(double, bool) {
    if (mSkillLevelData) UpdateLevelUpPrice(mSkillLevelData->SpendNum, SpendType);
}

// Unlike TooLow, this counts a missing row as a failure and tells the player the level needed, so
// it belongs in tap handlers.
bool SkillTipsUI::CheckHeroLv() {
    if (!mSkillLevelData) return false;
    if (HeroLv >= mSkillLevelData->HeroLv) return true;
    CommonFunction::ShowHint(ConstText(HeroLevelGateText, mSkillLevelData->HeroLv));
    return false;
}

// Stands at the front of each level-up route, which is why the code behind it uses Player(),
// mSkillData and mSkillLevelData without null tests.
bool SkillTipsUI::CanLevel() const {
    // Only an owned hero's skill below its last level; a hero not owned is never charged.
    return mSkillData && mSkillLevelData && HeroUID != 0 && Player() && Player()->GetHero(HeroUID) &&
           CurSkillLevel_ < MaxLevel_;
}

void SkillTipsUI::BtnEvnt_BtnLevelUpGold() {
    if (!CanLevel() || !CheckHeroLv()) return;
    if (!CommonFunction::CanBuy(wh::SpendTypeEnum::Gold, mSkillLevelData->SpendNum, 0)) {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Gold);
        CommonFunction::ShowReplenishUI(wh::PropType::Gold);
        return;
    }
    SaveStep step; // the price and the new level reach the disk together
    // The cast drops the fraction of the float price: 150.9 takes 150.
    Player()->UpdateGold(-std::int64_t(int(mSkillLevelData->SpendNum)), false);
    LevelUp();
}

void SkillTipsUI::BtnEvnt_BtnLevelUpGem() {
    if (!CanLevel() || !CheckHeroLv()) return;
    if (!CommonFunction::CanBuy(wh::SpendTypeEnum::Gem, mSkillLevelData->SpendNum, 0)) {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Gem);
        CommonFunction::ShowReplenishUI(wh::PropType::Gem);
        return;
    }
    // Has to stand before the payment; it lives to the end of the method, so the hero save inside
    // LevelUp falls within the same step.
    SaveStep step;
    Player()->UpdateGemNum(-std::int64_t(int(mSkillLevelData->SpendNum)), false);
    LevelUp();
}

void SkillTipsUI::BtnEvnt_BtnLevelUpAD() {
    if (!CanLevel() || !CheckHeroLv()) return;
    ReportAd(EADBtnState::Click, AwardAdType::heroSkillLvUp);
    PlayAwardVideo(Placement);
}

// The event names the placement it is for, so other placements are filtered out. The conditions
// are tested again because the state can change while the video plays, and TooLow is used since it
// shows no hint.
void SkillTipsUI::OnAwardVideo(std::string placement) {
    if (placement == Placement && CanLevel() && !TooLow()) LevelUp();
}

void SkillTipsUI::LevelUp() {
    LevelUpFeedback();
    // The level is raised and saved before UpdateDetails, which reads it back from the player
    // data.
    Player()->HeroSkillLevelUp(HeroUID, mSkillData->ID);
    Player()->SaveHeroData();
    UpdateDetails();
    Scheduler& s = Scheduler::Instance();
    // Dropping the earlier timer restarts the full time: a second level-up 1.5 s after the first
    // keeps the banner until 3.5 s instead of 2 s.
    s.RemoveTimer(wh::Delegate(this, &SkillTipsUI::HideBanner));
    SetActive(Gobj_LevelUpAnim, true);
    s.AddTimer(timeLevelUp, false, wh::Delegate(this, &SkillTipsUI::HideBanner));
}

void SkillTipsUI::HideBanner() {
    SetActive(Gobj_LevelUpAnim, false);
}

} // namespace game
