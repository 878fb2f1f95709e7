#include "game/framework/ui/ColorCorrentionEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/fx/Material.h"
#include "engine/render/Graphics.h"

namespace game {

void ColorCorrentionEffect::Register() {
    if (!wh::ComponentRegistry::Contains("ColorCorrentionEffect"))
        wh::ComponentRegistry::Register<ColorCorrentionEffect>("ColorCorrentionEffect");
}

void ColorCorrentionEffect::Reset() {
    _stop = false;
    saturation = 1;
}

void ColorCorrentionEffect::OnEnable() {
    Reset();
    // Every renderer we drive draws image effects, so a shader name is all
    // the support check there is.
    if (shader.empty()) SetEnabled(false);
}

void ColorCorrentionEffect::OnDisable() {
    Material_.reset();
}

void ColorCorrentionEffect::Step(float dt) {
    if (_stop) return;
    if (saturation > targetSaturation && _time > 0) saturation -= saturation * dt / _time;
    // A long frame may overshoot below the target: settle exactly on it.
    if (saturation <= targetSaturation || _time <= 0) {
        saturation = targetSaturation;
        _stop = true;
    }
}

// Unscaled: the match's end may stop game time while the picture still fades.
void ColorCorrentionEffect::Update() {
    Step(wh::Time::UnscaledDeltaTime());
}

void ColorCorrentionEffect::OnRenderImage(wh::RenderTexture& source, wh::RenderTexture* destination) {
    if (!Material_) Material_ = std::make_shared<wh::Material>(shader, "ColorCorrentionEffect");
    Material_->SetFloat("_Saturation", saturation);
    wh::Graphics::Blit(&source, destination, Material_.get());
}

void ColorCorrentionEffect::LoadFields(wh::FieldReader& fields) {
    shader = fields.String("shader", shader);
    const float t = fields.Float("time", _time);
    if (t > 0) _time = t;
    targetSaturation = fields.Float("targetSaturation", targetSaturation);
}

} // namespace game
