/*
 * Binds the fx component types to the names the registry knows them by. A new fx component needs
 * its header and a line here before a template can name it.
 */
#include "engine/fx/FxComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/PlanarShadow.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TextMesh.h"

namespace wh {

void RegisterFxComponents() {
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<PlanarShadow>("PlanarShadow");
    ComponentRegistry::Register<TextMesh>("TextMesh");
}

} // namespace wh
