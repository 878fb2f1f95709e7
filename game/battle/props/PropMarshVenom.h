#pragma once
// A poison marsh: it hurts whoever stands in it at intervals, as the knife rack does.
#include "game/battle/props/PropKnifeRest.h"

namespace game {

class PropMarshVenom : public PropKnifeRest {};

} // namespace game
