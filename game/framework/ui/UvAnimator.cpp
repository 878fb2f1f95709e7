/*
 * Turns game time into a frame of a sprite sheet and writes that frame's scale and offset to the
 * renderer's material on each update. FrameAt does the arithmetic without touching the scene; when
 * it returns false, Update leaves the material alone.
 */
#include "game/framework/ui/UvAnimator.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/fx/Material.h"
#include "engine/fx/Renderer.h"

namespace game {

void UvAnimator::Register() {
    if (!wh::ComponentRegistry::Contains("UvAnimator"))
        wh::ComponentRegistry::Register<UvAnimator>("UvAnimator");
}

bool UvAnimator::FrameAt(float t, glm::vec2& scale, glm::vec2& offset) const {
    const long long tiles = static_cast<long long>(tileX * tileY);
    // A sheet of no frames (or a column count below one) has nothing to show.
    if (tiles <= 0 || !(tileX >= 1) || !(tileY > 0) || !std::isfinite(fps * t)) return false;
    const long long step = static_cast<long long>(std::floor(fps * t));
    // The double modulo wraps negative steps: with 24 tiles, step 25 gives 1 and step -1 gives 23.
    const long long index = ((step % tiles) + tiles) % tiles;
    const float column = std::fmod(float(index), tileX);
    const float row = std::floor(float(index) / tileX);
    scale = {1.0f / tileX, 1.0f / tileY};
    // On a 4x2 sheet index 5 is column 1, row 1, so the offset is (0.25, 0.5).
    offset = {column / tileX, row / tileY};
    return true;
}

void UvAnimator::Update() {
    auto* renderer = GetObject().GetComponent<wh::Renderer>();
    if (!renderer || !renderer->SharedMaterial()) return;
    glm::vec2 scale, offset;
    if (!FrameAt(wh::Time::GameTime(), scale, offset)) return;
    wh::Material& own = renderer->GetMaterial();
    own.SetMainTextureScale(scale);
    own.SetMainTextureOffset(offset);
}

void UvAnimator::LoadFields(wh::FieldReader& fields) {
    tileX = fields.Float("tileX", tileX);
    tileY = fields.Float("tileY", tileY);
    fps = fields.Float("fps", fps);
}

} // namespace game
