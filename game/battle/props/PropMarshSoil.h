#pragma once
// Marsh ground placed in a level's scene for its look; it does nothing.
#include "engine/core/Behaviour.h"

namespace game {

class PropMarshSoil : public wh::Behaviour {};

} // namespace game
