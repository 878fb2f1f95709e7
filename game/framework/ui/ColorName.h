#pragma once
// A name plate with one child per quality colour: shows the child of a colour,
// optionally turning like a card (edge-on, swap, back) so the change reads.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace wh {
class SceneObject;
}

namespace game {

class ColorName : public wh::Behaviour {
public:
    std::vector<wh::Ref<wh::SceneObject>> AllColorName; ///< one per quality colour, from 0

    /// Shows child `coloridx` (an index outside the list shows none). With
    /// `time` > 0 seconds the plate turns to edge-on in `time`, swaps, and
    /// turns back in `time`; otherwise it swaps at once, unrotated.
    void UpdateColorName(int coloridx, float time);

    /// Without a list set by code, the plate's children in order.
    void Awake() override;
    void OnDestroy() override;

    static void Register();

private:
    void ShowOnly(int coloridx);
    wh::Tween Turn(const glm::vec3& euler, float time);

    wh::Tween Flip_;
};

} // namespace game
