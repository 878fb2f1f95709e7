/*
 * Ties each navigation component type to its registry string; templates using a string break if it
 * changes.
 */
#include "engine/nav/NavComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"

namespace wh {

void RegisterNavComponents() {
    ComponentRegistry::Register<NavAgent>("NavAgent");
    ComponentRegistry::Register<NavObstacle>("NavObstacle");
}

} // namespace wh
