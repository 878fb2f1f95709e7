/*
 * Keeps one process-wide State behind static functions, created by the first call that needs it.
 * Backend() fills in the silent backend on demand and SetBackend swaps null for it, so callers get
 * a usable reference without any setup. ChooseBackend goes through both to settle the output and
 * report its name.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#if defined(WARHOST_OPENAL)
#include "engine/audio/windowed/OpenAlAudioBackend.h"
#endif

namespace wh {

namespace {
struct State {
    std::unique_ptr<AudioBackend> Backend;
    bool Paused = false;
    float Volume = 1.0f;
    double Clock = 0;
    // Starts at 1 because AudioSource keeps id 0 for a stopped main voice.
    std::uint64_t NextVoice = 1;
};
State& S() {
    static State s;
    return s;
}
} // namespace

AudioBackend& AudioSystem::Backend() {
    if (!S().Backend) S().Backend = std::make_unique<SilentAudioBackend>();
    return *S().Backend;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    S().Backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

const char* AudioSystem::ChooseBackend(bool wantDevice) {
#if defined(WARHOST_OPENAL)
    if (wantDevice) {
        std::string why;
        if (auto device = OpenAlAudioBackend::Open(why)) {
            SetBackend(std::move(device));
            return Backend().Name();
        }
        Log::Info("audio: no sound device (" + why + "); sounds stay silent");
    }
#else
    if (wantDevice) Log::Info("audio: built without OpenAL; sounds stay silent");
#endif
    // Reached whenever no device was opened; a backend set earlier is dropped here too.
    SetBackend(nullptr);
    return Backend().Name();
}

bool AudioSystem::Paused() {
    return S().Paused;
}
void AudioSystem::SetPaused(bool paused) {
    S().Paused = paused;
}
float AudioSystem::Volume() {
    return S().Volume;
}
void AudioSystem::SetVolume(float volume) {
    S().Volume = std::clamp(volume, 0.0f, 1.0f);
}
double AudioSystem::Clock() {
    return S().Clock;
}
void AudioSystem::AdvanceClock(double seconds) {
    // Does not look at Paused: the caller has to hold the clock. Zero and negative steps are
    // ignored.
    if (seconds > 0) S().Clock += seconds;
}

// NextVoice keeps counting, so ids handed out before a reset do not come back.
void AudioSystem::Reset() {
    S().Backend = std::make_unique<SilentAudioBackend>();
    S().Paused = false;
    S().Volume = 1.0f;
    S().Clock = 0;
}

std::uint64_t AudioSystem::NextVoiceId() {
    return S().NextVoice++;
}

} // namespace wh
