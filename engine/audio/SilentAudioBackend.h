#pragma once
// The headless audio output: produces no sound but remembers every voice it
// was given (clip, gain, pan, pitch, paused, when it will end), so tests and
// the headless game can see what would be heard.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace wh {

class SilentAudioBackend final : public AudioBackend {
public:
    static constexpr std::size_t MaxHistory = 256; ///< started clip names kept, oldest dropped first

    const char* Name() const override { return "silent"; }
    void StartVoice(const AudioVoiceState& voice) override;
    void UpdateVoice(const AudioVoiceState& voice) override;
    void StopVoice(std::uint64_t id) override;
    void EndFrame(double clock) override { Clock_ = clock; }

    /// Voices that play now, by id (start order).
    std::vector<AudioVoiceState> Voices() const;
    const AudioVoiceState* Find(std::uint64_t id) const;
    /// Voices playing the named clip now.
    int CountPlaying(const std::string& clipName) const;
    std::size_t StartedCount() const { return Started_; }
    /// Names of the clips started, oldest first (the last MaxHistory).
    const std::vector<std::string>& History() const { return History_; }
    double Clock() const { return Clock_; }

private:
    std::map<std::uint64_t, AudioVoiceState> Voices_;
    std::vector<std::string> History_;
    std::size_t Started_ = 0;
    double Clock_ = 0;
};

} // namespace wh
