#pragma once
// Marks a row object of a recycling list with the data index it shows.
#include "engine/core/Behaviour.h"

namespace game {

class UIDynamicItem : public wh::Behaviour {
public:
    static constexpr int Parked = -1;

    int Index = Parked; ///< the data index shown, Parked while the row waits in the queue

    static void Register();
};

} // namespace game
