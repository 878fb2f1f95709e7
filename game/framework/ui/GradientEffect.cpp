/*
 * Recolours a graphic's vertices by height. LoadFields turns the two colours into bytes with
 * ToBytes; ModifyMesh first finds the lowest and highest vertex, then gives each vertex the Blend
 * for its place between them. The result replaces the vertex's own colour, alpha included.
 */
#include "game/framework/ui/GradientEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace game {

namespace {

// Clamps, then rounds to the nearest byte: 0.5 becomes 128 and 1.2 becomes 255.
glm::u8vec4 ToBytes(const glm::vec4& c) {
    const glm::vec4 v = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f)) * 255.0f;
    return {std::uint8_t(std::lround(v.x)), std::uint8_t(std::lround(v.y)), std::uint8_t(std::lround(v.z)),
            std::uint8_t(std::lround(v.w))};
}

/// The 32-bit colour blend: each channel a + (b - a) * t, truncated.
glm::vec4 Blend(glm::u8vec4 a, glm::u8vec4 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    glm::vec4 out;
    // Black to white at t = 0.5 gives 127.5, cut to 127, so about 0.498.
    for (int i = 0; i < 4; ++i)
        out[i] = float(int(float(a[i]) + float(int(b[i]) - int(a[i])) * t)) / 255.0f;
    return out;
}

} // namespace

void GradientEffect::Register() {
    if (!wh::ComponentRegistry::Contains("GradientEffect"))
        wh::ComponentRegistry::Register<GradientEffect>("GradientEffect");
}

void GradientEffect::ModifyMesh(wh::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<wh::UIVertex> stream = vh.TriangleStream();
    if (stream.empty()) return;
    float lowest = stream.front().Position.y, highest = lowest;
    for (const wh::UIVertex& v : stream) {
        lowest = std::min(lowest, v.Position.y);
        highest = std::max(highest, v.Position.y);
    }
    const float height = highest - lowest;
    // With heights from -10 to 30, a vertex at 0 gets t = 0.25; a flat mesh would otherwise divide
    // by zero.
    for (wh::UIVertex& v : stream)
        v.Color = Blend(bottomColor, topColor, height > 0 ? (v.Position.y - lowest) / height : 0.0f);
    vh.SetTriangleStream(stream);
}

void GradientEffect::LoadFields(wh::FieldReader& fields) {
    if (fields.Has("topColor")) topColor = ToBytes(fields.Color("topColor"));
    if (fields.Has("bottomColor")) bottomColor = ToBytes(fields.Color("bottomColor"));
}

} // namespace game
