#include "game/battle/GroupMoveBase.h"

#include "engine/core/SceneObject.h"

namespace game {

void GroupMoveBase::Init(bool, std::function<void()>, std::function<void()>) {
    mGroupTrans = &GetTransform();
}

} // namespace game
