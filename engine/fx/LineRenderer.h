#pragma once
// A polyline of points with a width and a colour that vary from its start to
// its end. Points are world positions, or local to the object's transform
// when UseWorldSpace is off.
#include <vector>

#include "engine/fx/Renderer.h"

namespace wh {

class LineRenderer : public Renderer {
public:
    static constexpr int MaxPositions = 65536;

    RendererKind Kind() const override { return RendererKind::Line; }

    int PositionCount() const { return int(Positions_.size()); }
    /// Resizes (new points at the origin); clamped to 0..MaxPositions.
    void SetPositionCount(int count);
    /// False (and an error) for an index outside 0..PositionCount-1.
    bool SetPosition(int index, const glm::vec3& position);
    /// The point, or the origin for a bad index.
    glm::vec3 GetPosition(int index) const;
    /// Replaces every point (at most MaxPositions are kept).
    void SetPositions(const std::vector<glm::vec3>& positions);
    const std::vector<glm::vec3>& Positions() const { return Positions_; }
    /// Points in world space, whatever the line's space.
    std::vector<glm::vec3> WorldPositions() const;

    bool UseWorldSpace() const { return UseWorldSpace_; }
    void SetUseWorldSpace(bool world) { UseWorldSpace_ = world; }
    /// Joins the last point back to the first.
    bool Loop() const { return Loop_; }
    void SetLoop(bool loop) { Loop_ = loop; }

    /// World units, >= 0.
    float StartWidth() const { return StartWidth_; }
    void SetStartWidth(float w) { StartWidth_ = w < 0 ? 0 : w; }
    float EndWidth() const { return EndWidth_; }
    void SetEndWidth(float w) { EndWidth_ = w < 0 ? 0 : w; }
    /// Both widths at once.
    void SetWidth(float w) { SetStartWidth(w), SetEndWidth(w); }
    float WidthMultiplier() const { return WidthMultiplier_; }
    void SetWidthMultiplier(float m) { WidthMultiplier_ = m < 0 ? 0 : m; }
    glm::vec4 StartColor() const { return StartColor_; }
    void SetStartColor(const glm::vec4& c) { StartColor_ = c; }
    glm::vec4 EndColor() const { return EndColor_; }
    void SetEndColor(const glm::vec4& c) { EndColor_ = c; }
    void SetColor(const glm::vec4& c) { StartColor_ = EndColor_ = c; }

    /// Width and colour at `t` in 0..1 along the line (clamped), multiplier included.
    float WidthAt(float t) const;
    glm::vec4 ColorAt(float t) const;

    /// Fields (besides the renderer's): "positions" [[x,y,z]...], "useWorldSpace",
    /// "loop", "startWidth", "endWidth", "width", "widthMultiplier",
    /// "startColor", "endColor", "color".
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    std::vector<glm::vec3> Positions_;
    bool UseWorldSpace_ = true;
    bool Loop_ = false;
    float StartWidth_ = 1.0f;
    float EndWidth_ = 1.0f;
    float WidthMultiplier_ = 1.0f;
    glm::vec4 StartColor_{1.0f};
    glm::vec4 EndColor_{1.0f};
};

} // namespace wh
