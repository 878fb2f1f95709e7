/*
 * Answers each size query by scanning the object's components through one shared template, the
 * public readers differing only in the getter they pass. Nothing is cached, so every call sees the
 * elements' current values. The preferred size costs two scans, because the minimum serves as its
 * floor.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace wh {

namespace {

template <class F> float Property(const RectTransform& rect, F&& get) {
    float best = 0.0f;
    int bestPriority = -1000000;
    bool found = false;
    for (const auto& c : rect.GetObject().Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || c->IsDestroyPending()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        const float v = get(*e);
        // Negative values mean no opinion; the negated test also drops NaN, which would otherwise
        // spoil the comparisons below.
        if (!(v >= 0.0f)) continue;
        if (!found || e->LayoutPriority() > bestPriority) {
            best = v;
            bestPriority = e->LayoutPriority();
            found = true;
        } else if (e->LayoutPriority() == bestPriority) {
            // Equal priorities take the larger value: 30 and 50 at priority 0 give 50, but a 20 at
            // priority 1 then replaces both.
            best = std::max(best, v);
        }
    }
    return best;
}

} // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    return Property(rect, [axis](ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    return std::max(MinSize(rect, axis),
                    Property(rect, [axis](ILayoutElement& e) { return e.PreferredSize(axis); }));
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, [axis](ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& c : rect.GetObject().Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        if (e->IgnoreLayout()) return true;
    }
    return false;
}

} // namespace wh
