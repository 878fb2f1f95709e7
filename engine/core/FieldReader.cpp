/*
 * Turns the JSON fields of a component into typed values. Each accessor follows one pattern: an
 * absent key gives the fallback silently, while a present value of the wrong kind, JSON null
 * included, is reported through Error and then gives the fallback. Loading therefore carries on
 * past a bad field.
 */
#include "engine/core/FieldReader.h"

#include <cstdio>

namespace wh {

namespace {
// Accepts "#RRGGBB" or "#RRGGBBAA" in either letter case and writes out only on success. "#FF8000"
// has 7 characters, so n is 3 and the bytes are 255, 128 and 0, giving about (1, 0.502, 0, 1).
bool ParseHexColor(const std::string& s, glm::vec4& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned v[4] = {0, 0, 0, 255};
    const int n = int(s.size() - 1) / 2;
    for (int i = 0; i < n; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = s[std::size_t(1 + i * 2 + k)];
            unsigned d;
            if (c >= '0' && c <= '9') d = unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') d = unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = unsigned(c - 'A' + 10);
            else return false;
            // The first digit ends up as the high one: "80" gives 8, then 8 * 16 + 0 = 128.
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    out = glm::vec4(float(v[0]) / 255.0f, float(v[1]) / 255.0f, float(v[2]) / 255.0f, float(v[3]) / 255.0f);
    return true;
}
} // namespace

float FieldReader::Float(std::string_view key, float fallback) {
    auto it = Fields().find(key);
    if (it == Fields().end()) return fallback;
    if (!it->is_number()) {
        Error(std::string("field '") + std::string(key) + "' is not a number");
        return fallback;
    }
    return it->get<float>();
}

int FieldReader::Int(std::string_view key, int fallback) {
    auto it = Fields().find(key);
    if (it == Fields().end()) return fallback;
    if (!it->is_number()) {
        Error(std::string("field '") + std::string(key) + "' is not a number");
        return fallback;
    }
    // A fractional number is cut toward zero, so 2.7 reads as 2 and -2.7 as -2.
    return it->is_number_float() ? int(it->get<double>()) : it->get<int>();
}

bool FieldReader::Bool(std::string_view key, bool fallback) {
    auto it = Fields().find(key);
    if (it == Fields().end()) return fallback;
    if (!it->is_boolean()) {
        Error(std::string("field '") + std::string(key) + "' is not true or false");
        return fallback;
    }
    return it->get<bool>();
}

std::string FieldReader::String(std::string_view key, std::string fallback) {
    auto it = Fields().find(key);
    if (it == Fields().end()) return fallback;
    if (!it->is_string()) {
        Error(std::string("field '") + std::string(key) + "' is not a string");
        return fallback;
    }
    return it->get<std::string>();
}

namespace {
// N is deduced from the caller's array, and the JSON array must have exactly that many numbers. A
// failure part way leaves the earlier elements of out written, so callers use out only when this
// returns true.
template <int N>
bool ReadFloats(const nlohmann::ordered_json& v, float (&out)[N]) {
    if (!v.is_array() || v.size() != std::size_t(N)) return false;
    for (int i = 0; i < N; ++i) {
        if (!v[std::size_t(i)].is_number()) return false;
        out[i] = v[std::size_t(i)].get<float>();
    }
    return true;
}
} // namespace

glm::vec2 FieldReader::Vec2(std::string_view key, glm::vec2 fallback) {
    auto it = Fields().find(key);
    if (it == Fields().end()) return fallback;
    float f[2];
    if (!ReadFloats(*it, f)) {
        Error(std::string("field '") + std::string(key) + "' is not [x, y]");
        return fallback;
    }
    return {f[0], f[1]};
}

glm::vec3 FieldReader::Vec3(std::string_view key, glm::vec3 fallback) {
    auto it = Fields().find(key);
    if (it == Fields().end()) return fallback;
    float f[3];
    if (!ReadFloats(*it, f)) {
        Error(std::string("field '") + std::string(key) + "' is not [x, y, z]");
        return fallback;
    }
    return {f[0], f[1], f[2]};
}

glm::vec4 FieldReader::Color(std::string_view key, glm::vec4 fallback) {
    auto it = Fields().find(key);
    if (it == Fields().end()) return fallback;
    if (it->is_string()) {
        glm::vec4 c;
        // A string that does not parse falls through to the shared error below, as does an array
        // of the wrong length.
        if (ParseHexColor(it->get<std::string>(), c)) return c;
    } else {
        float f4[4];
        if (ReadFloats(*it, f4)) return {f4[0], f4[1], f4[2], f4[3]};
        float f3[3];
        // Three numbers are taken as an opaque colour. Array components are used as given, without
        // scaling or clamping to 0..1.
        if (ReadFloats(*it, f3)) return {f3[0], f3[1], f3[2], 1.0f};
    }
    Error(std::string("field '") + std::string(key) + "' is not a colour");
    return fallback;
}

} // namespace wh
