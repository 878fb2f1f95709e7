#pragma once
// Developer test scene: loads a list of sounds into the device's sound pool
// and plays or unloads them by index. The game never creates it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/device/JavaObject.h"

namespace wh {
class FieldReader;
}

namespace game {

class TestSound : public wh::Behaviour {
public:
    static constexpr int MaxStreams = 5; ///< sounds that may play at once in the test pool

    std::vector<std::string> AllSound;     ///< set in the test scene
    std::vector<std::int32_t> allSoundIdx; ///< the pool's ids, parallel to AllSound after LoadAll

    /// Creates the pool and loads every sound as "<name>.ogg".
    void LoadAll();
    /// Plays the sound at `idx`; false (and logged) before LoadAll or out of range.
    bool Play(int idx);
    bool Unload(int idx);

    /// Field: "AllSound" (a list of names).
    void LoadFields(wh::FieldReader& fields) override;

private:
    bool Valid(int idx) const;
    static inline wh::JavaObject soundObj;
};

} // namespace game
