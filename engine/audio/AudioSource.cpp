/*
 * Plays clips as voices on the audio backend: one main voice for the source's own clip and a list
 * of overlapping one-shots. The source owns the playback times; Voices turns them, together with
 * volume, position and pause state, into the snapshots the backend receives. Once per frame the
 * shared list moves the clock, advances the sources and closes the backend's frame. Each started
 * voice must be stopped exactly once, whether by reaching its end, by Stop, by a clip change or by
 * the destructor. A MainId_ of 0 means there is no main voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/PerWorldList.h"

namespace wh {

namespace {
// Sources advance after LateUpdate so they hear this frame's positions.
PerWorldList<AudioSource>& Sources() {
    static PerWorldList<AudioSource> list(FramePhase::EndOfFrame,
                                          [](World&, const std::vector<AudioSource*>& all) {
                                              const double dt = Time::UnscaledDeltaTime();
                                              // The clock moves before the sources so that end
                                              // times stay steady. At clock 100, a voice 4 s into
                                              // a 10 s clip at pitch 1 ends at 106; after a 0.5 s
                                              // frame that is 100.5 + 5.5, again 106.
                                              if (!AudioSystem::Paused()) AudioSystem::AdvanceClock(dt);
                                              for (AudioSource* s : all)
                                                  s->Advance(dt);
                                              AudioSystem::Backend().EndFrame(AudioSystem::Clock());
                                          });
    return list;
}
} // namespace

AudioSource::~AudioSource() {
    // Voices must not outlive their source on the output.
    if (MainId_) AudioSystem::Backend().StopVoice(MainId_);
    for (const Voice& v : OneShots_)
        AudioSystem::Backend().StopVoice(v.Id);
    if (Listed_) Sources().Remove(*this);
}

void AudioSource::OnEnable() {
    Sources().Add(GetObject().GetWorld(), *this);
    // Listed before Play, so a voice started here belongs to a source that is already being
    // advanced.
    Listed_ = true;
    if (PlayOnAwake_ && Clip_) Play();
}

void AudioSource::OnDisable() {
    // Disabling ends all voices and clears the pause; enabling again starts afresh rather than
    // resuming.
    Stop();
    if (Listed_) Sources().Remove(*this);
    Listed_ = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves the running voice untouched. Another clip ends the main
    // voice, but one-shots hold their own clip and play on.
    if (clip == Clip_) return;
    StopMain();
    Clip_ = std::move(clip);
    MainTime_ = 0;
}

void AudioSource::SetVolume(float volume) {
    Volume_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
    Pitch_ = std::clamp(pitch, 0.0f, MaxPitch);
}
void AudioSource::SetSpatialBlend(float blend) {
    SpatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}
void AudioSource::SetMinDistance(float d) {
    MinDistance_ = std::max(0.0f, d);
    // Keeps the maximum above the minimum, so the linear roll-off never divides by zero. Raising
    // the minimum to 10 with a maximum of 5 moves the maximum to 10.01.
    if (MaxDistance_ <= MinDistance_) MaxDistance_ = MinDistance_ + 0.01f;
}
void AudioSource::SetMaxDistance(float d) {
    MaxDistance_ = std::max(d, MinDistance_ + 0.01f);
}

// The source's own pause always counts; the global one only when the source does not ignore it.
bool AudioSource::Halted() const {
    return Paused_ || (AudioSystem::Paused() && !IgnoreListenerPause_);
}

void AudioSource::ComputeSpatial(float& distanceFactor, float& pan) const {
    distanceFactor = 1.0f;
    pan = 0.0f;
    // A source with no spatial share skips the position work and keeps full gain and centre pan.
    if (SpatialBlend_ <= 0.0f) return;
    const glm::vec3 here = GetTransform().Position();
    // Without a listener, sounds are heard from the world origin.
    const AudioListener* listener = AudioListener::Active(GetObject().GetWorld());
    const glm::vec3 ear = listener ? listener->GetTransform().Position() : glm::vec3(0.0f);
    const glm::vec3 d = here - ear;
    const float distance = std::sqrt(glm::dot(d, d));
    distanceFactor = Attenuation(distance);
    // At the listener's own position there is no direction to normalize, so the pan stays in the
    // centre.
    if (distance > 1e-6f) {
        const glm::vec3 local = listener ? listener->GetTransform().InverseTransformDirection(d) : d;
        const float len = std::sqrt(glm::dot(local, local));
        // The x part of the unit direction in the listener's space is the pan: a sound directly to
        // the right gives 1, straight ahead 0. Blend 0.5 halves it.
        if (len > 1e-6f) pan = std::clamp(local.x / len, -1.0f, 1.0f) * SpatialBlend_;
    }
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= MinDistance_) return 1.0f;
    if (Rolloff_ == AudioRolloff::Linear) {
        if (distance >= MaxDistance_) return 0.0f;
        // With a range of 1 to 5, distance 3 gives 1 - 2/4 = 0.5.
        return 1.0f - (distance - MinDistance_) / (MaxDistance_ - MinDistance_);
    }
    // Logarithmic: inverse distance, held at its value at the maximum distance.
    return MinDistance_ / std::min(distance, MaxDistance_);
}

AudioVoiceState AudioSource::Describe(const Voice& v, bool main, float gain, float pan, bool halted) const {
    AudioVoiceState s;
    s.Id = v.Id;
    s.Clip = v.Clip;
    s.Loop = main && Loop_;
    s.OneShot = !main;
    s.Paused = halted;
    s.Time = v.Time;
    s.Pitch = Pitch_;
    s.Gain = gain * v.VolumeScale;
    s.Pan = pan;
    // Looping, halted and zero-pitch voices have no foreseeable end and keep the infinite default.
    // Otherwise the time left is divided by the pitch: at clock 100, 4 s into a 10 s clip at pitch
    // 2, the voice ends at 103.
    if (!s.Loop && !halted && Pitch_ > 0.0f && v.Clip)
        s.EndsAt = AudioSystem::Clock() + std::max(0.0, v.Clip->LengthPrecise() - v.Time) / double(Pitch_);
    return s;
}

// The main voice, if there is one, comes first and the one-shots follow from oldest to newest.
// Play and PlayOneShot rely on this order when they take the front or the back.
std::vector<AudioVoiceState> AudioSource::Voices() const {
    float factor, pan;
    ComputeSpatial(factor, pan);
    // The blend mixes full gain with the distance factor. Volume 0.5, blend 0.5 and factor 0.2
    // give 0.5 * (0.5 + 0.1) = 0.3, before the master volume.
    const float gain =
        Mute_ ? 0.0f : Volume_ * (1.0f - SpatialBlend_ + SpatialBlend_ * factor) * AudioSystem::Volume();
    const bool halted = Halted();
    std::vector<AudioVoiceState> out;
    if (MainId_) out.push_back(Describe({MainId_, Clip_, MainTime_, 1.0f}, true, gain, pan, halted));
    for (const Voice& v : OneShots_)
        out.push_back(Describe(v, false, gain, pan, halted));
    return out;
}

void AudioSource::Play() {
    if (!Clip_) {
        Log::Warning("AudioSource on '" + GetObject().Name() + "': Play without a clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + GetObject().Name() + "': cannot play a disabled source");
        return;
    }
    const bool wasPlaying = MainId_ != 0;
    StopMain();
    if (wasPlaying) MainTime_ = 0; // Play restarts; a time set while stopped is kept
    Paused_ = false;
    // The id must be set before Voices is called, or the new main voice would be missing from the
    // snapshot.
    MainId_ = AudioSystem::NextVoiceId();
    auto voices = Voices();
    LastGain_ = voices.front().Gain;
    AudioSystem::Backend().StartVoice(voices.front());
}

void AudioSource::StopMain() {
    if (MainId_) AudioSystem::Backend().StopVoice(MainId_);
    MainId_ = 0;
    MainTime_ = 0;
    LastGain_ = 0;
}

void AudioSource::Stop() {
    // Unlike StopMain alone, this also ends the one-shots.
    StopMain();
    for (const Voice& v : OneShots_)
        AudioSystem::Backend().StopVoice(v.Id);
    OneShots_.clear();
    Paused_ = false;
}

void AudioSource::Pause() {
    // The flag is set first so that the snapshots sent below already carry the new state. Voices
    // keep their ids and times, which lets UnPause continue them.
    Paused_ = true;
    for (const auto& v : Voices())
        AudioSystem::Backend().UpdateVoice(v);
}

void AudioSource::UnPause() {
    Paused_ = false;
    for (const auto& v : Voices())
        AudioSystem::Backend().UpdateVoice(v);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on '" + GetObject().Name() + "': PlayOneShot without a clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + GetObject().Name() + "': cannot play a disabled source");
        return;
    }
    // When the list is full, the oldest one-shot gives way to the new one.
    if (OneShots_.size() >= MaxOneShots) {
        AudioSystem::Backend().StopVoice(OneShots_.front().Id);
        OneShots_.erase(OneShots_.begin());
    }
    OneShots_.push_back({AudioSystem::NextVoiceId(), clip, 0.0, std::max(0.0f, volumeScale)});
    // The new voice is the last one in the snapshot. Paused_ is not cleared, so on a paused source
    // it starts paused.
    AudioSystem::Backend().StartVoice(Voices().back());
}

bool AudioSource::IsPlaying() const {
    // The global pause does not matter here: a source held only by it still counts as playing.
    return !Paused_ && (MainId_ != 0 || !OneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    const double length = Clip_ ? Clip_->LengthPrecise() : 0.0;
    // Limited to the clip's length; without a clip the time is 0. One-shots are not moved.
    MainTime_ = std::clamp(double(seconds), 0.0, length);
    if (MainId_)
        for (const auto& v : Voices())
            if (v.Id == MainId_) AudioSystem::Backend().UpdateVoice(v);
}

std::int64_t AudioSource::TimeSamples() const {
    // Rounded down to a whole frame: 0.5 s at 44100 Hz is 22050.
    return Clip_ ? std::int64_t(std::floor(MainTime_ * double(Clip_->Frequency()))) : 0;
}

void AudioSource::Advance(double dt) {
    // While halted the times stand still, but the updates below are still sent, so changes of
    // volume or position reach the output.
    if (!Halted() && dt > 0) {
        const double step = dt * double(Pitch_);
        if (MainId_) {
            const double length = Clip_ ? Clip_->LengthPrecise() : 0.0;
            MainTime_ += step;
            if (MainTime_ >= length) {
                // The remainder carries over so that loops do not drift: 1.9 s plus a 0.3 s step
                // in a 2 s clip continues at 0.2 s. A clip of length 0 ends instead, as fmod has
                // no result for it.
                if (Loop_ && length > 0)
                    MainTime_ = std::fmod(MainTime_, length);
                else
                    StopMain();
            }
        }
        for (std::size_t i = 0; i < OneShots_.size();) {
            Voice& v = OneShots_[i];
            v.Time += step;
            if (v.Time >= v.Clip->LengthPrecise()) {
                // The voice is stopped before it is erased, because v refers into the vector. The
                // index stays put, since the next one-shot moves into this slot.
                AudioSystem::Backend().StopVoice(v.Id);
                OneShots_.erase(OneShots_.begin() + std::ptrdiff_t(i));
            } else {
                ++i;
            }
        }
    }
    // Taken after the advance, so voices that ended this frame get no further update.
    const auto voices = Voices();
    LastGain_ = MainId_ ? voices.front().Gain : 0.0f;
    for (const auto& v : voices)
        AudioSystem::Backend().UpdateVoice(v);
}

void AudioSource::LoadFields(FieldReader& f) {
    if (f.Has("clip")) {
        const std::string name = f.String("clip");
        // An empty name removes the clip, while an absent key leaves it alone. A name that cannot
        // be found also ends in no clip.
        SetClip(name.empty() ? nullptr : AudioClipRegistry::Global().Find(name));
    }
    Loop_ = f.Bool("loop", Loop_);
    SetVolume(f.Float("volume", Volume_));
    SetPitch(f.Float("pitch", Pitch_));
    Mute_ = f.Bool("mute", Mute_);
    SetSpatialBlend(f.Float("spatialBlend", SpatialBlend_));
    // The minimum goes first because SetMaxDistance clamps against it: with an old minimum of 10,
    // a new range of 1 to 5 read the other way round would end at 10.01.
    SetMinDistance(f.Float("minDistance", MinDistance_));
    SetMaxDistance(f.Float("maxDistance", MaxDistance_));
    if (f.Has("rolloffMode")) {
        const std::string mode = f.String("rolloffMode");
        if (mode == "Linear")
            Rolloff_ = AudioRolloff::Linear;
        else if (mode == "Logarithmic")
            Rolloff_ = AudioRolloff::Logarithmic;
        else
            f.Error("rolloffMode '" + mode + "' is not Linear or Logarithmic");
    }
    PlayOnAwake_ = f.Bool("playOnAwake", PlayOnAwake_);
    IgnoreListenerPause_ = f.Bool("ignoreListenerPause", IgnoreListenerPause_);
}

void AudioSource::CopyFieldsFrom(const Component& source) {
    const auto* s = dynamic_cast<const AudioSource*>(&source);
    if (!s) return;
    // Only settings are copied. Voice ids, times and the pause stay behind, so two sources never
    // control the same voice.
    Clip_ = s->Clip_;
    Loop_ = s->Loop_;
    Volume_ = s->Volume_;
    Pitch_ = s->Pitch_;
    Mute_ = s->Mute_;
    SpatialBlend_ = s->SpatialBlend_;
    MinDistance_ = s->MinDistance_;
    MaxDistance_ = s->MaxDistance_;
    Rolloff_ = s->Rolloff_;
    PlayOnAwake_ = s->PlayOnAwake_;
    IgnoreListenerPause_ = s->IgnoreListenerPause_;
}

} // namespace wh
