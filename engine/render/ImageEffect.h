#pragma once
// A full-screen effect on a camera: a behaviour on the camera's object whose
// OnRenderImage receives the camera's picture and writes the result, usually
// with Graphics::Blit through a material. Effects run in component order,
// each one's output feeding the next.
#include "engine/core/Behaviour.h"
#include "engine/render/RenderTexture.h"

namespace wh {

class ImageEffect : public Behaviour {
public:
    /// `destination` is the next effect's input or, for the last effect, the
    /// camera's target texture (null: the screen).
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

} // namespace wh
