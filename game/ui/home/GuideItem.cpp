/*
 * Gathers a guide's steps once from the direct children of its object, then serves them by index
 * and switches their objects on and off.
 */
#include "game/ui/home/GuideItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

void GuideItem::Register() {
    if (!wh::ComponentRegistry::Contains("GuideItem")) wh::ComponentRegistry::Register<GuideItem>("GuideItem");
}

const std::vector<wh::Ref<GuideData>>& GuideItem::Guides() {
    if (!Collected_) {
        // Set before the scan, so a guide without steps is not scanned again; children added later
        // are not picked up.
        Collected_ = true;
        wh::Transform& self = GetTransform();
        // Child order gives the step number; children without GuideData take none.
        for (int i = 0; i < self.ChildCount(); ++i)
            if (GuideData* step = self.GetChild(i)->GetObject().GetComponent<GuideData>())
                Guides_.emplace_back(step);
    }
    return Guides_;
}

GuideData* GuideItem::Step(int idx) {
    const auto& steps = Guides();
    if (idx < 0 || idx >= int(steps.size())) return nullptr;
    return steps[std::size_t(idx)].Get();
}

void GuideItem::ShowGuides(int idx) {
    const auto& steps = Guides();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (GuideData* step = steps[i].Get()) step->GetObject().SetActive(int(i) == idx);
}

} // namespace game
