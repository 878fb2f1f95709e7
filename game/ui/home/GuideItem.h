#pragma once
// One guide of the tutorial overlay: its steps in order, the GuideData
// children of its object (inactive ones included).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/ui/home/GuideData.h"

namespace game {

class GuideItem : public wh::Behaviour {
public:
    /// The steps, collected from the children on first use.
    const std::vector<wh::Ref<GuideData>>& Guides();
    int StepCount() { return int(Guides().size()); }
    /// Step `idx`, or null past the list.
    GuideData* Step(int idx);
    /// Step object i is active exactly when i = idx (-1 hides all).
    void ShowGuides(int idx);

    static void Register();

private:
    std::vector<wh::Ref<GuideData>> Guides_;
    bool Collected_ = false;
};

} // namespace game
