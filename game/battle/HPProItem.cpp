/*
 * Stores a unit's HP values and pushes them to the bar's quad through Apply, while LateUpdate
 * keeps the bar on its target. Buff calls pass to the icon list on the same object, if there is
 * one.
 */
#include "game/battle/HPProItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/fx/MeshRenderer.h"

namespace game {

void HPProItem::SetValue(float fraction, bool own) {
    Own_ = own;
    Fraction_ = std::clamp(fraction, 0.0f, 1.0f);
    Apply();
}

// Keeps the side style last given to SetValue.
void HPProItem::SetHP(int nowHP, float fraction) {
    HP_ = nowHP;
    Fraction_ = std::clamp(fraction, 0.0f, 1.0f);
    Apply();
}

BuffIcons* HPProItem::Icons() const {
    return GetObject().GetComponent<BuffIcons>();
}

void HPProItem::AddBuff(BuffBase& buff) {
    if (BuffIcons* icons = Icons()) icons->AddBuff(buff);
}

void HPProItem::RemoveBuff(BuffBase& buff) {
    if (BuffIcons* icons = Icons()) icons->RemoveBuff(buff);
}

void HPProItem::ClearBuff() {
    if (BuffIcons* icons = Icons()) icons->ClearBuff();
}

const std::vector<const BuffBase*>& HPProItem::ShownBuffs() const {
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<const BuffBase*> none;
    const BuffIcons* icons = Icons();
    return icons ? icons->Shown() : none;
}

void HPProItem::Apply() {
    wh::Transform* fill = GetTransform().Find("Fill");
    if (!fill) return;
    // A fraction of 0.25 leaves a quarter of the width.
    fill->SetLocalScale({Fraction_, 1.0f, 1.0f});
    if (auto* mesh = fill->GetObject().GetComponent<wh::MeshRenderer>())
        mesh->SetTint(Own_ ? glm::vec4(0.2f, 0.9f, 0.2f, 1.0f) : glm::vec4(0.9f, 0.2f, 0.2f, 1.0f));
}

void HPProItem::LateUpdate() {
    // Once the target is gone the bar stays at its last position.
    if (wh::Transform* target = Target_.Get()) GetTransform().SetPosition(target->Position());
}

} // namespace game
