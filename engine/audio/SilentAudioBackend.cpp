/*
 * Keeps a table of voices by id that the start, update and stop calls edit, plus a capped list of
 * started clip names, for the queries to read.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace wh {

void SilentAudioBackend::StartVoice(const AudioVoiceState& voice) {
    Voices_[voice.Id] = voice;
    ++Started_;
    if (History_.size() >= MaxHistory) History_.erase(History_.begin());
    // A voice without a clip is recorded as an empty name, so each start adds one entry.
    History_.push_back(voice.Clip ? voice.Clip->Name() : std::string());
}

void SilentAudioBackend::UpdateVoice(const AudioVoiceState& voice) {
    auto it = Voices_.find(voice.Id);
    // An unknown id is ignored; inserting it would bring a stopped voice back.
    if (it != Voices_.end()) it->second = voice;
}

void SilentAudioBackend::StopVoice(std::uint64_t id) {
    Voices_.erase(id);
}

std::vector<AudioVoiceState> SilentAudioBackend::Voices() const {
    std::vector<AudioVoiceState> out;
    for (const auto& [id, v] : Voices_)
        out.push_back(v);
    return out;
}

const AudioVoiceState* SilentAudioBackend::Find(std::uint64_t id) const {
    auto it = Voices_.find(id);
    // The pointer holds until this voice is stopped; map nodes stay put when other voices come and
    // go.
    return it == Voices_.end() ? nullptr : &it->second;
}

int SilentAudioBackend::CountPlaying(const std::string& clipName) const {
    int n = 0;
    for (const auto& [id, v] : Voices_)
        if (v.Clip && v.Clip->Name() == clipName) ++n;
    return n;
}

} // namespace wh
