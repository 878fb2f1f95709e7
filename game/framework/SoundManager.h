#pragma once
// Plays the game's music and sound effects through a small pool of audio
// sources, children of the manager's object. Music loops are keyed by clip
// name and fade in and out; effects play once, throttled per clip so that a
// burst of hits or clicks does not pile up, and may be placed in the world.
// The two settings (music on/off, sound on/off) live in the preference store.
//
// All ages are real time since start-up, so fades and releases go on while
// the game's time is stopped. A missing clip plays nothing (the resource
// loader reports it); with no sound device the engine's silent backend keeps
// the same bookkeeping, so the game never depends on hearing anything.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/framework/AudioItem.h"
#include "game/framework/MonoSingleton.h"

namespace game {

class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr const char* LOCAL_KEY_MUSIC = "LOCAL_KEY_MUSIC"; ///< float preference, 0 or 1
    static constexpr const char* LOCAL_KEY_SOUND = "LOCAL_KEY_SOUND"; ///< float preference, 0 or 1
    static constexpr int InitCount = 3;                               ///< sources made at start-up
    static constexpr int GrowCount = 4;           ///< sources added when the pool runs dry
    static constexpr float StopFadeTime = 0.1f;   ///< seconds of a music fade-out
    static constexpr float StartFadeTime = 0.01f; ///< seconds of a music fade-in on request
    static constexpr float ResumeFadeTime = 0.1f; ///< seconds of the fade-in when music is turned on
    static constexpr float ReleaseMargin = 1.0f;  ///< seconds a one-shot's source is kept after its clip

    struct AudioKey {
        std::string key;        ///< the clip's name
        float lastTime = -1000; ///< real time of its last start, seconds
    };
    struct AudioState {
        wh::Ref<wh::AudioSource> audio;
        float stateTime = 0; ///< real time of the last state change, seconds
        float length = 0;    ///< the clip's length, seconds
        bool loop = false;
        bool isFadingIn = false;
        bool isFadingOut = false;
        float fadeTime = 0; ///< seconds
        float fadeOutStartVolume = 0;
        AudioItem item;
    };

    /// Start-up step 7: mute counter 0, the first sources, the two settings.
    void Initialize();
    /// Binds start-up step 7 (sound, then vibration) and the developer
    /// mirrors of the log, and registers the sound components for layouts.
    static void RegisterEntryPoints();

    /// Starts the looping music `name` unless music is off or it already plays.
    void PlayerBG(const std::string& name);
    /// Fades out the music `name` when it plays.
    void StopMusic(const std::string& name);
    /// Plays the effect `name` once, not placed in the world.
    void PlayerSound(const std::string& name, float volume = 1.0f, float pitch = 1.0f);
    /// The same, placed at `pos` unless `pos` is the origin.
    void PlayerSound(const std::string& name, const glm::vec3& pos, float volume, float pitch);

    void SetMusicMute(bool mute);
    void SetSoundMute(bool mute);
    void SetMusicMuteTemp(bool mute);
    void SetSoundMuteTemp(bool mute);
    bool MusicState() const { return _musicVolume > 0; }
    bool SoundState() const { return _soundVolume > 0; }
    float musicVolume() const { return _musicVolume; }
    float soundVolume() const { return _soundVolume; }
    void StopAllMusic();
    void IncrementMuteCounter();
    void DecrementMuteCounter();
    /// Does nothing: effects end by themselves.
    void StopSound() {}

    void PlayLoop(const AudioItem& item, float fadeTime);
    void StopLoop(const AudioItem& item, float fadeTime);
    /// Plays a prepared item once (throttled); the source, or null when nothing played.
    wh::AudioSource* PlayNarrator(const AudioItem& item);
    /// The listener in effect, or one added to the main camera (or the first camera).
    wh::AudioListener* FindAudioListener();

    // Bookkeeping, read by the settings screen and by tests.
    wh::AudioSource* MainAudioSource() const { return mMainAudioSource.Get(); }
    const std::vector<AudioState>& States() const { return _audioState; }
    const std::vector<std::string>& BgMusics() const { return _bgMusics; }
    const std::string& CurrentMusic() const { return currentMusic; }
    int PoolSize() const { return int(_soundSource.size() + _audioState.size()); }
    int IdleCount() const { return int(_soundSource.size()); }
    int MuteCounter() const { return index; }

protected:
    void Update() override;

private:
    void GetVolume();
    void AddPool(int n);
    wh::AudioSource* RequireFromPool(const AudioItem& item, bool loop, float fadeTime);
    void Release(std::size_t i);
    void MarkFadeOut(AudioState& state, float fadeTime);
    std::shared_ptr<wh::AudioClip> LoadClip(const std::string& name) const;
    void StartMusic(const std::string& name, float fadeTime);
    static float Now();

    float _soundVolume = 1;
    float _musicVolume = 1;
    int index = 0;
    int Created_ = 0; ///< sources made so far, for their object names
    wh::Ref<wh::AudioSource> mMainAudioSource;
    wh::Ref<wh::AudioListener> mListener;
    std::vector<wh::Ref<wh::AudioSource>> _soundSource; ///< idle sources, used as a stack
    std::vector<AudioKey> _audioKey;
    std::vector<AudioState> _audioState;
    std::vector<std::string> _bgMusics;
    std::string currentMusic;
};

} // namespace game
