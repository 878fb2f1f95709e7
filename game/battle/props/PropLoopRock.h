#pragma once
// A rock circling on a path: it hurts at intervals like the knife rack, and
// each opening starts over with nobody hurt and plays its path. Closing does
// not stop the path.
#include "game/battle/props/PropKnifeRest.h"

namespace game {

class PropPathAnimation;

class PropLoopRock : public PropKnifeRest {
public:
    void PlayOpen() override;

private:
    wh::Ref<PropPathAnimation> AnimPath;
};

} // namespace game
