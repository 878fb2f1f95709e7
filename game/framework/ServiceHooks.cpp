#include "game/framework/ServiceHooks.h"

namespace game {

ServiceHooks& ServiceHooks::Get() {
    static ServiceHooks hooks;
    return hooks;
}

void ServiceHooks::Reset() {
    Get() = ServiceHooks{};
}

void ServiceHooks::ReportTaskState(std::uint32_t taskId, int state) {
    if (Get().TaskState) Get().TaskState(taskId, state);
}

bool ServiceHooks::VideoButtonUsable() {
    return Get().AwardVideoBtnState ? Get().AwardVideoBtnState() : true;
}

bool ServiceHooks::HasVideo(const std::string& tag) {
    return Get().HasAwardVideoAD ? Get().HasAwardVideoAD(tag) : false;
}

wh::Transform* ServiceHooks::AnchorOf(FlyAnchor anchor) {
    return Get().Anchor ? Get().Anchor(anchor) : nullptr;
}

} // namespace game
