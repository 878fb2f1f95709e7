#pragma once
// What an audio output does with the engine's voices. The engine keeps all
// the bookkeeping (what plays, where in its clip, at what computed gain and
// pan, until when); a backend only turns voices into sound. Each voice is
// started once, updated every frame while it lives, and stopped once.
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace wh {

struct AudioVoiceState {
    std::uint64_t Id = 0; ///< unique for the process
    std::shared_ptr<const AudioClip> Clip;
    bool Loop = false;
    bool OneShot = false;
    bool Paused = false; ///< by its source or by the global pause
    double Time = 0;     ///< seconds into the clip
    float Pitch = 1;     ///< playback rate, 0..3
    float Gain = 1;      ///< final linear gain: volume, roll-off, listener volume, mute
    float Pan = 0;       ///< -1 left .. +1 right, from the listener's point of view
    double EndsAt =
        std::numeric_limits<double>::infinity(); ///< audio-clock seconds; infinite when looping or halted
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual void StartVoice(const AudioVoiceState& voice) = 0;
    virtual void UpdateVoice(const AudioVoiceState& voice) = 0;
    virtual void StopVoice(std::uint64_t id) = 0;
    /// Once per frame after the updates; `clock` is the audio clock in seconds.
    virtual void EndFrame(double clock) { (void)clock; }
};

} // namespace wh
