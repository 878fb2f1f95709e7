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

void HPProItem::SetHP(int nowHP, float fraction) {
    HP_ = nowHP;
    Fraction_ = std::clamp(fraction, 0.0f, 1.0f);
    Apply();
}

void HPProItem::AddBuff(BuffBase& buff) {
    if (std::find(Buffs_.begin(), Buffs_.end(), &buff) == Buffs_.end()) Buffs_.push_back(&buff);
}

void HPProItem::RemoveBuff(BuffBase& buff) {
    std::erase(Buffs_, &buff);
}

void HPProItem::Apply() {
    wh::Transform* fill = GetTransform().Find("Fill");
    if (!fill) return;
    fill->SetLocalScale({Fraction_, 1.0f, 1.0f});
    if (auto* mesh = fill->GetObject().GetComponent<wh::MeshRenderer>())
        mesh->SetTint(Own_ ? glm::vec4(0.2f, 0.9f, 0.2f, 1.0f) : glm::vec4(0.9f, 0.2f, 0.2f, 1.0f));
}

void HPProItem::LateUpdate() {
    if (wh::Transform* target = Target_.Get()) GetTransform().SetPosition(target->Position());
}

} // namespace game
