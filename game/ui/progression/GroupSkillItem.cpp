/*
 * Fills one row of the group-skill list from its config row and the player's level, and runs its
 * buttons. SetValue ties the row to a skill, UpdateValue reads the level and picks the current
 * upgrade row, and SetSpend and UpdatePrice turn that into a price, a gate and a button look.
 * These steps share groupSkillData, curlevel, unlock, curdata and spendtype, so SetValue has to
 * come first, and UpdateValue before a level-up click can do anything. A paid or video level-up
 * ends in SkillLevelUp, which raises the level and runs UpdateValue again.
 */
#include "game/ui/progression/GroupSkillItem.h"

#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/GamePools.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"
#include "game/ui/progression/GroupSkillUI.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

namespace {

constexpr std::uint32_t LevelText = 61, CoolDownText = 62, CdLineText = 63, LifeLineText = 64, PairText = 74,
                        RankGateText = 75, LockedText = 98, UnlockGradeText = 99, UseRefusedText = 36;

// Depth-first search that tests a child before its descendants and finishes one branch before the
// next. With children A (holding X) and X, the X inside A is returned, so a widget name should
// occur once per row. The root itself is not tested.
wh::Transform* FindDeep(wh::Transform& root, std::string_view name) {
    for (wh::Transform* child : root.Children()) {
        if (!child) continue;
        if (child->GetObject().Name() == name) return child;
        if (wh::Transform* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

// A "0" counts as no text, so a description of "0" hides its line just as a blank one does.
bool EmptyText(const std::string& s) {
    return s.empty() || s == "0";
}

PlayerData* Player() {
    return PlayerData::Existing();
}

} // namespace

void GroupSkillItem::Register() {
    if (!wh::ComponentRegistry::Contains("GroupSkillItem"))
        wh::ComponentRegistry::Register<GroupSkillItem>("GroupSkillItem");
}

wh::SceneObject* GroupSkillItem::Obj(const char* name) const {
    wh::Transform* t = FindDeep(const_cast<GroupSkillItem*>(this)->GetTransform(), name);
    return t ? &t->GetObject() : nullptr;
}

wh::Text* GroupSkillItem::Txt(const char* name) const {
    wh::SceneObject* o = Obj(name);
    return o ? o->GetComponent<wh::Text>() : nullptr;
}

bool GroupSkillItem::Shown(const char* child) const {
    wh::SceneObject* o = Obj(child);
    return o && o->ActiveSelf();
}

std::string GroupSkillItem::TextOf(const char* child) const {
    wh::Text* t = Txt(child);
    return t ? t->GetText() : std::string();
}

// Awake, Start, SetValue and NameForGuide all call this, and whichever comes first does the
// lookup. A widget that is absent leaves an empty reference, which is why users test Get() first.
void GroupSkillItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    const auto image = [this](const char* n) {
        wh::SceneObject* o = Obj(n);
        return wh::Ref<wh::Image>(o ? o->GetComponent<wh::Image>() : nullptr);
    };
    const auto button = [this](const char* n) {
        wh::SceneObject* o = Obj(n);
        return wh::Ref<wh::Button>(o ? o->GetComponent<wh::Button>() : nullptr);
    };
    Icon = image("Icon");
    ImgLevelUp = image("BtnLevelUp");
    Spr_true = image("Spr_true");
    Spr_false = image("Spr_false");
    BtnLevelUp = button("BtnLevelUp");
    BtnUse = button("BtnUse");
    BtnUnload = button("BtnUnload");
    GuidePos = Obj("GuidePos");
}

void GroupSkillItem::Start() {
    Bind();
    // Without this guard a second Start would subscribe the handlers again, and one tap would pay
    // for two levels.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnLevelUp.Get()) b->OnClick += wh::Delegate(this, &GroupSkillItem::OnClickeLevelUp);
    if (wh::Button* b = BtnUse.Get()) b->OnClick += wh::Delegate(this, &GroupSkillItem::OnClickeUse);
    if (wh::Button* b = BtnUnload.Get()) b->OnClick += wh::Delegate(this, &GroupSkillItem::OnClickeUnload);
}

// Hands level-up effects still active from earlier back to the pool when the row is enabled again.
// The list is emptied in any case, so effects that are already inactive are simply forgotten.
void GroupSkillItem::OnEnable() {
    GamePools* pools = GamePools::Instance();
    for (const auto& fx : curShowingEffLevelUp)
        if (wh::SceneObject* o = fx.Get(); o && o->ActiveSelf() && pools) pools->Despawn(*o);
    curShowingEffLevelUp.clear();
}

// For ID 7 and Type 0 the names become "GroupSkillActive7" and "GroupSkillActiveLevelUp7". The
// button loses the name "BtnLevelUp" here, so Bind must have cached it before; a later search by
// that name would not find it.
void GroupSkillItem::NameForGuide() {
    Bind();
    if (!groupSkillData) return;
    const std::string kind = groupSkillData->Type != 0 ? "Buff" : "Active";
    const std::string id = std::to_string(groupSkillData->ID);
    if (wh::SceneObject* g = GuidePos.Get()) g->SetName("GroupSkill" + kind + id);
    if (wh::Button* b = BtnLevelUp.Get()) b->GetObject().SetName("GroupSkill" + kind + "LevelUp" + id);
}

void GroupSkillItem::SetValue(const wh::GroupSkillData& row) {
    Bind();
    // Only the address is kept, so the config row has to outlive this item.
    groupSkillData = &row;
    if (wh::Image* icon = Icon.Get()) {
        if (ResourceManager* r = ResourceManager::Instance()) r->LoadSprite(row.Icon());
        icon->SetSprite(std::string(ResourceManager::ImagePrefix) + row.Icon());
    }
    if (wh::Text* t = Txt("TextSkillName")) t->SetText(row.Name());
    // A passive skill cannot be equipped. Both buttons are hidden once here, and UpdateUsingState
    // leaves such rows alone.
    if (row.Type != 0) {
        SetActive(BtnUse, false);
        SetActive(BtnUnload, false);
    }
    UpdateUsingState();
}

// Reads the state that the last UpdateValue left on the button instead of working out the gate
// again.
bool GroupSkillItem::LevelUpOffered() const {
    return IsActive(BtnLevelUp);
}

void GroupSkillItem::UpdateValue() {
    if (!groupSkillData) return;
    PlayerData& player = *Player();
    curlevel = player.GetGroupSkillByID(groupSkillData->ID);
    // The clamp comes before the cast because a negative grade would turn into a huge unsigned
    // number: -1 would become 4294967295 and the skill would never unlock.
    unlock = player.GradeLevel() >= std::uint32_t(std::max(groupSkillData->UnlockGrade, 0));
    if (wh::SceneObject* o = Obj("ObjUnlock")) o->SetActive(unlock);
    if (wh::Text* t = Txt("TextSkillLevel")) t->SetText(ConstText(LevelText, curlevel));
    curdata = wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(groupSkillData->ID, curlevel);
    // With no upgrade row for this level, the texts and buttons below keep what they showed
    // before.
    if (!curdata) return;
    if (wh::Text* t = Txt("TextDes")) t->SetText(wh::Format(groupSkillData->Des(), curdata->DesValue, curdata->DesValue2));
    if (wh::Text* t = Txt("TextCountDown")) t->SetText(curdata->CD > 0 ? ConstText(CoolDownText, curdata->CD) : "");
    const wh::GroupSkillUpgradeData* next =
        wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(groupSkillData->ID, curlevel + 1);
    const auto show = [this](const char* n, bool on) {
        if (wh::SceneObject* o = Obj(n)) o->SetActive(on);
    };
    // No row for level + 1 means the skill is at its top level: the next values, the price and the
    // level-up button go away, and the full mark shows if the skill is unlocked.
    if (!next) {
        AttributeLine1(curdata->DesValue, 0, false);
        show("ObjAttribute1_Next", false);
        show("ObjAttribute2_Next", false);
        show("ObjAttribute2", false);
        show("ObjUnlockGroupLevel", false);
        show("ObjFull", unlock);
        SetActive(BtnLevelUp, false);
        show("ObjUnlock_AD", false);
        show("ObjUnlock_Gem", false);
        show("ObjUnlock_Gold", false);
        return;
    }
    // Rows are refreshed in place, so whatever the top-level branch may have hidden is switched on
    // again.
    show("ObjAttribute1_Next", true);
    show("ObjAttribute2_Next", true);
    SetSpend(*next);
    AttributeLine1(curdata->DesValue, next->DesValue, true);
    // The second line has room for one change, and the cooldown goes first. If CD drops from 10 to
    // 9 while LifeTime also grows, only the cooldown is shown; the lifetime gets the line when CD
    // stays equal, except for Invincible skills.
    if (curdata->CD != next->CD) AttributeLine2(ConstText(CdLineText, curdata->CD, next->CD), curdata->CD, next->CD);
    else if (curdata->SkillType == wh::GroupSkillType::Invincible || curdata->LifeTime == next->LifeTime)
        show("ObjAttribute2", false);
    else
        AttributeLine2(ConstText(LifeLineText, curdata->LifeTime, next->LifeTime), curdata->LifeTime, next->LifeTime);
    show("ObjFull", false);
}

// Des2 is the label and Des3Text the format that both numbers are put into. An empty label hides
// the whole line, and the numbers are then left untouched.
void GroupSkillItem::AttributeLine1(float cur, float next, bool /*showNext*/) {
    wh::SceneObject* line = Obj("ObjAttribute1");
    const std::string des2 = groupSkillData->Des2();
    if (!line) return;
    if (EmptyText(des2)) {
        line->SetActive(false);
        return;
    }
    line->SetActive(true);
    if (wh::Text* t = Txt("TextDes2")) t->SetText(des2);
    const std::string format = groupSkillData->Des3Text();
    if (wh::Text* t = Txt("TextCurValue")) t->SetText(wh::Format(format, cur));
    if (wh::Text* t = Txt("TextNextValue")) t->SetText(wh::Format(format, next));
}

void GroupSkillItem::AttributeLine2(const std::string& label, float cur, float next) {
    if (wh::SceneObject* o = Obj("ObjAttribute2")) o->SetActive(true);
    if (wh::Text* t = Txt("TextTimeDes")) t->SetText(label);
    if (wh::Text* t = Txt("TextTimeCurValue")) t->SetText(ConstText(PairText, cur, next));
    if (wh::Text* t = Txt("TextTimeNextValue")) t->SetText(ConstText(PairText, cur, next));
}

void GroupSkillItem::SetSpend(const wh::GroupSkillUpgradeData& next) {
    (void)next;
    // The price of the next level is the current level row's.
    spendtype = SpendKindInEffect(curdata->SpendType);
    using K = wh::SpendTypeEnum;
    if (wh::SceneObject* o = Obj("ObjUnlock_AD")) o->SetActive(spendtype == K::AD);
    if (wh::SceneObject* o = Obj("ObjUnlock_Gem")) o->SetActive(spendtype == K::Gem);
    if (wh::SceneObject* o = Obj("ObjUnlock_Gold")) o->SetActive(spendtype == K::Gold);
    // Rank 4 against a GroupLevel of 5 closes the gate and hides the button; rank 5 opens it. A
    // skill that is still locked does not hide the button here, but OnClickeLevelUp ignores the
    // tap.
    const bool rankGate = Player()->GradeLevel() < std::uint32_t(std::max(curdata->GroupLevel, 0));
    if (wh::SceneObject* o = Obj("ObjUnlockGroupLevel")) o->SetActive(rankGate || !unlock);
    SetActive(BtnLevelUp, !rankGate);
    if (wh::Text* t = Txt("TextUnlockGroupLevel")) {
        // The unlock grade takes precedence: when both conditions fail, the player reads about
        // unlocking first.
        if (!unlock) t->SetText(ConstText(UnlockGradeText, groupSkillData->UnlockGrade));
        else if (rankGate) t->SetText(ConstText(RankGateText, curdata->GroupLevel));
    }
    UpdatePrice();
}

// Runs apart from UpdateValue so that a change of gold or gems can recolour the price without
// reading levels again. It relies on the spendtype and curdata set there.
void GroupSkillItem::UpdatePrice() {
    if (!curdata) return;
    using K = wh::SpendTypeEnum;
    const float price = curdata->SpendNum;
    const auto look = [this](bool usable) {
        // Spr_true and Spr_false serve as samples: the button copies the sprite and colour of one
        // of them. The red dot follows the same flag.
        if (wh::Image* img = ImgLevelUp.Get())
            if (wh::Image* from = (usable ? Spr_true : Spr_false).Get()) {
                img->SetSprite(from->Sprite());
                img->Color = from->Color;
            }
        if (wh::SceneObject* dot = Obj("RedPointLevelUp")) dot->SetActive(usable);
    };
    if (spendtype == K::Gem || spendtype == K::Gold) {
        const bool enough = HasEnough(spendtype, price);
        if (wh::Text* t = Txt(spendtype == K::Gem ? "TextLevelUpPrice_Gem" : "TextLevelUpPrice_Gold")) {
            t->SetText(Short(price));
            t->Color = enough ? wh::GlobalConst::ColorEnough : wh::GlobalConst::ColorNoEnough;
        }
        look(enough);
    } else {
        // Any other spend kind, a video included, gets the Spr_false look and no red dot.
        look(false);
    }
}

// Returns false for a passive row as well, so the screen's slot list collects active skills only.
bool GroupSkillItem::UpdateUsingState() {
    if (!groupSkillData || groupSkillData->Type != 0) return false;
    const bool equipped = Player() && Player()->GroupSkillIsUsing(groupSkillData->ID);
    SetActive(BtnUse, !equipped);
    SetActive(BtnUnload, equipped);
    return equipped;
}

void GroupSkillItem::OnClickeLevelUp() {
    if (!unlock || !curdata) return;
    using K = wh::SpendTypeEnum;
    PlayerData& player = *Player();
    const float price = curdata->SpendNum;
    switch (spendtype) {
    case K::Gem:
        // The balance is tested before anything is taken. A shortfall shows the hint and the
        // replenish screen and leaves both balance and level as they are.
        if (player.GemNum() < price) {
            CommonFunction::TipNoEnough(K::Gem);
            CommonFunction::ShowReplenishUI(wh::PropType::Gem);
            return;
        }
        player.UpdateGemNum(-std::int64_t(price), false);
        SkillLevelUp();
        return;
    case K::Gold:
        if (player.GoldNum() < price) {
            CommonFunction::TipNoEnough(K::Gold);
            CommonFunction::ShowReplenishUI(wh::PropType::Gold);
            return;
        }
        player.UpdateGold(-std::int64_t(price), false);
        SkillLevelUp();
        return;
    case K::AD:
        // Nothing is raised yet: the level-up waits in the callback until the screen hears that
        // the video has rewarded.
        GroupSkillUI::GroupSkillLevelUpAD(this, [this] { SkillLevelUp(); });
        return;
    default:
        return;
    }
}

void GroupSkillItem::SkillLevelUp() {
    if (!groupSkillData) return;
    LevelUpFeedback();
    // The level must be raised before UpdateValue, which reads it back from the player to choose
    // the new row and the next price.
    Player()->GroupSkillLevelUp(groupSkillData->ID);
    UpdateValue();
    if (GamePools* pools = GamePools::Instance())
        if (const auto& fx = GroupSkillUI::EffLevelUP)
            if (wh::SceneObject* e = pools->Spawn(fx, &GetTransform())) {
                e->GetTransform().SetLocalPosition({0, 0, 0});
                e->GetTransform().SetLocalScale({1, 1, 1});
                e->SetActive(true);
                // Remembered so that OnEnable can return the effect to the pool.
                curShowingEffLevelUp.emplace_back(e);
            }
    CloseGuide(1);
}

void GroupSkillItem::RewardAdCallBack(const std::string& /*placement*/) {
    SkillLevelUp();
}

void GroupSkillItem::OnClickeUse() {
    if (!groupSkillData) return;
    if (!unlock) {
        CommonFunction::ShowHint(ConstText(LockedText));
        return;
    }
    // The buttons are not switched here; the screen does that through UpdateUsingState when it
    // handles eventUpdateGroupSkillUsing.
    if (Player()->GroupSkillUse(groupSkillData->ID)) NextGuideIdx(1);
    else CommonFunction::ShowHint(ConstText(UseRefusedText));
}

void GroupSkillItem::OnClickeUnload() {
    if (groupSkillData) Player()->GroupSkillUnload(groupSkillData->ID);
}

} // namespace game
