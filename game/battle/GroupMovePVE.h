#pragma once
// The movement of armies outside the arena: none. A level army's transform
// never moves and hands out no formation slots; its units move by their own
// AI once it fights.
#include "game/battle/GroupMoveBase.h"

namespace game {

class GroupMovePVE : public GroupMoveBase {};

} // namespace game
