#pragma once
// What a welfare claim is for: a daily gift, a sign-in day or a prayer.
#include <cstdint>

namespace game {

enum class WelfareAwardType : std::int32_t { Daliy = 0, Sign = 1, Pray = 2 };

} // namespace game
