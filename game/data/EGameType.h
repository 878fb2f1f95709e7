#pragma once
// The kind of battle being played or about to be played.
#include <cstdint>

namespace game {

enum class EGameType : std::int32_t { None = 0, Level = 1, Endless = 2, PVP = 3 };

} // namespace game
