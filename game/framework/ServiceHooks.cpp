/*
 * Holds the one set of hooks and the flight queue as function-local statics, built on first use;
 * Reset empties both together.
 */
#include "game/framework/ServiceHooks.h"

namespace game {

ServiceHooks& ServiceHooks::Get() {
    static ServiceHooks hooks;
    return hooks;
}

std::vector<FlyData>& ServiceHooks::AllFlyData() {
    static std::vector<FlyData> queue;
    return queue;
}

void ServiceHooks::Reset() {
    Get() = ServiceHooks{};
    AllFlyData().clear();
}

wh::Transform* ServiceHooks::AnchorOf(FlyAnchor anchor) {
    return Get().Anchor ? Get().Anchor(anchor) : nullptr;
}

} // namespace game
