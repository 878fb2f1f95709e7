#pragma once
// A sprite drawn over the rect: simple (stretched), sliced (nine-patch by
// the sprite's borders) or filled (cut by a fill amount, horizontally,
// vertically or radially). Sprite sizes come from a resolver the asset
// layer installs; without one, SetNativeSize reports and changes nothing.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace wh {

struct SpriteInfo {
    std::string Name;
    glm::vec2 Size{0.0f};   ///< pixels
    glm::vec4 Border{0.0f}; ///< pixels: left, bottom, right, top (for sliced drawing)
};

enum class ImageType : std::uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    using SpriteResolver = std::function<bool(const std::string& name, SpriteInfo& out)>;
    /// Installed by the asset layer; tests may install their own.
    static void SetSpriteResolver(SpriteResolver resolver);
    static bool ResolveSprite(const std::string& name, SpriteInfo& out);

    const std::string& Sprite() const { return Sprite_; }
    void SetSprite(std::string name) { Sprite_ = std::move(name); }
    ImageType Type = ImageType::Simple;
    FillMethod Fill = FillMethod::Radial360;
    int FillOrigin = 0; ///< Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; radial: start edge 0..3
    bool FillClockwise = true;
    bool PreserveAspect = false;
    float FillAmount() const { return FillAmount_; }
    void SetFillAmount(float amount); ///< clamped to [0, 1]

    /// Resizes the rect to the sprite's pixel size. False when the sprite is unknown.
    bool SetNativeSize();

    void LoadFields(FieldReader& fields) override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;

private:
    void PopulateSliced(VertexHelper& mesh, const SpriteInfo& sprite);
    void PopulateFilled(VertexHelper& mesh);

    std::string Sprite_;
    float FillAmount_ = 1.0f;
};

} // namespace wh
