/*
 * Combines the alpha and the two input flags of canvas groups by climbing from an object to its
 * root on each query. WalkGroups does the climbing, and the Inherited functions fold what it
 * visits into a product or a logical and. No result is cached, so a changed group counts at the
 * next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"

namespace wh {

void CanvasGroup::SetAlpha(float alpha) {
    // NaN would pass through clamp unchanged and spoil the products, so a non-finite value, even
    // minus infinity, becomes 1.
    Alpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
}

namespace {
template <class F> void WalkGroups(const SceneObject& object, F&& fn) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetObject().GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            fn(*g);
            // Noted rather than returned at once, so other groups on this object still count. With
            // 0.5 here and 0.5 on an ignoring parent the alpha is 0.25, whatever lies above.
            if (g->IgnoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::InheritedAlpha(const SceneObject& object) {
    float a = 1.0f;
    WalkGroups(object, [&](CanvasGroup& g) { a *= g.Alpha(); });
    return a;
}
bool CanvasGroup::InheritedInteractable(const SceneObject& object) {
    bool on = true;
    WalkGroups(object, [&](CanvasGroup& g) { on = on && g.Interactable; });
    return on;
}
bool CanvasGroup::InheritedBlocksRaycasts(const SceneObject& object) {
    bool on = true;
    WalkGroups(object, [&](CanvasGroup& g) { on = on && g.BlocksRaycasts; });
    return on;
}

void CanvasGroup::LoadFields(FieldReader& fields) {
    SetAlpha(fields.Float("alpha", Alpha_));
    Interactable = fields.Bool("interactable", Interactable);
    BlocksRaycasts = fields.Bool("blocksRaycasts", BlocksRaycasts);
    IgnoreParentGroups = fields.Bool("ignoreParentGroups", IgnoreParentGroups);
}

} // namespace wh
