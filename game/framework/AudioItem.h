#pragma once
// One sound request as the sound manager plays it: the clip and how to play
// it. Music items keep their name so a loop can be found again to stop it.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace game {

struct AudioItem {
    std::shared_ptr<wh::AudioClip> clip; ///< null: nothing to play
    float minInterval = 0.1f;            ///< seconds of real time between two starts of one clip
    float volume = 0.3f;                 ///< 0..1
    float pitch = 1.0f;                  ///< playback rate, 0..3
    std::string name;                    ///< the clip's name ("" for unnamed items)
    glm::vec3 pos{0.0f};                 ///< world position; the origin means "not placed"
};

} // namespace game
