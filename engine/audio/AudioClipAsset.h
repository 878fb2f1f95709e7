#pragma once
// Audio clips as assets: "Sound/button" finds "Sound/button.wav" under the
// asset root. InstallAudioClipAssets makes both ways of naming a sound work:
// the database kind "AudioClip" (AssetDatabase::Load<AudioClipAsset>), and
// the clip registry's loader, so a bare name the game plays ("button",
// "bgm_home") or a template's AudioSource "clip" field resolves to the file
// under "Sound/" on first use. A missing or bad file is reported by the
// database ("Sound/x: <reason>") and reads as null.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"

namespace wh {

class AssetDatabase;
class AudioClipRegistry;

class AudioClipAsset : public Asset {
public:
    static constexpr const char* Kind = "AudioClip";
    static constexpr const char* SoundFolder = "Sound/"; ///< where bare clip names are looked up

    std::shared_ptr<AudioClip> Clip;

    /// The resource path a clip name stands for: names without a folder
    /// ("button") live under "Sound/"; a path ("Sound/button", "Music/x")
    /// is taken as it is.
    static std::string PathForName(std::string_view name);
};

/// Registers only the "AudioClip" kind (".wav") with `db`.
void RegisterAudioClipKind(AssetDatabase& db);
/// Registers the "AudioClip" kind (".wav") with `db` and points `registry`'s
/// loader at it. The registry keeps a reference to `db`: call it again (or
/// clear the registry) before `db` goes away. The host calls this once at
/// start-up with the global database and registry.
void InstallAudioClipAssets(AssetDatabase& db, AudioClipRegistry& registry);
/// The same over AssetDatabase::Global() and AudioClipRegistry::Global().
void InstallAudioClipAssets();

} // namespace wh
