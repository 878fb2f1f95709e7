#include "game/battle/BattleRandom.h"

namespace game {

namespace {
// Keeps the cosmetic draws apart from the rules' draws for the same seed.
constexpr std::uint64_t CosmeticSalt = 0xC05E7A11D5EEDull;

wh::Random& CosmeticStream() {
    static wh::Random stream(wh::Random::Global().SeedValue() ^ CosmeticSalt);
    return stream;
}
} // namespace

wh::Random& BattleRandom::Sim() {
    return wh::Random::Global();
}

wh::Random& BattleRandom::Cosmetic() {
    return CosmeticStream();
}

void BattleRandom::Seed(std::uint64_t seed) {
    wh::Random::Global().Seed(seed);
    CosmeticStream().Seed(seed ^ CosmeticSalt);
}

} // namespace game
