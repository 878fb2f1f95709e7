/*
 * Changes effects already in the scene, colouring a whole object tree and choosing between the
 * pool and destruction at the end of its life.
 */
#include "game/battle/EffectTint.h"

#include "engine/core/World.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "game/framework/GamePools.h"
#include "game/framework/PoolMember.h"

namespace game {

void TintEffect(wh::SceneObject& effect, const glm::vec4& color) {
    for (wh::ParticleSystem* ps : effect.GetComponentsInChildren<wh::ParticleSystem>(true))
        ps->Main.StartColor = wh::MinMaxColor::Constant(color);
    for (wh::MeshRenderer* mesh : effect.GetComponentsInChildren<wh::MeshRenderer>(true))
        mesh->SetTint(color);
}

void DespawnEffect(wh::SceneObject& effect) {
    GamePools* pools = GamePools::Instance();
    // Both tests are needed: without a pool registry, or without a PoolMember on the object, the
    // world destroys it instead.
    if (pools && effect.GetComponent<PoolMember>())
        pools->Despawn(effect);
    else
        effect.GetWorld().Destroy(effect);
}

} // namespace game
