/*
 * Gives drawable UI components their rect, colour, hit test and mesh. BuildMesh refills one mesh
 * buffer through the virtual PopulateMesh and then lets the mesh effects alter it. Raycast tests
 * the rect first and the optional filter second.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace wh {

void Graphic::Awake() {
    // Called for its side effect: it adds the RectTransform if the object has none.
    Rect();
}

RectTransform& Graphic::Rect() {
    return *GetObject().GetOrAddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (Canvas* c : t->GetObject().GetComponents<Canvas>())
            if (c->Enabled()) return c;
    return nullptr;
}

glm::vec4 Graphic::FinalColor() const {
    glm::vec4 c = Color * Tint;
    // Groups affect only alpha: 0.8 in Color, 0.5 in Tint and 0.5 inherited give 0.2.
    c.w *= CanvasGroup::InheritedAlpha(GetObject());
    return c;
}

bool Graphic::Raycast(glm::vec2 screenPoint, const ScreenProjection* camera) {
    if (!UiSpace::RectangleContainsScreenPoint(Rect(), screenPoint, camera)) return false;
    if (TouchFilter) {
        try {
            // A filter that throws counts as a miss, so the exception does not leave the hit test.
            return TouchFilter(screenPoint, camera);
        } catch (...) {
            return false;
        }
    }
    return true;
}

void Graphic::PopulateMesh(VertexHelper& mesh) {
    const wh::Rect r = Rect().GetRect();
    // Tint and group alpha are left out of the vertices; they come in through FinalColor.
    const glm::vec4 c = Color;
    mesh.AddQuad({{r.X, r.Y, 0}, c, {0, 0}}, {{r.X, r.Y + r.Height, 0}, c, {0, 1}},
                 {{r.X + r.Width, r.Y + r.Height, 0}, c, {1, 1}}, {{r.X + r.Width, r.Y, 0}, c, {1, 0}});
}

const VertexHelper& Graphic::BuildMesh() {
    // The buffer is reused, so a reference returned earlier shows the new mesh after this call.
    Mesh_.Clear();
    PopulateMesh(Mesh_);
    for (MeshEffect* effect : GetObject().GetComponents<MeshEffect>())
        if (effect->Enabled()) effect->ModifyMesh(Mesh_);
    return Mesh_;
}

void Graphic::LoadFields(FieldReader& fields) {
    Color = fields.Color("color", Color);
    Material = fields.String("material", Material);
    RaycastTarget = fields.Bool("raycastTarget", RaycastTarget);
}

} // namespace wh
