/*
 * Gathers the particle systems of its object and the children in Awake, unless code filled the
 * list first, and SetColor then writes one colour to each.
 */
#include "game/framework/ui/EffectColor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

void EffectColor::Register() {
    if (!wh::ComponentRegistry::Contains("EffectColor"))
        wh::ComponentRegistry::Register<EffectColor>("EffectColor");
}

void EffectColor::Awake() {
    if (!particleColor.empty()) return;
    for (wh::ParticleSystem* p : GetObject().GetComponentsInChildren<wh::ParticleSystem>(true))
        particleColor.emplace_back(p);
}

void EffectColor::SetColor(const glm::vec4& color) {
    // Replaces whatever range or gradient the start colour had; a reference that no longer
    // resolves is skipped.
    for (auto& ref : particleColor)
        if (wh::ParticleSystem* p = ref.Get()) p->Main.StartColor = wh::MinMaxColor::Constant(color);
}

} // namespace game
