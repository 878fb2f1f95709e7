#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace wh {

namespace {

bool Live(Component* c) {
    if (c->IsDestroyPending()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->IsActiveAndEnabled();
    return true;
}

void Inputs(SceneObject& o, int axis) {
    if (!o.ActiveInHierarchy()) return;
    for (Transform* child : o.GetTransform().Children())
        Inputs(child->GetObject(), axis);
    for (const auto& c : o.Components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && Live(c.get()))
            e->CalculateLayoutInput(axis);
}

void Controllers(SceneObject& o, int axis) {
    if (!o.ActiveInHierarchy()) return;
    std::vector<ILayoutController*> self, groups;
    for (const auto& c : o.Components())
        if (auto* l = dynamic_cast<ILayoutController*>(c.get()); l && Live(c.get()))
            (l->IsSelfController() ? self : groups).push_back(l);
    for (ILayoutController* l : self)
        l->SetLayout(axis);
    for (ILayoutController* l : groups)
        l->SetLayout(axis);
    const std::vector<Transform*> children = o.GetTransform().Children();
    for (Transform* child : children)
        Controllers(child->GetObject(), axis);
}

} // namespace

void LayoutRebuilder::RebuildImmediate(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Inputs(root.GetObject(), axis);
        Controllers(root.GetObject(), axis);
    }
}

} // namespace wh
