/*
 * Holds no state of its own; each call forwards to the engine's shared streams.
 */
#include "game/battle/BattleRandom.h"

namespace game {

wh::Random& BattleRandom::Sim() {
    return wh::Random::Sim();
}

wh::Random& BattleRandom::Cosmetic() {
    return wh::Random::Cosmetic();
}

void BattleRandom::Seed(std::uint64_t seed) {
    wh::Random::SeedStreams(seed);
}

} // namespace game
