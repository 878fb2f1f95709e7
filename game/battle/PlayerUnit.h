#pragma once
// A group's chief. It adds nothing to a soldier's rules; the registry and
// the group tell it apart by its type (and its camp, Player).
#include "game/battle/NPCUnit.h"

namespace game {

class PlayerUnit : public NPCUnit {};

} // namespace game
