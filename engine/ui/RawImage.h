#pragma once
// A texture (often a render target) drawn over the rect with a UV window.
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace wh {

class RawImage : public Graphic {
public:
    std::string Texture;                 ///< texture asset name, or the name of a render target
    const void* TextureHandle = nullptr; ///< a render texture set at run time (renderer-owned)
    wh::Rect UvRect{0, 0, 1, 1};

    void LoadFields(FieldReader& fields) override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;
};

} // namespace wh
