#pragma once
// The battle's two random streams. `Sim` draws everything that changes a
// match (AI rolls, target picks, spawn points); `Cosmetic` draws what only
// shows (HP-number animations, bubbles), so turning presentation off never
// changes a match. Both restart from the match seed.
#include <cstdint>

#include "engine/core/Random.h"

namespace game {

class BattleRandom {
public:
    /// The stream of the match's rules (the engine's sim stream).
    static wh::Random& Sim();
    /// The stream of presentation (the engine's cosmetic stream), independent of Sim.
    static wh::Random& Cosmetic();
    /// Restarts both streams from `seed`.
    static void Seed(std::uint64_t seed);
};

} // namespace game
