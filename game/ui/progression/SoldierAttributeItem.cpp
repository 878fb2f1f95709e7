/*
 * Fills one stat row by writing the total, the bonus and the bonus share into three texts that are
 * looked up by child name on first use.
 */
#include "game/ui/progression/SoldierAttributeItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

void SoldierAttributeItem::Register() {
    if (!wh::ComponentRegistry::Contains("SoldierAttributeItem"))
        wh::ComponentRegistry::Register<SoldierAttributeItem>("SoldierAttributeItem");
}

void SoldierAttributeItem::Bind() {
    if (Bound_) return;
    // Set before the lookups, so a child that is missing stays a null ref and is not searched for
    // again.
    Bound_ = true;
    const auto text = [this](const char* name) {
        wh::Transform* t = GetTransform().Find(name);
        return wh::Ref<wh::Text>(t ? t->GetObject().GetComponent<wh::Text>() : nullptr);
    };
    TextValue_ = text("TextValue");
    TextAddValue_ = text("TextAddValue");
    TextGroupAddValue_ = text("TextGroupAddValue");
}

void SoldierAttributeItem::SetValue(float base, float add, float groupAdd) {
    Bind();
    // Callers pass the bare base: 100 with a bonus of 20 shows 120 here.
    SetText(TextValue_, Short(base + add));
    SetText(TextAddValue_, ConstText(AddText, Short(add)));
    SetText(TextGroupAddValue_, ConstText(AddText, Percent(groupAdd, "0.00%")));
}

} // namespace game
