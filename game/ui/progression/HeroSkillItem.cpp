/*
 * Fills one skill cell from the config tables and the player's saved skill level, and opens the
 * skill's detail on a tap. SetValue does the main work: it stores the ids, decides whether the
 * skill is unlocked and sets every part of the cell. AttributeValue and OnClicked use what it
 * stored, so they give nothing before the first SetValue.
 */
#include "game/ui/progression/HeroSkillItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

namespace {
// Returns an empty reference when the path or the component is missing, so a prefab may lack a
// part.
template <class T> wh::Ref<T> Child(wh::Transform& root, const char* path) {
    wh::Transform* t = root.Find(path);
    return wh::Ref<T>(t ? t->GetObject().GetComponent<T>() : nullptr);
}
wh::Ref<wh::SceneObject> ChildObject(wh::Transform& root, const char* path) {
    wh::Transform* t = root.Find(path);
    return wh::Ref<wh::SceneObject>(t ? &t->GetObject() : nullptr);
}
} // namespace

void HeroSkillItem::Register() {
    if (!wh::ComponentRegistry::Contains("HeroSkillItem"))
        wh::ComponentRegistry::Register<HeroSkillItem>("HeroSkillItem");
}

// Runs its lookups once. SetValue and SetRedPoint call it too, so a cell can be filled before
// Awake or Start.
void HeroSkillItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    ImgIcon = Child<wh::Image>(root, "Icon");
    BtnSkill = Child<wh::Button>(root, "Icon");
    ObjLevel = ChildObject(root, "Level");
    TextUnlockLevel = Child<wh::Text>(root, "Lock/TextUnlockLevel");
    TextCurLevel = Child<wh::Text>(root, "TextCurLevel");
    ObjLock = ChildObject(root, "Lock");
    ObjUnlock = ChildObject(root, "Unlock");
    RedPoint = ChildObject(root, "RedPoint");
}

void HeroSkillItem::Start() {
    Bind();
    // Without this flag a second Start would subscribe again and one tap would open the detail
    // twice.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnSkill.Get()) b->OnClick += wh::Delegate(this, &HeroSkillItem::OnClicked);
}

void HeroSkillItem::SetRedPoint(bool on) {
    Bind();
    progression::SetActive(RedPoint, on);
}

bool HeroSkillItem::RedPointShown() const {
    return progression::IsActive(RedPoint);
}

float HeroSkillItem::SetValue(std::uint32_t skillId, int heroLv, std::uint32_t heroUid) {
    Bind();
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    SkillID = skillId;
    HeroLv = heroLv;
    HeroUID = heroUid;
    mSkillData = tables.SkillData ? tables.SkillData->GetData(skillId) : nullptr;
    // Level 0 stands for a hero not owned and keeps the skill locked even if UnlockLV is 0.
    isUnlock = mSkillData && heroLv != 0 && heroLv >= mSkillData->UnlockLV;
    if (mSkillData) {
        if (wh::Image* icon = ImgIcon.Get()) {
            if (ResourceManager* r = ResourceManager::Instance()) r->LoadSprite(mSkillData->Icon);
            icon->SetSprite(std::string(ResourceManager::ImagePrefix) + mSkillData->Icon);
            icon->SharedMaterial = isUnlock ? nullptr : CommonFunction::MAT_GRAY();
        }
        progression::SetText(TextUnlockLevel, progression::ConstText(UnlockText, mSkillData->UnlockLV));
    }
    PlayerData* player = PlayerData::Existing();
    curSkillLevel = heroUid != 0 && player ? player->GetHeroSkillLevel(heroUid, skillId) : 0;
    progression::SetText(TextCurLevel, progression::ConstText(LevelText, curSkillLevel));
    // The row after the current level decides the mark: at level 2 the row of level 3 is read, and
    // its HeroLv must not exceed the hero's level. At the last level there is no such row and the
    // mark stays off.
    const wh::SkillLevel* next =
        tables.SkillLevelData ? tables.SkillLevelData->GetData(CommonFunction::GetSkillLevelID(skillId, std::uint32_t(curSkillLevel + 1)))
                              : nullptr;
    progression::SetActive(ObjLevel, next && isUnlock && heroLv >= next->HeroLv);
    progression::SetActive(ObjLock, !isUnlock);
    progression::SetActive(ObjUnlock, isUnlock);
    const wh::SkillLevel* cur =
        tables.SkillLevelData && curSkillLevel > 0
            ? tables.SkillLevelData->GetData(CommonFunction::GetSkillLevelID(skillId, std::uint32_t(curSkillLevel)))
            : nullptr;
    // An unlocked skill still at level 0 has no current row and adds 0 as well.
    return cur && isUnlock ? cur->Combat : 0.0f;
}

wh::AttributeData HeroSkillItem::AttributeValue(std::uint32_t skillLv) const {
    if (!isUnlock || !mSkillData) return {};
    return CommonFunction::SkillAttributeValue(skillLv, *mSkillData);
}

void HeroSkillItem::OnClicked() {
    if (!mSkillData) return;
    UIManager::Instance().ShowGameUI("SkillTipsUI", wh::Args::Of(mSkillData, HeroUID, HeroLv));
}

} // namespace game
