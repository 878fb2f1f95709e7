#pragma once
// Draws a mesh: a procedural shape (box, sphere, cylinder, capsule, plane,
// ring, quad) of a given size, or a named mesh of a model. Unit models carry
// the army tint as a per-renderer override of "_MaskColor", so every unit of
// an army shares one material and differs only in that colour.
#include <optional>
#include <string>

#include "engine/fx/Renderer.h"

namespace wh {

enum class MeshShape : std::uint8_t { None, Box, Sphere, Cylinder, Capsule, Plane, Ring, Quad, Named };

class MeshRenderer : public Renderer {
public:
    static constexpr const char* TintProperty = "_MaskColor";

    RendererKind Kind() const override { return RendererKind::Mesh; }

    MeshShape Shape() const { return Shape_; }
    void SetShape(MeshShape shape) { Shape_ = shape; }
    /// Extent of the shape in local units (box edges; sphere/cylinder/capsule
    /// diameter in x and z, height in y; ring outer diameter in x, inner in z).
    glm::vec3 Size() const { return Size_; }
    void SetSize(const glm::vec3& size);
    /// Mesh of a model (Shape Named); "" otherwise.
    const std::string& MeshName() const { return MeshName_; }
    void SetMeshName(std::string name);

    /// The army tint: a per-renderer override of "_MaskColor".
    void SetTint(const glm::vec4& rgba) { PropertyOverrides().SetColor(TintProperty, rgba); }
    std::optional<glm::vec4> Tint() const;
    void ClearTint();

    static bool ParseShape(std::string_view text, MeshShape& out);
    static const char* ShapeName(MeshShape shape);

    /// Fields (besides the renderer's): "mesh" (a shape name, or a model
    /// mesh name), "size" [x, y, z], "tint" colour.
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    MeshShape Shape_ = MeshShape::None;
    glm::vec3 Size_{1.0f};
    std::string MeshName_;
};

} // namespace wh
