/*
 * Subscribes to the toggle on its own object and asks SoundManager for a sound when the value
 * changes. Start keeps a reference to that toggle so OnDestroy can unsubscribe from the same one.
 * Without a toggle the component stays idle.
 */
#include "game/framework/ToggleSound.h"

#include "engine/core/Delegate.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/SoundManager.h"

namespace game {

void ToggleSound::Start() {
    wh::Toggle* toggle = GetObject().GetComponent<wh::Toggle>();
    if (!toggle) return;
    Toggle_ = toggle;
    toggle->OnValueChanged += wh::Delegate(this, &ToggleSound::OnValueChanged);
}

void ToggleSound::OnDestroy() {
    if (wh::Toggle* toggle = Toggle_.Get())
        toggle->OnValueChanged -= wh::Delegate(this, &ToggleSound::OnValueChanged);
}

void ToggleSound::OnValueChanged(bool on) {
    if (!on && onlyopen) return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayerSound(soundname.empty() ? wh::GlobalConst::SOUND_BUTTON : soundname, 1.0f, 1.0f);
}

void ToggleSound::LoadFields(wh::FieldReader& fields) {
    soundname = fields.String("soundname", soundname);
    onlyopen = fields.Bool("onlyopen", onlyopen);
}

// Copies the two settings only. Toggle_ is left alone, because each component finds the toggle on
// its own object in Start.
void ToggleSound::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* other = dynamic_cast<const ToggleSound*>(&source)) {
        soundname = other->soundname;
        onlyopen = other->onlyopen;
    }
}

} // namespace game
