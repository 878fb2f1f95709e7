/*
 * Fits root canvases to the screen and answers questions about a canvas's place in its tree.
 * FitToScreen gets a factor from ComputedScale, keeps it in ScaleFactor_ and derives the rect and
 * transform from it; nested canvases read the factor of their root. The root is looked up through
 * the parents on each call and disabled canvases are passed over, so enabling or disabling one can
 * change the answers. Enabled canvases are also kept in a list per World.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/PerWorldList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace wh {

namespace {
PerWorldList<Canvas>& Listed() {
    static PerWorldList<Canvas> list;
    return list;
}
} // namespace

void Canvas::Awake() {
    Rect();
}

Canvas::~Canvas() {
    // Covers a canvas destroyed while still listed, which would leave a dangling pointer in the
    // list. OnDisable clears Listed_, so a canvas already removed is not removed twice.
    if (Listed_) Listed().Remove(*this);
}

void Canvas::OnEnable() {
    Listed_ = &GetObject().GetWorld();
    Listed().Add(*Listed_, *this);
}

void Canvas::OnDisable() {
    if (Listed_) Listed().Remove(*this);
    Listed_ = nullptr;
}

std::vector<Canvas*> Canvas::EnabledCanvases(const World& world) {
    return Listed().Items(world);
}

RectTransform& Canvas::Rect() {
    return *GetObject().GetOrAddComponent<RectTransform>();
}

void Canvas::SetWorldCamera(const ScreenProjection* camera) {
    Camera_ = camera;
    // A camera that is also an engine Object is tracked by handle, so WorldCamera can tell when it
    // is destroyed. For any other camera just the raw pointer is kept, and the caller must replace
    // it before the camera dies.
    const auto* object = dynamic_cast<const Object*>(camera);
    CameraTracked_ = object != nullptr;
    CameraHandle_ = object ? object->Handle() : ObjectHandle{};
}

const ScreenProjection* Canvas::WorldCamera() const {
    if (CameraTracked_ && !Object::Resolve(CameraHandle_)) return nullptr;
    return Camera_;
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (Canvas* c : t->GetObject().GetComponents<Canvas>())
            if (c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (Canvas* c : t->GetObject().GetComponents<Canvas>())
            if (c->Enabled()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    if (RenderMode == CanvasRenderMode::WorldSpace) return 1.0f;
    Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    return root == this ? ScaleFactor_ : root->ScaleFactor();
}

int Canvas::EffectiveSortOrder() {
    if (OverrideSorting || IsRootCanvas()) return SortOrder;
    return RootCanvas()->SortOrder;
}

float Canvas::ComputedScale(glm::vec2 screen) const {
    if (ScaleMode == CanvasScaleMode::ConstantPixelSize)
        return std::isfinite(ConstantScale) && ConstantScale > 0 ? ConstantScale : 1.0f;
    const glm::vec2 ref = ReferenceResolution;
    if (!(ref.x > 0) || !(ref.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1.0f;
    // Blend in log space, so a screen twice as wide and half as tall as the
    // reference scales by 1 at a match of 0.5.
    const float match =
        std::isfinite(MatchWidthOrHeight) ? std::fmin(std::fmax(MatchWidthOrHeight, 0.0f), 1.0f) : 0.0f;
    const float logW = std::log2(screen.x / ref.x);
    const float logH = std::log2(screen.y / ref.y);
    return std::exp2(logW + (logH - logW) * match);
}

void Canvas::FitToScreen(glm::vec2 screen) {
    if (RenderMode == CanvasRenderMode::WorldSpace || !IsRootCanvas()) return;
    ScaleFactor_ = ComputedScale(screen);
    RectTransform& rect = Rect();
    const glm::vec2 size = screen / ScaleFactor_;
    if (rect.AnchorMin() != glm::vec2(0.5f) || rect.AnchorMax() != glm::vec2(0.5f))
        rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    if (rect.Pivot() != glm::vec2(0.5f)) rect.SetPivot(glm::vec2(0.5f));
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    Transform& t = GetTransform();
    const glm::vec3 world(screen * 0.5f, 0.0f);
    if (t.Position() != world) t.SetPosition(world);
    if (t.Rotation() != glm::quat(1, 0, 0, 0)) t.SetRotation(glm::quat(1, 0, 0, 0));
    // The parent (the UI root) is expected at unit scale; divide it out anyway.
    glm::vec3 parentScale(1.0f);
    if (const Transform* p = t.Parent()) parentScale = p->LossyScale();
    const glm::vec3 scale(ScaleFactor_ / (parentScale.x != 0 ? parentScale.x : 1.0f),
                          ScaleFactor_ / (parentScale.y != 0 ? parentScale.y : 1.0f),
                          ScaleFactor_ / (parentScale.z != 0 ? parentScale.z : 1.0f));
    if (t.LocalScale() != scale) t.SetLocalScale(scale);
}

void Canvas::LoadFields(FieldReader& fields) {
    const std::string mode = fields.String("renderMode", "ScreenSpaceOverlay");
    if (mode == "ScreenSpaceCamera")
        RenderMode = CanvasRenderMode::ScreenSpaceCamera;
    else if (mode == "WorldSpace")
        RenderMode = CanvasRenderMode::WorldSpace;
    else if (mode == "ScreenSpaceOverlay")
        RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    else
        fields.Error("unknown renderMode '" + mode + "'");
    const std::string scale = fields.String("scaleMode", "ScaleWithScreenSize");
    if (scale == "ConstantPixelSize")
        ScaleMode = CanvasScaleMode::ConstantPixelSize;
    else if (scale == "ScaleWithScreenSize")
        ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    else
        fields.Error("unknown scaleMode '" + scale + "'");
    const glm::vec2 ref = fields.Vec2("referenceResolution", ReferenceResolution);
    if (ref.x > 0 && ref.y > 0 && ref.x <= Screen::MaxSide && ref.y <= Screen::MaxSide)
        ReferenceResolution = ref;
    else
        fields.Error("referenceResolution must be positive");
    MatchWidthOrHeight = fields.Float("matchWidthOrHeight", MatchWidthOrHeight);
    ConstantScale = fields.Float("scaleFactor", ConstantScale);
    SortOrder = fields.Int("sortOrder", SortOrder);
    OverrideSorting = fields.Bool("overrideSorting", OverrideSorting);
}

} // namespace wh
