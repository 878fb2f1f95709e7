/*
 * Connects sound names, WAV files and the asset database. A name that the registry does not hold
 * goes through the installed loader to PathForName, then to the database, which calls LoadWav for
 * the bytes; the resulting clip travels back inside an AudioClipAsset.
 */
#include "engine/audio/AudioClipAsset.h"

#include <span>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/WavFile.h"

namespace wh {

std::string AudioClipAsset::PathForName(std::string_view name) {
    // One slash anywhere makes it a path: "ui/click" stays as it is and is not looked up under
    // "Sound/".
    if (name.find('/') != std::string_view::npos) return std::string(name);
    return std::string(SoundFolder) + std::string(name);
}

namespace {

std::shared_ptr<Asset> LoadWav(const AssetFile& file, AssetDatabase&, std::string& reason) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.Bytes.data());
    // The clip keeps the name the game plays it by: the last path segment.
    const std::size_t slash = file.Path.rfind('/');
    std::string name = slash == std::string::npos ? file.Path : file.Path.substr(slash + 1);
    // The span only borrows the file's bytes for the duration of this call. On failure Read has
    // the reason string to fill.
    auto clip =
        WavFile::Read(std::span<const std::uint8_t>(bytes, file.Bytes.size()), std::move(name), reason);
    if (!clip) return nullptr;
    auto asset = std::make_shared<AudioClipAsset>();
    asset->Clip = std::move(clip);
    return asset;
}

} // namespace

void RegisterAudioClipKind(AssetDatabase& db) { db.RegisterKind(AudioClipAsset::Kind, {".wav"}, LoadWav); }

void InstallAudioClipAssets(AssetDatabase& db, AudioClipRegistry& registry) {
    RegisterAudioClipKind(db);
    registry.SetLoader([&db](const std::string& name) -> std::shared_ptr<AudioClip> {
        auto asset = db.Load<AudioClipAsset>(AudioClipAsset::PathForName(name));
        // The clip is shared, so it may outlive the asset it came in.
        return asset ? asset->Clip : nullptr;
    });
}

void InstallAudioClipAssets() {
    InstallAudioClipAssets(AssetDatabase::Global(), AudioClipRegistry::Global());
}

} // namespace wh
