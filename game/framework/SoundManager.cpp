/*
 * Plays looping music and one-shot effects by moving audio sources between a stack of idle ones
 * and a list of playing states. A request loads its clip, takes a source through RequireFromPool,
 * which also appends the state, then sets clip and volume and starts it. From there Update works
 * by real time: it steps the fades and hands finished sources back through Release. Stopping music
 * only marks its state, so the source stays busy until the fade has run. Saved settings take
 * effect in Initialize; before it both volumes are 1.
 */
#include "game/framework/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"

namespace game {

float SoundManager::Now() {
    return wh::Time::RealtimeSinceStartup();
}

void SoundManager::Initialize() {
    index = 0;
    AddPool(InitCount);
    GetVolume();
}

void SoundManager::GetVolume() {
    // A preference that was never saved counts as on, so both settings start at 1.
    _musicVolume =
        wh::Preferences::HasKey(LOCAL_KEY_MUSIC) ? wh::Preferences::GetFloat(LOCAL_KEY_MUSIC) : 1.0f;
    _soundVolume =
        wh::Preferences::HasKey(LOCAL_KEY_SOUND) ? wh::Preferences::GetFloat(LOCAL_KEY_SOUND) : 1.0f;
}

// Adds n idle sources under the manager's object, or none while there is no world. Start-up makes
// audio0 to audio2, and the first growth continues with audio3 to audio6.
void SoundManager::AddPool(int n) {
    wh::World* world = wh::World::TryCurrent();
    if (!world) return;
    for (int i = 0; i < n; ++i) {
        // Named after how many sources were made before it, so the names stay
        // unique while sources are out of the idle stack.
        wh::SceneObject& holder = world->CreateObject("audio" + std::to_string(Created_++), &GetTransform());
        holder.SetActive(false);
        wh::AudioSource* source = holder.AddComponent<wh::AudioSource>();
        source->SetPlayOnAwake(false);
        _soundSource.emplace_back(source);
    }
}

// Takes the top idle source, growing the pool when the stack is empty, and records it as playing.
// The new state is at the back of _audioState, which PlayLoop relies on. Null means that no source
// could be made, and then no state was added.
wh::AudioSource* SoundManager::RequireFromPool(const AudioItem& item, bool loop, float fadeTime) {
    // A source destroyed behind the manager's back (a scene unload) is dropped.
    while (!_soundSource.empty() && !_soundSource.back())
        _soundSource.pop_back();
    if (_soundSource.empty()) AddPool(GrowCount);
    if (_soundSource.empty()) return nullptr;
    wh::AudioSource* source = _soundSource.back().Get();
    _soundSource.pop_back();
    source->GetObject().SetActive(true);
    source->SetLoop(loop);
    source->GetTransform().SetPosition(item.pos);
    // The origin doubles as "not placed": such a sound is played flat. Both branches set the blend
    // because a reused source still has the one from its last sound.
    if (item.pos != glm::vec3(0.0f)) {
        source->SetSpatialBlend(1.0f);
        source->SetMaxDistance(wh::GlobalConst::SOUND_MAXDISTANCE);
        source->SetRolloffMode(wh::AudioRolloff::Linear);
    } else {
        source->SetSpatialBlend(0.0f);
    }
    AudioState state;
    state.audio = source;
    state.stateTime = Now();
    state.length = item.clip ? item.clip->Length() : 0.0f;
    state.loop = loop;
    // Loops start out fading in; PlayLoop clears this when the fade time is zero.
    state.isFadingIn = loop;
    state.fadeTime = fadeTime;
    state.item = item;
    _audioState.push_back(std::move(state));
    return source;
}

// Ends state i and makes its source idle again. Later states move down by one and references into
// the list become invalid, so a caller must not advance its index or touch the old state
// afterwards.
void SoundManager::Release(std::size_t i) {
    if (i >= _audioState.size()) return;
    if (wh::AudioSource* source = _audioState[i].audio.Get()) {
        source->Stop();
        source->SetClip(nullptr);
        source->GetObject().SetActive(false);
        _soundSource.emplace_back(source);
    }
    _audioState.erase(_audioState.begin() + std::ptrdiff_t(i));
}

std::shared_ptr<wh::AudioClip> SoundManager::LoadClip(const std::string& name) const {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return nullptr;
    auto asset = resources->LoadAudioClip(name); // a missing clip is reported by the loader
    return asset ? asset->Clip : nullptr;
}

// ------------------------------------------------------------------ music

void SoundManager::PlayerBG(const std::string& name) {
    currentMusic = name;
    if (_musicVolume <= 0) return; // remembered: it starts when music is turned on
    StartMusic(name, StartFadeTime);
}

void SoundManager::StartMusic(const std::string& name, float fadeTime) {
    if (name.empty()) return;
    // A name stays in this list from its start until it is stopped, so asking again for music that
    // is already playing neither restarts nor doubles it.
    if (std::find(_bgMusics.begin(), _bgMusics.end(), name) != _bgMusics.end()) return;
    // Kept even when the clip is missing, so a missing clip is not retried.
    _bgMusics.push_back(name);
    AudioItem item;
    item.name = name;
    item.volume = _musicVolume;
    item.clip = LoadClip(name);
    PlayLoop(item, fadeTime);
}

void SoundManager::PlayLoop(const AudioItem& item, float fadeTime) {
    if (!item.clip) return;
    wh::AudioSource* source = RequireFromPool(item, true, fadeTime);
    if (!source) return;
    source->SetClip(item.clip);
    // A zero fade would divide by zero; it starts at full volume instead.
    source->SetVolume(fadeTime > 0 ? 0.0f : _musicVolume);
    if (fadeTime <= 0) _audioState.back().isFadingIn = false;
    source->Play();
}

void SoundManager::MarkFadeOut(AudioState& state, float fadeTime) {
    state.stateTime = Now();
    state.isFadingIn = false;
    state.isFadingOut = true;
    state.fadeTime = fadeTime;
    wh::AudioSource* source = state.audio.Get();
    // Fading starts from the volume reached so far, so a loop stopped halfway through its fade-in
    // goes down from there instead of jumping up first.
    state.fadeOutStartVolume = source ? source->Volume() : 0.0f;
}

void SoundManager::StopLoop(const AudioItem& item, float fadeTime) {
    // The first loop of that name that is not already on its way out: a
    // restarted music must not leave its new loop playing for ever because
    // the stop found the old, fading one again.
    for (AudioState& state : _audioState) {
        if (state.loop && !state.isFadingOut && state.item.name == item.name) {
            MarkFadeOut(state, fadeTime);
            break;
        }
    }
}

void SoundManager::StopMusic(const std::string& name) {
    AudioItem item;
    item.name = name;
    StopLoop(item, StopFadeTime);
    // The name goes at once, while its loop is still fading, so the same music can be started
    // again without waiting for the old one to end.
    _bgMusics.erase(std::remove(_bgMusics.begin(), _bgMusics.end(), name), _bgMusics.end());
}

void SoundManager::StopAllMusic() {
    for (AudioState& state : _audioState)
        if (state.loop && !state.isFadingOut) MarkFadeOut(state, StopFadeTime);
    _bgMusics.clear();
}

void SoundManager::SetMusicMuteTemp(bool mute) {
    if (mute) {
        // Besides starting the fades this clears the playing names; otherwise StartMusic would
        // take currentMusic for still playing and not resume it.
        StopAllMusic();
        _musicVolume = 0;
    } else {
        // Must come before StartMusic, which copies this value into the item as the level the
        // fade-in ends at.
        _musicVolume = 1;
        StartMusic(currentMusic, ResumeFadeTime);
    }
}

void SoundManager::SetMusicMute(bool mute) {
    SetMusicMuteTemp(mute);
    wh::Preferences::SetFloat(LOCAL_KEY_MUSIC, _musicVolume);
}

void SoundManager::SetSoundMuteTemp(bool mute) {
    // Only new effects are held back, by the check in PlayerSound; those already playing run to
    // their end.
    _soundVolume = mute ? 0.0f : 1.0f;
}

void SoundManager::SetSoundMute(bool mute) {
    SetSoundMuteTemp(mute);
    wh::Preferences::SetFloat(LOCAL_KEY_SOUND, _soundVolume);
}

// ---------------------------------------------------------------- effects

void SoundManager::PlayerSound(const std::string& name, float volume, float pitch) {
    PlayerSound(name, glm::vec3(0.0f), volume, pitch);
}

void SoundManager::PlayerSound(const std::string& name, const glm::vec3& pos, float volume, float pitch) {
    if (_soundVolume <= 0) return;
    AudioItem item;
    item.name = name;
    item.volume = volume; // the caller's volume as it is: the setting only switches effects
    item.pitch = pitch;
    item.pos = pos;
    item.clip = LoadClip(name);
    if (!item.clip) return;
    PlayNarrator(item);
}

// Throttles by clip name: with a minInterval of 0.05, a start at 10.00 blocks one at 10.04 and
// allows one at 10.06. A blocked request does not move lastTime, so steady requests still play
// once per interval.
wh::AudioSource* SoundManager::PlayNarrator(const AudioItem& item) {
    if (!item.clip) return nullptr;
    const std::string& key = item.clip->Name();
    auto it =
        std::find_if(_audioKey.begin(), _audioKey.end(), [&](const AudioKey& k) { return k.key == key; });
    // The start time of -1000 lies far enough back for a clip's first request to pass any ordinary
    // interval.
    if (it == _audioKey.end()) it = _audioKey.insert(_audioKey.end(), AudioKey{key, -1000.0f});
    const float now = Now();
    if (now - it->lastTime <= item.minInterval) {
        mMainAudioSource = nullptr;
        return nullptr;
    }
    it->lastTime = now;
    wh::AudioSource* source = RequireFromPool(item, false, 0.0f);
    if (!source) return nullptr;
    source->SetVolume(item.volume);
    source->SetPitch(item.pitch);
    source->SetClip(item.clip);
    source->Play();
    mMainAudioSource = source;
    if (source->Pitch() == 0.0f) wh::Log::Warning("Pitch is zero:" + key);
    return source;
}

// ------------------------------------------------------------- per frame

void SoundManager::Update() {
    const float now = Now();
    // The index moves on only when the entry stays. After a removal the next state has slid into
    // slot i, so continue looks at the same index again.
    for (std::size_t i = 0; i < _audioState.size();) {
        AudioState& state = _audioState[i];
        wh::AudioSource* source = state.audio.Get();
        if (!source) { // destroyed elsewhere: forget it
            _audioState.erase(_audioState.begin() + std::ptrdiff_t(i));
            continue;
        }
        const float age = now - state.stateTime;
        if (!state.loop) {
            // A one-shot ends by age, not by asking the source: a clip of 2 seconds is released
            // once its age passes 3.
            if (age > state.length + ReleaseMargin) {
                Release(i);
                continue;
            }
        } else if (state.isFadingIn) {
            if (age < state.fadeTime) {
                // Rises linearly to the item's volume: at age 0.05 of a 0.1 second fade, volume 1
                // gives 0.5.
                source->SetVolume(age / state.fadeTime * state.item.volume);
            } else {
                source->SetVolume(state.item.volume);
                state.isFadingIn = false;
            }
        } else if (state.isFadingOut) {
            // Falls linearly to silence: from 0.8, a quarter of the way through the fade gives
            // 0.6. The check for a positive fade time avoids a division by zero and releases the
            // loop at once.
            if (state.fadeTime > 0 && age < state.fadeTime) {
                source->SetVolume(state.fadeOutStartVolume * (1.0f - age / state.fadeTime));
            } else {
                source->SetVolume(0.0f);
                Release(i);
                continue;
            }
        }
        ++i;
    }
}

// ------------------------------------------------------------ mute counter

void SoundManager::IncrementMuteCounter() {
    // Requests nest: after two increments the first decrement leaves the count at 1 and the
    // listener paused, and the second brings it to 0 and resumes.
    ++index;
    if (index >= 1) wh::AudioListener::SetPause(true);
}

void SoundManager::DecrementMuteCounter() {
    --index;
    if (index <= 0) wh::AudioListener::SetPause(false);
}

wh::AudioListener* SoundManager::FindAudioListener() {
    // The remembered listener is used only while it is alive and enabled; otherwise the world is
    // searched again. The result is null when there is no world, or neither a listener nor a
    // camera in it.
    if (wh::AudioListener* live = mListener.Get(); live && live->IsActiveAndEnabled()) return live;
    wh::World* world = wh::World::TryCurrent();
    if (!world) return nullptr;
    wh::AudioListener* listener = wh::AudioListener::Active(*world);
    if (!listener) {
        wh::Camera* camera = wh::Camera::Main(*world);
        if (!camera) {
            const auto cameras = wh::Camera::AllCameras(*world);
            camera = cameras.empty() ? nullptr : cameras.front();
        }
        if (camera) listener = camera->GetObject().GetOrAddComponent<wh::AudioListener>();
    }
    mListener = listener;
    return listener;
}

} // namespace game
