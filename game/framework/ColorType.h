#pragma once
// Quality colours of equipment and items; Hero marks a hero's frame.
#include <cstdint>

namespace wh {

enum class ColorType : std::int32_t { None = 0, Green = 1, Blue = 2, Purple = 3, Yellow = 4, Orange = 5, Hero = 100 };

} // namespace wh
