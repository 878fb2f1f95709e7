#pragma once
// A canvas: the root of a tree of UI objects that draws and takes touches
// as one layer. A root canvas (no canvas above it) is laid out in pixel
// space: its rect is the screen divided by its scale factor (canvas units),
// centred on the screen, and its transform scales canvas units to pixels.
// With ScaleWithScreenSize the factor blends the width and height ratios of
// the screen to the reference resolution (1080 x 1920 portrait by default).
//
// Draw and touch order: root canvases by SortOrder (ties keep scene order),
// and inside a canvas parents before children, siblings in order, so the
// last sibling is drawn on top and is hit first. A nested canvas draws in
// place unless it overrides sorting, when it sorts with the root canvases.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScreenProjection.h"

namespace wh {

class RectTransform;
class World;

enum class CanvasRenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Behaviour {
public:
    static constexpr glm::vec2 DefaultReferenceResolution{1080.0f, 1920.0f};

    CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 ReferenceResolution = DefaultReferenceResolution; ///< canvas units, > 0
    float MatchWidthOrHeight = 0.5f; ///< 0 = follow the width ratio, 1 = the height ratio
    float ConstantScale = 1.0f;      ///< scale factor of ConstantPixelSize, > 0
    int SortOrder = 0;
    bool OverrideSorting = false; ///< a nested canvas that sorts like a root one

    /// The camera of ScreenSpaceCamera and WorldSpace canvases (for their
    /// hit tests and conversions); null means pixel space. Not owned: when
    /// the camera is an engine Object it is forgotten once destroyed.
    void SetWorldCamera(const ScreenProjection* camera);
    const ScreenProjection* WorldCamera() const;

    bool IsRootCanvas() const;
    /// The topmost canvas of this one's tree (itself for a root).
    Canvas* RootCanvas();
    /// Canvas units to pixels of the root canvas; 1 for world-space canvases.
    float ScaleFactor() const;
    /// Sort order as drawing sees it: own for roots and overriding canvases,
    /// else the root's.
    int EffectiveSortOrder();

    /// Lays a root screen-space canvas over a screen of `screenSize` pixels.
    void FitToScreen(glm::vec2 screenSize);
    /// The canvas's rect (added when missing).
    RectTransform& Rect();
    /// What the layout pass last saw of this canvas's tree (roots use it).
    LayoutState& LayoutCache() { return Layout_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(FieldReader& fields) override;

    /// The enabled canvases of `world` (active in the hierarchy), in the order
    /// they were enabled: the layout pass visits these instead of every object.
    static std::vector<Canvas*> EnabledCanvases(const World& world);
    ~Canvas() override;

private:
    float ComputedScale(glm::vec2 screenSize) const;

    float ScaleFactor_ = 1.0f;
    const ScreenProjection* Camera_ = nullptr;
    ObjectHandle CameraHandle_;
    bool CameraTracked_ = false;
    LayoutState Layout_;
    World* Listed_ = nullptr;
};

} // namespace wh
