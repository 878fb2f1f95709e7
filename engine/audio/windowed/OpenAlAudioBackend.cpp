/*
 * Plays voices through OpenAL, with one source per voice id and one buffer per clip, shared by its
 * voices. StartVoice gets the buffer, creates the source and sets it up through Apply; UpdateVoice
 * runs Apply again with the new state, and StopVoice deletes the source while the buffer stays for
 * later starts. Distance is already part of the gain that arrives, so OpenAL's own attenuation is
 * switched off and positions serve only for panning. A voice that could not start has no entry in
 * Sources_, and its later updates and stop do nothing.
 */
#include "engine/audio/windowed/OpenAlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/Log.h"

namespace wh {

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(std::string& why) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        why = "the default OpenAL device does not open";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // On failure whatever was already made is released here, since no backend object exists yet to
    // do it.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        why = "no OpenAL context on the default device";
        return nullptr;
    }
    alDistanceModel(AL_NONE);
    std::unique_ptr<OpenAlAudioBackend> b(new OpenAlAudioBackend());
    b->Device_ = device;
    b->Context_ = context;
    return b;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    // Sources go before buffers: OpenAL refuses to delete a buffer still attached to a source. The
    // context must last until both are gone, and the device until the context is destroyed.
    for (const auto& [id, source] : Sources_) {
        ALuint s = source;
        alSourceStop(s);
        alDeleteSources(1, &s);
    }
    for (const auto& [clip, entry] : Buffers_) {
        ALuint b = entry.second;
        alDeleteBuffers(1, &b);
    }
    alcMakeContextCurrent(nullptr);
    if (Context_) alcDestroyContext(static_cast<ALCcontext*>(Context_));
    if (Device_) alcCloseDevice(static_cast<ALCdevice*>(Device_));
}

unsigned OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // Keyed by the clip's address, so samples are uploaded once per clip object. Failures are not
    // cached; each new start tries again and repeats the warning.
    if (auto it = Buffers_.find(clip.get()); it != Buffers_.end()) return it->second.second;
    ALenum format = 0;
    if (clip->Channels() == 1)
        format = AL_FORMAT_MONO16;
    else if (clip->Channels() == 2)
        format = AL_FORMAT_STEREO16;
    else {
        Log::Warning("audio: clip '" + clip->Name() + "' has " + std::to_string(clip->Channels()) +
                     " channels; only mono and stereo are played");
        return 0;
    }
    // Clears any earlier error, so the check below reports on these calls alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& s = clip->Samples();
    alBufferData(buffer, format, s.data(), ALsizei(s.size() * sizeof(std::int16_t)),
                 ALsizei(clip->Frequency()));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Warning("audio: OpenAL refused the samples of clip '" + clip->Name() + "'");
        return 0;
    }
    Buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenAlAudioBackend::Apply(unsigned source, const AudioVoiceState& v, bool start) {
    const ALuint s = source;
    alSourcef(s, AL_GAIN, std::max(0.0f, v.Gain));
    // OpenAL needs a positive pitch; a source at pitch 0 is held instead.
    alSourcef(s, AL_PITCH, std::max(v.Pitch, 0.01f));
    alSourcei(s, AL_LOOPING, v.Loop ? AL_TRUE : AL_FALSE);
    const float pan = std::clamp(v.Pan, -1.0f, 1.0f);
    // Puts the source on a unit half circle in front of the listener, so its distance stays 1
    // whatever the pan: 0 is straight ahead at (0, 0, -1), 0.6 gives (0.6, 0, -0.8). The clamp
    // above keeps the root's argument from going negative.
    alSource3f(s, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    const bool hold = v.Paused || v.Pitch <= 0.0f;
    ALint state = 0;
    // An update acts only on a change between playing and paused, because alSourcePlay on a
    // playing source would start it over. A source that ran out is stopped, matches neither case
    // and is left alone.
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (start) {
        // The offset is set at the start only; afterwards OpenAL keeps its own position, and
        // seeking every frame would disturb playback.
        alSourcef(s, AL_SEC_OFFSET, float(v.Time));
        if (!hold)
            alSourcePlay(s);
        else
            alSourcePause(s);
    } else if (hold && state == AL_PLAYING) {
        alSourcePause(s);
    } else if (!hold && state == AL_PAUSED) {
        alSourcePlay(s);
    }
}

void OpenAlAudioBackend::StartVoice(const AudioVoiceState& voice) {
    if (!voice.Clip || !voice.Clip->HasData()) return;
    const unsigned buffer = BufferFor(voice.Clip);
    if (!buffer) return;
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return; // out of hardware voices: this one stays silent
    alSourcei(source, AL_BUFFER, ALint(buffer));
    // Positions are relative to the listener, so the pan in Apply holds wherever the listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    Sources_[voice.Id] = source;
    Apply(source, voice, true);
}

void OpenAlAudioBackend::UpdateVoice(const AudioVoiceState& voice) {
    auto it = Sources_.find(voice.Id);
    if (it != Sources_.end()) Apply(it->second, voice, false);
}

void OpenAlAudioBackend::StopVoice(std::uint64_t id) {
    auto it = Sources_.find(id);
    if (it == Sources_.end()) return;
    ALuint s = it->second;
    alSourceStop(s);
    alDeleteSources(1, &s);
    Sources_.erase(it);
}

} // namespace wh
