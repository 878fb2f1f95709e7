#pragma once
// The process-wide audio state: the output backend (silent unless a device
// was chosen and opened), the global pause and volume that the listener
// exposes, and the audio clock. The clock advances by unscaled frame time
// while audio is not paused; audio ignores the game's time scale, as sounds
// and fades must go on while the game is stopped.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace wh {

class AudioSystem {
public:
    /// The current backend; a silent one until another is set.
    static AudioBackend& Backend();
    /// Replaces the backend (null: silent). Voices already started stay on the old one and are lost.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    /// Picks the output: with `wantDevice` and an OpenAL build, the default
    /// device when it opens; otherwise (or when it fails) the silent backend.
    /// Returns the chosen backend's name.
    static const char* ChooseBackend(bool wantDevice);

    static bool Paused();
    static void SetPaused(bool paused);
    /// Listener volume, 0..1.
    static float Volume();
    static void SetVolume(float volume);
    /// Seconds of unpaused audio time.
    static double Clock();
    static void AdvanceClock(double seconds);

    /// Back to the start-up state: silent backend, not paused, volume 1, clock 0.
    static void Reset();
    /// A fresh id for a voice.
    static std::uint64_t NextVoiceId();
};

} // namespace wh
