#pragma once
// Where sounds are heard from. One listener is in effect: the first enabled
// one (in enable order) on an active object; a second one draws a warning.
// The global pause and volume of all audio live here too, as the game
// reaches them through the listener.
#include "engine/core/Behaviour.h"

namespace wh {

class World;

class AudioListener : public Behaviour {
public:
    ~AudioListener() override;

    /// The listener in effect in `world`, or null.
    static AudioListener* Active(const World& world);

    /// Pauses every source that does not ignore the listener pause; the
    /// audio clock stands still meanwhile.
    static void SetPause(bool paused);
    static bool Pause();
    /// Master volume 0..1.
    static void SetVolume(float volume);
    static float Volume();

    void OnEnable() override;
    void OnDisable() override;

private:
    World* Listed_ = nullptr;
};

} // namespace wh
