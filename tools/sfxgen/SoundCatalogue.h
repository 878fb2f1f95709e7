#pragma once
// Every sound the game plays by name, with the recipe that synthesises it.
// Effects are short one-shots; music entries are loops whose notes fold back
// over the loop point, so a looping source plays them without a seam. The
// list is the game's sound vocabulary: the interface sounds, the reward and
// result stingers, the attack sounds the unit models' animation data names,
// and the home and battle music.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wh::sfx {

enum class SoundKind : std::uint8_t { Effect, Music };

struct SoundEntry {
    const char* Name; ///< clip name, and the file "Sound/<Name>.wav"
    SoundKind Kind;
    const char* Description; ///< what it is for, shown by --list
};

class SoundCatalogue {
public:
    /// Every entry, in a fixed order.
    static const std::vector<SoundEntry>& Entries();
    static const SoundEntry* Find(const std::string& name);
    /// The synthesised clip of `name`; null for an unknown name. The same
    /// name always gives the same samples.
    static std::shared_ptr<AudioClip> Build(const std::string& name);
};

} // namespace wh::sfx
