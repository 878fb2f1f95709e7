#pragma once
// A texture (often a render target) drawn over the rect with a UV window.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace wh {

class RenderTexture; // the renderer's; the UI only holds it for the backend to draw

class RawImage : public Graphic {
public:
    std::string Texture; ///< texture asset name, or the name of a render target
    wh::Rect UvRect{0, 0, 1, 1};

    /// A render texture set at run time, drawn instead of `Texture`. The image
    /// does not keep it alive: once its owner lets it go, the image reads none.
    void SetRenderTexture(const std::shared_ptr<RenderTexture>& texture) { RenderTexture_ = texture; }
    /// The render texture, or null when none was set or it was destroyed.
    std::shared_ptr<RenderTexture> GetRenderTexture() const { return RenderTexture_.lock(); }

    void LoadFields(FieldReader& fields) override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;

private:
    std::weak_ptr<RenderTexture> RenderTexture_;
};

} // namespace wh
