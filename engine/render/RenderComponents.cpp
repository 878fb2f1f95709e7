/*
 * Ties the name "Camera" to its type in the component registry.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"

namespace wh {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera");
}

} // namespace wh
