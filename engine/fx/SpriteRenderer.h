#pragma once
// Draws one sprite (by name) as a quad in the world, tinted, optionally
// mirrored, sorted among transparent draws by sorting layer and order.
#include <string>

#include "engine/fx/Renderer.h"

namespace wh {

class SpriteRenderer : public Renderer {
public:
    RendererKind Kind() const override { return RendererKind::Sprite; }

    /// Sprite asset name ("" draws nothing).
    const std::string& Sprite() const { return Sprite_; }
    void SetSprite(std::string name) { Sprite_ = std::move(name); }
    glm::vec4 Color() const { return Color_; }
    void SetColor(const glm::vec4& rgba) { Color_ = rgba; }
    bool FlipX() const { return FlipX_; }
    void SetFlipX(bool flip) { FlipX_ = flip; }
    bool FlipY() const { return FlipY_; }
    void SetFlipY(bool flip) { FlipY_ = flip; }
    /// Quad size in local units, >= 0 (the sprite's own size by default, 1 x 1).
    glm::vec2 Size() const { return Size_; }
    void SetSize(const glm::vec2& size) { Size_ = glm::max(size, glm::vec2(0.0f)); }

    /// Fields (besides the renderer's): "sprite", "color", "flipX", "flipY", "size".
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    std::string Sprite_;
    glm::vec4 Color_{1.0f};
    bool FlipX_ = false;
    bool FlipY_ = false;
    glm::vec2 Size_{1.0f};
};

} // namespace wh
