#pragma once
// Plays a sprite sheet of tileX x tileY frames on its renderer by moving the
// main texture's offset, `fps` frames a second of game time. It writes the
// renderer's own material, so other users of the sheet keep still.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class UvAnimator : public wh::Behaviour {
public:
    float tileX = 24; ///< columns of the sheet, >= 1
    float tileY = 1;  ///< rows of the sheet, >= 1
    float fps = 10;   ///< frames per second of game time

    /// The frame shown at `t` seconds, with its texture scale and offset;
    /// false for a sheet with no frames.
    bool FrameAt(float t, glm::vec2& scale, glm::vec2& offset) const;

    void Update() override;
    /// Fields: "tileX", "tileY", "fps".
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();
};

} // namespace game
