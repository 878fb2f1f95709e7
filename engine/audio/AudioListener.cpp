/*
 * Tracks the enabled listeners of each world and forwards the global pause and volume to
 * AudioSystem. The listener at the front of a world's list is the one in effect. Listed_ is set
 * exactly while this listener is in the list, so disabling and destruction do not both remove it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/PerWorldList.h"

namespace wh {

namespace {
PerWorldList<AudioListener>& Listeners() {
    static PerWorldList<AudioListener> list;
    return list;
}
} // namespace

AudioListener::~AudioListener() {
    if (Listed_) Listeners().Remove(*this);
}

void AudioListener::OnEnable() {
    Listed_ = &GetObject().GetWorld();
    Listeners().Add(*Listed_, *this);
    // Tested for exactly 2 so that a third or fourth listener does not repeat the warning.
    if (Listeners().Items(*Listed_).size() == 2)
        Log::Warning("There are 2 audio listeners in the scene; '" + GetObject().Name() + "' is not used");
}

void AudioListener::OnDisable() {
    if (Listed_) Listeners().Remove(*this);
    Listed_ = nullptr;
}

AudioListener* AudioListener::Active(const World& world) {
    auto all = Listeners().Items(world);
    return all.empty() ? nullptr : all.front();
}

void AudioListener::SetPause(bool paused) {
    AudioSystem::SetPaused(paused);
}
bool AudioListener::Pause() {
    return AudioSystem::Paused();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::SetVolume(volume);
}
float AudioListener::Volume() {
    return AudioSystem::Volume();
}

} // namespace wh
