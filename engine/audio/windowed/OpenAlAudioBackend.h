#pragma once
// Audio through OpenAL (Soft): one OpenAL source per voice, one buffer per
// clip. Distance roll-off is already in the gain the engine computes, so the
// OpenAL distance model is switched off and a spatial voice is only placed
// left or right of the listener by its pan.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace wh {

class OpenAlAudioBackend final : public AudioBackend {
public:
    /// Opens the default device; null (and `why`) when there is none, as on a
    /// machine without a sound card. ALSOFT_DRIVERS=null gives a device that
    /// plays into nothing, for tests.
    static std::unique_ptr<OpenAlAudioBackend> Open(std::string& why);
    ~OpenAlAudioBackend() override;

    const char* Name() const override { return "openal"; }
    void StartVoice(const AudioVoiceState& voice) override;
    void UpdateVoice(const AudioVoiceState& voice) override;
    void StopVoice(std::uint64_t id) override;

    /// OpenAL sources alive now (voices of metadata-only clips have none).
    std::size_t SourceCount() const { return Sources_.size(); }
    std::size_t BufferCount() const { return Buffers_.size(); }

private:
    OpenAlAudioBackend() = default;
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Apply(unsigned source, const AudioVoiceState& voice, bool start);

    void* Device_ = nullptr;
    void* Context_ = nullptr;
    std::map<std::uint64_t, unsigned> Sources_;
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, unsigned>> Buffers_;
};

} // namespace wh
