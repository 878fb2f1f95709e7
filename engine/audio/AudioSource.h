#pragma once
// Plays clips at its object's position. One main voice (Play, Stop, Pause,
// its time position) and any number of one-shots laid over it. Time moves
// with the unscaled frame time times the pitch, so sounds go on while the
// game's time scale is 0 and stop only with the global audio pause. Every
// frame (end-of-frame phase) the source advances its voices, ends the ones
// whose clip ran out, and computes their gain from volume, distance to the
// listener and spatial blend.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace wh {

enum class AudioRolloff : std::uint8_t { Logarithmic, Linear };

class AudioSource : public Behaviour {
public:
    static constexpr float MaxPitch = 3.0f;
    static constexpr std::size_t MaxOneShots = 64; ///< per source; the oldest is cut for a new one

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return Clip_; }
    /// Changing the clip stops the main voice.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return Loop_; }
    void SetLoop(bool loop) { Loop_ = loop; }
    /// 0..1.
    float Volume() const { return Volume_; }
    void SetVolume(float volume);
    /// Playback rate 0..MaxPitch; 1 is normal. Reads back as set after clamping.
    float Pitch() const { return Pitch_; }
    void SetPitch(float pitch);
    bool Mute() const { return Mute_; }
    void SetMute(bool mute) { Mute_ = mute; }
    /// 0 = plain (2D), 1 = fully placed in the world (3D).
    float SpatialBlend() const { return SpatialBlend_; }
    void SetSpatialBlend(float blend);
    /// World units; within MinDistance a sound is at full volume, >= 0.
    float MinDistance() const { return MinDistance_; }
    void SetMinDistance(float d);
    /// World units; beyond it a linear roll-off is silent, > MinDistance.
    float MaxDistance() const { return MaxDistance_; }
    void SetMaxDistance(float d);
    AudioRolloff RolloffMode() const { return Rolloff_; }
    void SetRolloffMode(AudioRolloff mode) { Rolloff_ = mode; }
    bool PlayOnAwake() const { return PlayOnAwake_; }
    void SetPlayOnAwake(bool play) { PlayOnAwake_ = play; }
    bool IgnoreListenerPause() const { return IgnoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { IgnoreListenerPause_ = ignore; }

    /// Starts the clip from the beginning (or from a time set while stopped).
    /// Without a clip, or on an inactive source, nothing plays (a warning).
    void Play();
    void Stop();
    /// Holds every voice of this source until UnPause.
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever plays, at Volume * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    /// The main voice plays (also while the global pause holds it), or a one-shot does.
    bool IsPlaying() const;
    bool IsPaused() const { return Paused_; }
    /// Seconds into the clip of the main voice.
    float Time() const { return float(MainTime_); }
    void SetTime(float seconds);
    /// Sample frame of the main voice.
    std::int64_t TimeSamples() const;
    int OneShotCount() const { return int(OneShots_.size()); }

    /// Distance factor 0..1 for a listener `distance` units away.
    float Attenuation(float distance) const;
    /// The gain computed for the main voice at the last update (0 when nothing plays).
    float CurrentGain() const { return LastGain_; }
    /// Bookkeeping of the voices (main first, then one-shots).
    std::vector<AudioVoiceState> Voices() const;

    /// One frame: `dt` seconds of unscaled time. Called by the engine.
    void Advance(double dt);

    void OnEnable() override;
    void OnDisable() override;
    /// Fields: "clip" (a clip name), "loop", "volume", "pitch", "mute",
    /// "spatialBlend", "minDistance", "maxDistance", "rolloffMode"
    /// ("Linear"/"Logarithmic"), "playOnAwake", "ignoreListenerPause".
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    struct Voice {
        std::uint64_t Id = 0;
        std::shared_ptr<AudioClip> Clip;
        double Time = 0;
        float VolumeScale = 1;
    };
    AudioVoiceState Describe(const Voice& v, bool main, float gain, float pan, bool halted) const;
    void ComputeSpatial(float& distanceFactor, float& pan) const;
    bool Halted() const;
    void StopMain();

    std::shared_ptr<AudioClip> Clip_;
    bool Loop_ = false;
    float Volume_ = 1.0f;
    float Pitch_ = 1.0f;
    bool Mute_ = false;
    float SpatialBlend_ = 0.0f;
    float MinDistance_ = 1.0f;
    float MaxDistance_ = 500.0f;
    AudioRolloff Rolloff_ = AudioRolloff::Logarithmic;
    bool PlayOnAwake_ = true;
    bool IgnoreListenerPause_ = false;

    std::uint64_t MainId_ = 0; ///< 0 while the main voice is stopped
    bool Paused_ = false;      ///< Pause() holds every voice of this source
    double MainTime_ = 0;
    std::vector<Voice> OneShots_;
    float LastGain_ = 0;
    bool Listed_ = false;
};

} // namespace wh
