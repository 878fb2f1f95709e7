#pragma once
// Alpha, interactivity and touch blocking for a whole subtree. Groups
// multiply down the hierarchy until one ignores its parents.
#include "engine/core/Behaviour.h"

namespace wh {

class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return Alpha_; }
    void SetAlpha(float alpha); ///< clamped to [0, 1]
    bool Interactable = true;   ///< false: selectables below ignore input
    bool BlocksRaycasts = true; ///< false: graphics below are not hit
    bool IgnoreParentGroups = false;

    /// Product of the enabled groups from `object` upwards.
    static float InheritedAlpha(const SceneObject& object);
    static bool InheritedInteractable(const SceneObject& object);
    static bool InheritedBlocksRaycasts(const SceneObject& object);

    void LoadFields(FieldReader& fields) override;

private:
    float Alpha_ = 1.0f;
};

} // namespace wh
