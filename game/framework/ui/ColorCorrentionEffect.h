#pragma once
// The battle camera's desaturation when a match is lost: once enabled, the
// picture's saturation decays from 1 towards targetSaturation with a time
// constant of _time seconds and settles exactly on it; every rendered frame
// goes through the saturation material ("_Saturation"). The material is
// made on first use and dropped when the effect is disabled.
#include <memory>
#include <string>

#include "engine/render/ImageEffect.h"

namespace wh {
class Material;
}

namespace game {

class ColorCorrentionEffect : public wh::ImageEffect {
public:
    std::string shader = "Hidden/Saturation"; ///< the saturation shader of the camera object
    float _time = 0.1f;                       ///< seconds, the decay's time constant, > 0
    float saturation = 1;
    float targetSaturation = 0.2f;

    bool Stopped() const { return _stop; }
    /// Starts the fade again from full colour.
    void Reset();
    /// Advances the fade by `dt` seconds (the frame's unscaled time in Update).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnRenderImage(wh::RenderTexture& source, wh::RenderTexture* destination) override;
    /// Fields: "shader", "time", "targetSaturation".
    void LoadFields(wh::FieldReader& fields) override;

    wh::Material* CurrentMaterial() const { return Material_.get(); }

    static void Register();

private:
    bool _stop = true;
    std::shared_ptr<wh::Material> Material_;
};

} // namespace game
