#include "game/framework/ServiceHooks.h"

namespace game {

ServiceHooks& ServiceHooks::Get() {
    static ServiceHooks hooks;
    return hooks;
}

void ServiceHooks::Reset() {
    Get() = ServiceHooks{};
}

wh::Transform* ServiceHooks::AnchorOf(FlyAnchor anchor) {
    return Get().Anchor ? Get().Anchor(anchor) : nullptr;
}

} // namespace game
