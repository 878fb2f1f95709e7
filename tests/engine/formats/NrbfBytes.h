/*
 * Appends each chained call's bytes to one buffer, so call order is byte order. Numbers are copied
 * in host order, which matches the format on little-endian machines.
 */
#pragma once
// Hand-assembles object-graph streams for reader fixtures.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace wh::test {

struct NrbfBytes {
    std::vector<std::uint8_t> Data;

    NrbfBytes& U8(std::uint8_t v) {
        Data.push_back(v);
        return *this;
    }
    NrbfBytes& I32(std::int32_t v) {
        std::uint8_t b[4];
        std::memcpy(b, &v, 4);
        Data.insert(Data.end(), b, b + 4);
        return *this;
    }
    NrbfBytes& F32(float v) {
        std::uint8_t b[4];
        std::memcpy(b, &v, 4);
        Data.insert(Data.end(), b, b + 4);
        return *this;
    }
    // The length prefix holds seven bits per byte, low bits first: 300 becomes AC 02, and an empty
    // string still writes one 0.
    NrbfBytes& Str(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        Data.insert(Data.end(), s.begin(), s.end());
        return *this;
    }
    // Takes 17 bytes, so the next record starts at byte 17.
    NrbfBytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    NrbfBytes& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    NrbfBytes& End() { return U8(11); }
};

} // namespace wh::test
