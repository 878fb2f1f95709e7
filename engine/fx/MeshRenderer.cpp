/*
 * Holds the shape, size and mesh name to draw, plus a tint kept in the renderer's property
 * overrides instead of a field. SetMeshName ties shape and name together, and LoadFields uses it
 * so files follow the same rule.
 */
#include "engine/fx/MeshRenderer.h"

#include <array>

#include "engine/core/FieldReader.h"

namespace wh {

namespace {
// Named is left out on purpose of parsing: the text "Named" is taken as a model mesh name, and
// ShapeName handles that value itself.
constexpr std::array<std::pair<MeshShape, const char*>, 8> kShapes{{
    {MeshShape::Box, "Box"},
    {MeshShape::Sphere, "Sphere"},
    {MeshShape::Cylinder, "Cylinder"},
    {MeshShape::Capsule, "Capsule"},
    {MeshShape::Plane, "Plane"},
    {MeshShape::Ring, "Ring"},
    {MeshShape::Quad, "Quad"},
    {MeshShape::None, "None"},
}};
} // namespace

// Matching is case-sensitive, and `out` is untouched on failure.
bool MeshRenderer::ParseShape(std::string_view text, MeshShape& out) {
    for (const auto& [shape, name] : kShapes)
        if (text == name) {
            out = shape;
            return true;
        }
    return false;
}

const char* MeshRenderer::ShapeName(MeshShape shape) {
    if (shape == MeshShape::Named) return "Named";
    for (const auto& [s, name] : kShapes)
        if (s == shape) return name;
    return "None";
}

void MeshRenderer::SetSize(const glm::vec3& size) {
    // Clamps each axis separately: (-1, 2, 3) becomes (0, 2, 3).
    Size_ = glm::max(size, glm::vec3(0.0f));
}

void MeshRenderer::SetMeshName(std::string name) {
    MeshShape shape;
    // "Box" selects the shape and clears the name, "box" becomes a Named mesh, and "" gives None.
    if (ParseShape(name, shape)) {
        Shape_ = shape;
        MeshName_.clear();
    } else {
        Shape_ = name.empty() ? MeshShape::None : MeshShape::Named;
        MeshName_ = std::move(name);
    }
}

std::optional<glm::vec4> MeshRenderer::Tint() const {
    // GetColor falls back to white, so presence is tested first to tell no tint from a white one.
    if (!PropertyOverrides().HasColor(TintProperty)) return std::nullopt;
    return PropertyOverrides().GetColor(TintProperty);
}

void MeshRenderer::ClearTint() {
    PropertyOverrides().Remove(TintProperty);
}

void MeshRenderer::LoadFields(FieldReader& fields) {
    Renderer::LoadFields(fields);
    if (fields.Has("mesh")) SetMeshName(fields.String("mesh"));
    SetSize(fields.Vec3("size", Size_));
    if (fields.Has("tint")) SetTint(fields.Color("tint"));
}

void MeshRenderer::CopyFieldsFrom(const Component& source) {
    Renderer::CopyFieldsFrom(source);
    if (const auto* m = dynamic_cast<const MeshRenderer*>(&source)) {
        Shape_ = m->Shape_;
        Size_ = m->Size_;
        MeshName_ = m->MeshName_;
    }
}

} // namespace wh
