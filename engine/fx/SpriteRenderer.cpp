/*
 * Loads and clones the sprite's fields on top of the base renderer's.
 */
#include "engine/fx/SpriteRenderer.h"

#include "engine/core/FieldReader.h"

namespace wh {

void SpriteRenderer::LoadFields(FieldReader& fields) {
    Renderer::LoadFields(fields);
    Sprite_ = fields.String("sprite", Sprite_);
    Color_ = fields.Color("color", Color_);
    FlipX_ = fields.Bool("flipX", FlipX_);
    FlipY_ = fields.Bool("flipY", FlipY_);
    // Goes through SetSize so loaded negatives are clamped: (-2, 3) becomes (0, 3).
    SetSize(fields.Vec2("size", Size_));
}

void SpriteRenderer::CopyFieldsFrom(const Component& source) {
    Renderer::CopyFieldsFrom(source);
    // A source of another renderer kind still passes on its base fields.
    if (const auto* s = dynamic_cast<const SpriteRenderer*>(&source)) {
        Sprite_ = s->Sprite_;
        Color_ = s->Color_;
        FlipX_ = s->FlipX_;
        FlipY_ = s->FlipY_;
        Size_ = s->Size_;
    }
}

} // namespace wh
