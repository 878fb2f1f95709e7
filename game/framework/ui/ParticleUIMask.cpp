/*
 * Passes the mask's world rectangle to the materials of the renderers below it. Start computes the
 * corners, collects the renderers, pushes the values and subscribes to size changes; each change
 * computes and pushes again. SetMask sends what ComputeCorners last stored, so the corners must be
 * computed first.
 */
#include "game/framework/ui/ParticleUIMask.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ParticleUIMask::Register() {
    if (!wh::ComponentRegistry::Contains("ParticleUIMask"))
        wh::ComponentRegistry::Register<ParticleUIMask>("ParticleUIMask");
}

void ParticleUIMask::Start() {
    ComputeCorners();
    list.clear();
    for (wh::Renderer* r : GetObject().GetComponentsInChildren<wh::Renderer>(true))
        list.emplace_back(r);
    SetMask();
    // Listening_ keeps a repeated Start from adding the handler twice, and OnDestroy from removing
    // one that was not added.
    if (auto* rect = GetObject().GetComponent<wh::RectTransform>(); rect && !Listening_) {
        rect->DimensionsChanged += wh::Delegate(this, &ParticleUIMask::OnRectTransformDimensionsChange);
        Listening_ = true;
    }
}

void ParticleUIMask::OnDestroy() {
    if (auto* rect = GetObject().GetComponent<wh::RectTransform>(); rect && Listening_)
        rect->DimensionsChanged -= wh::Delegate(this, &ParticleUIMask::OnRectTransformDimensionsChange);
    Listening_ = false;
}

void ParticleUIMask::OnRectTransformDimensionsChange() {
    ComputeCorners();
    SetMask();
}

void ParticleUIMask::ComputeCorners() {
    const auto* rect = GetObject().GetComponent<wh::RectTransform>();
    if (!rect) return;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    const std::array<glm::vec3, 4> c = rect->WorldCorners();
    // A flipped rectangle swaps its corners: an x of 5 at c[0] and 1 at c[2] still gives min 1 and
    // max 5.
    corners = {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
               std::max(c[0].y, c[2].y)};
}

void ParticleUIMask::SetMask() {
    for (auto& ref : list) {
        wh::Renderer* r = ref.Get();
        if (!r) continue;
        wh::Material& own = r->GetMaterial();
        own.SetFloat("_MinX", corners[0]);
        own.SetFloat("_MinY", corners[1]);
        own.SetFloat("_MaxX", corners[2]);
        own.SetFloat("_MaxY", corners[3]);
    }
}

} // namespace game
