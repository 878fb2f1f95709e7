#pragma once
// Base of everything the canvas draws (images, raw images, texts): a colour,
// a material name, whether it takes touches, and its mesh. The final colour
// a renderer uses is Color x the selectable tint x the canvas groups' alpha.
//
// A touch filter lets a graphic refuse touches at some points (the tutorial
// overlay lets touches through its hole); the event system asks it for
// every touch that falls inside the rect.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/ScreenProjection.h"
#include "engine/ui/VertexHelper.h"

namespace wh {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Behaviour {
public:
    using TouchFilterFn = std::function<bool(glm::vec2 screenPoint, const ScreenProjection* camera)>;

    glm::vec4 Color{1.0f};     ///< RGBA 0..1
    std::string Material;      ///< material asset name; empty = the default UI material
    /// The material set by code (the locked look, the tutorial's hole mask);
    /// it wins over the named one, and null goes back to it. The canvas never
    /// reads it; the renderer draws with its shader and current properties.
    std::shared_ptr<wh::Material> SharedMaterial;
    bool RaycastTarget = true; ///< takes touches
    bool Culled = false;       ///< skipped when drawing (a capture that must not show it)
    glm::vec4 Tint{1.0f};      ///< set by a selectable's colour transition
    TouchFilterFn TouchFilter; ///< null = every point of the rect is a hit

    float Alpha() const { return Color.w; }
    void SetAlpha(float a) { Color.w = a; }
    /// Color x Tint x inherited canvas-group alpha.
    glm::vec4 FinalColor() const;

    RectTransform& Rect();
    /// The nearest enabled canvas at or above this object, or null.
    Canvas* GetCanvas() const;

    /// True when `screenPoint` counts as a touch on this graphic: inside the
    /// rect and accepted by the touch filter. Masks are checked by the event system.
    virtual bool Raycast(glm::vec2 screenPoint, const ScreenProjection* camera);

    /// Builds the mesh: the graphic's own vertices, then every enabled mesh
    /// effect on the object in component order.
    const VertexHelper& BuildMesh();
    const VertexHelper& Mesh() const { return Mesh_; }

    void Awake() override;
    void LoadFields(FieldReader& fields) override;

protected:
    /// Default: one quad over the rect in the graphic's colour.
    virtual void PopulateMesh(VertexHelper& mesh);

private:
    VertexHelper Mesh_;
};

} // namespace wh
