#include "game/battle/BattleHooks.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/CameraControl.h"
#include "game/battle/RoleSpawner.h"

namespace game {

BattleHooks& BattleHooks::Get() {
    static BattleHooks hooks;
    return hooks;
}

void BattleHooks::ReportOnce(const std::string& text) {
    static std::set<std::string> reported;
    if (reported.insert(text).second) wh::Log::Warning(text);
}

NPCUnit* BattleHooks::DefaultSearchNearSoldier(PlayerGroup& army, float minrange) {
    const RoleSpawner* spawner = RoleSpawner::Instance();
    return spawner ? spawner->SearchNearSoldier(army, minrange) : nullptr;
}

void BattleHooks::DefaultSetCameraTargetZoom(float zoom) {
    if (CameraControl* camera = CameraControl::Instance()) camera->SetTargetZoom(zoom);
}

void BattleHooks::DefaultCameraFollow(wh::Transform* target) {
    CameraControl* camera = CameraControl::Instance();
    if (!camera) return;
    camera->SetTarget(target);
    camera->SkipAnimation();
}

wh::Transform* BattleHooks::DefaultCameraTransform() {
    CameraControl* camera = CameraControl::Instance();
    return camera ? &camera->GetTransform() : nullptr;
}

void BattleHooks::Reset() {
    Get() = BattleHooks{};
}

} // namespace game
