/*
 * Covers a button until the player's grade reaches the level of an unlock row. The owner hands in
 * the row with SetValue and then calls UpdateState, which does nothing before a row has arrived.
 * The row is kept as a plain pointer and not owned, so it must outlive this component.
 */
#include "game/ui/home/LockItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"

namespace game {

void LockItem::Register() {
    if (!wh::ComponentRegistry::Contains("LockItem")) wh::ComponentRegistry::Register<LockItem>("LockItem");
}

void LockItem::LoadFields(wh::FieldReader& fields) {
    UnlockKey = fields.String("UnlockKey", UnlockKey);
    if (fields.Has("Obj_Lock")) Obj_Lock = fields.ObjectRef("Obj_Lock");
    if (fields.Has("ImgIcon")) ImgIcon = fields.ComponentRef<wh::Image>("ImgIcon");
    if (fields.Has("BtnClick")) BtnClick = fields.ComponentRef<wh::Button>("BtnClick");
}

void LockItem::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* other = dynamic_cast<const LockItem*>(&source)) UnlockKey = other->UnlockKey;
}

void LockItem::Start() {
    BindClick();
}

// Reached from Start and from SetValue, whichever runs first; the flag keeps one click from being
// handled twice. It is set before the button is looked up, so the lookup happens once.
void LockItem::BindClick() {
    if (ClickBound_) return;
    ClickBound_ = true;
    if (!BtnClick) BtnClick = GetObject().GetComponent<wh::Button>();
    if (wh::Button* button = BtnClick.Get()) button->OnClick += wh::Delegate(this, &LockItem::OnBtnClick);
}

void LockItem::SetValue(const wh::UnlockData* data) {
    BindClick();
    if (!data) {
        wh::Log::Error(std::string(BadKeyLog) + " " + UnlockKey);
        return;
    }
    UnlockData_ = data;
}

void LockItem::UpdateState() {
    if (!UnlockData_) return;
    const PlayerData* player = PlayerData::Existing();
    const std::uint32_t grade = player ? player->GradeLevel() : 0;
    // The level itself counts as reached: with UnlockLevel 5, grade 4 is locked and grade 5 is
    // open. Without player data the grade is 0.
    IsUnlock_ = grade >= UnlockData_->UnlockLevel;
    if (wh::SceneObject* padlock = Obj_Lock.Get()) padlock->SetActive(!IsUnlock_);
    GetObject().SetActive(!IsUnlock_); // an unlocked lock no longer catches clicks
    const auto material = IsUnlock_ ? nullptr : CommonFunction::MAT_GRAY();
    if (wh::Image* icon = ImgIcon.Get()) icon->SharedMaterial = material;
    for (const auto& other : OtherIcon)
        if (wh::Image* image = other.Get()) image->SharedMaterial = material;
}

// Compares the grade afresh instead of reading IsUnlock_, so the answer fits the current grade
// even if UpdateState has not run since it changed.
void LockItem::OnBtnClick() {
    const PlayerData* player = PlayerData::Existing();
    const std::uint32_t grade = player ? player->GradeLevel() : 0;
    if (UnlockData_ && grade < UnlockData_->UnlockLevel) CommonFunction::ShowHint(UnlockData_->LockTip());
}

} // namespace game
