#pragma once
// The asset kinds the game's resource folders hold beyond the engine's
// built-in ones (Text, Bytes, Json, Template, Scene): pictures under
// "Image/" (read as a sprite or as a texture), sounds under "Sound/", fonts
// under "Font/", animation clips under "Animator/" and materials under
// "Material/". Each kind is a small
// holder around what the engine folder that uses it needs; they share this
// header because each is a handful of fields and one loader.
//
// A sprite and a texture may be the same file: the database caches them as
// two kinds, so loading one never hides the other.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/fx/MaterialAsset.h"

namespace wh {
class AssetDatabase;
class AudioClip;
} // namespace wh

namespace game {

/// A picture drawn by UI images and sprite renderers ("Image/<name>.png").
class SpriteAsset : public wh::Asset {
public:
    static constexpr const char* Kind = "Sprite";
    static constexpr int MaxSide = 16384; ///< pixels; larger pictures are refused
    int Width = 0;                        ///< pixels, 1..MaxSide
    int Height = 0;                       ///< pixels, 1..MaxSide
    std::string Png;                      ///< the file's bytes, decoded by the renderer that draws it
};

/// The same pictures read as textures (raw images, materials).
class TextureAsset : public wh::Asset {
public:
    static constexpr const char* Kind = "Texture";
    int Width = 0;  ///< pixels, 1..SpriteAsset::MaxSide
    int Height = 0; ///< pixels, 1..SpriteAsset::MaxSide
    std::string Png;
};

/// A sound clip ("Sound/<name>.wav"): the engine's clip asset, one kind for
/// the sound manager and the engine's own clip lookups alike.
using AudioClipAsset = wh::AudioClipAsset;

/// A TrueType font ("Font/<name>.ttf", ".ttc" or ".otf"). The text
/// renderer loads its glyphs from the file (face 0).
class FontAsset : public wh::Asset {
public:
    static constexpr const char* Kind = "Font";
    std::string File;  ///< the font file on disk
    std::string Bytes; ///< its contents
};

/// An animation clip's description ("Animator/<name>.json"):
///   {"length": 1.5, "loop": true, "speed": 1}
class AnimationClipAsset : public wh::Asset {
public:
    static constexpr const char* Kind = "AnimationClip";
    static constexpr float MaxLength = 3600.0f; ///< seconds
    float Length = 0.0f;                        ///< seconds, 0..MaxLength
    bool Loop = false;
    float Speed = 1.0f; ///< playback rate, finite, >= 0
    nlohmann::ordered_json Json;
};

/// A material ("Material/<name>.json", the engine's material asset): the
/// grey locked look, the tutorial's hole masks.
using MaterialAsset = wh::MaterialAsset;

/// Registers the kinds above on a database (once; later calls do nothing).
void RegisterResourceKinds(wh::AssetDatabase& db);

} // namespace game
