/*
 * Extends an opening with a cleared hurt list and a path animation.
 */
#include "game/battle/props/PropLoopRock.h"

#include "engine/core/SceneObject.h"
#include "game/battle/props/PropPathAnimation.h"

namespace game {

void PropLoopRock::PlayOpen() {
    PropKnifeRest::PlayOpen();
    hurtUnit.clear();
    NextPlayTime = Now() + IntervalTime;
    // Looked up on first use, and again while none is found.
    if (!AnimPath) AnimPath = wh::Ref<PropPathAnimation>(GetObject().GetComponent<PropPathAnimation>());
    if (PropPathAnimation* path = AnimPath.Get()) path->Play();
}

} // namespace game
