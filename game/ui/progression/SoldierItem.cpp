/*
 * Shows one soldier kind as a list row and reports when the player picks it. SetValue comes first:
 * it stores the kind and the callback and writes what does not change, while UpdateValue refreshes
 * the level, lock and dot from the player's data and does nothing until a kind is set.
 * UpdateUnlock is the part of that refresh that can run alone after a rank change. A toggle turned
 * on ends in TogEvent_Soldier, which hands the kind to the callback.
 */
#include "game/ui/progression/SoldierItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/ResourceManager.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

namespace {
// A missing child or component gives a null ref rather than an error.
template <class T> wh::Ref<T> Child(wh::Transform& root, const char* path) {
    wh::Transform* t = root.Find(path);
    return wh::Ref<T>(t ? t->GetObject().GetComponent<T>() : nullptr);
}
wh::Ref<wh::SceneObject> ChildObject(wh::Transform& root, const char* path) {
    wh::Transform* t = root.Find(path);
    return wh::Ref<wh::SceneObject>(t ? &t->GetObject() : nullptr);
}
// The sprite is requested from ResourceManager before the image is given its prefixed name. With
// native set, the image also takes the sprite's own size.
void SetSprite(wh::Image* image, const std::string& name, bool native) {
    if (!image) return;
    if (ResourceManager* r = ResourceManager::Instance()) r->LoadSprite(name);
    image->SetSprite(std::string(ResourceManager::ImagePrefix) + name);
    if (native) image->SetNativeSize();
}
} // namespace

void SoldierItem::Register() {
    if (!wh::ComponentRegistry::Contains("SoldierItem")) wh::ComponentRegistry::Register<SoldierItem>("SoldierItem");
}

void SoldierItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    TogSoldier_ = GetObject().GetComponent<wh::Toggle>();
    TextSoldierName = Child<wh::Text>(root, "TextSoldierName");
    TextUnlockCondition = Child<wh::Text>(root, "Lock/TextUnlockCondition");
    TextUnlockGroupLevel = Child<wh::Text>(root, "Lock/TextUnlockGroupLevel");
    TextCurLevel = Child<wh::Text>(root, "TextCurLevel");
    ImgIcon = Child<wh::Image>(root, "ImgIcon");
    ImgRankIcon = Child<wh::Image>(root, "Lock/ImgRankIcon");
    ObjLock = ChildObject(root, "Lock");
    ObjUnlock = ChildObject(root, "Unlock");
    ObjTip = ChildObject(root, "Tip");
}

void SoldierItem::Start() {
    Bind();
    if (Started_) return;
    Started_ = true;
    // Started_ keeps this to one subscription, so one toggle change calls the callback once.
    if (wh::Toggle* t = TogSoldier_.Get()) t->OnValueChanged += wh::Delegate(this, &SoldierItem::TogEvent_Soldier);
}

bool SoldierItem::TipShown() const {
    return IsActive(ObjTip);
}

bool SoldierItem::LockShown() const {
    return IsActive(ObjLock);
}

void SoldierItem::SetValue(const wh::NPCData& data, std::function<void(const wh::NPCData&)> choose) {
    Bind();
    // Only the address is kept, so the config row must outlive this item.
    SoldierData = &data;
    ChooseFunc = std::move(choose);
    SetText(TextSoldierName, data.Name());
    const auto& ranks = wh::ConfigManager::Instance().RankData;
    // With no rank row for this grade, the unlock texts and rank icon stay as they were.
    if (const wh::RankData* r = ranks ? ranks->GetData(std::uint32_t(data.GradeLevel)) : nullptr) {
        SetText(TextUnlockCondition, ConstText(UnlockText, wh::Format("{0}{1}", r->Name(), r->Level)));
        SetText(TextUnlockGroupLevel, std::to_string(r->Level));
        SetSprite(ImgRankIcon.Get(), r->Icon, true);
    }
    SetSprite(ImgIcon.Get(), data.Icon, false);
}

void SoldierItem::UpdateUnlock() {
    if (!SoldierData) return;
    PlayerData* player = PlayerData::Existing();
    FHeroData* state = player ? player->GetSoldierData(SoldierData->ID) : nullptr;
    // A kind without a saved record counts as level 1.
    curlevel = state ? state->Level : 1;
    // A negative grade is raised to 0 before the unsigned cast; otherwise -1 would become a huge
    // rank that nobody reaches. Without player data the kind is locked.
    unlock = player && player->GradeLevel() >= std::uint32_t(std::max(SoldierData->GradeLevel, 0));
    SetActive(ObjLock, !unlock);
    SetActive(ObjUnlock, unlock);
    if (wh::Image* icon = ImgIcon.Get()) icon->SharedMaterial = unlock ? nullptr : CommonFunction::MAT_GRAY();
}

void SoldierItem::UpdateValue() {
    UpdateUnlock();
    if (!SoldierData) return;
    SetText(TextCurLevel, ConstText(LevelText, curlevel));
    if (!unlock) return; // a locked kind keeps its dot as it was
    leveldata = CommonFunction::GetNPCLevelData(SoldierData->ID, curlevel);
    const auto& levels = wh::ConfigManager::Instance().NPCLevelData;
    // Level ids of a kind are consecutive, so the next id tells whether another level exists: from
    // 12005 it looks for 12006. At the last level the dot goes off whatever the player owns.
    const bool next = leveldata && levels && levels->GetData(leveldata->ID + 1);
    SetActive(ObjTip, next && CommonFunction::CanBuy(wh::SpendTypeEnum(leveldata->SpendType), leveldata->SpendNum, 0));
}

void SoldierItem::TogEvent_Soldier(bool on) {
    // Turning off is ignored, since the newly chosen row reports itself.
    if (on && ChooseFunc && SoldierData) ChooseFunc(*SoldierData);
}

} // namespace game
