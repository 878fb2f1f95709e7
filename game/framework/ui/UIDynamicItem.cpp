/*
 * Registers the row marker component under its own name, unless that name is already taken.
 */
#include "game/framework/ui/UIDynamicItem.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void UIDynamicItem::Register() {
    if (!wh::ComponentRegistry::Contains("UIDynamicItem"))
        wh::ComponentRegistry::Register<UIDynamicItem>("UIDynamicItem");
}

} // namespace game
