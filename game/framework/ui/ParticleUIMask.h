#pragma once
// A UI mask that also clips the particle effects below it: it hands its
// world-space rectangle ("_MinX", "_MinY", "_MaxX", "_MaxY") to the own
// materials of every renderer below it, whose shader drops what lies outside.
// The rectangle is handed again whenever the mask's size changes.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Mask.h"

namespace wh {
class Renderer;
}

namespace game {

class ParticleUIMask : public wh::Mask {
public:
    std::vector<wh::Ref<wh::Renderer>> list; ///< the renderers below, inactive ones included
    std::array<float, 4> corners{};          ///< min x, min y, max x, max y in world space

    /// Writes the corners into each collected renderer's own material.
    void SetMask();

    void Start() override;
    void OnDestroy() override;

    static void Register();

private:
    void ComputeCorners();
    void OnRectTransformDimensionsChange();
    bool Listening_ = false;
};

} // namespace game
