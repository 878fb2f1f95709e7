/*
 * Turns raw files from the asset database into the game's typed assets and registers those loaders
 * by kind and file extension. Each loader checks its input first and either returns a filled asset
 * or returns null with the cause in `reason`. Pictures and fonts get only a light check and keep
 * their bytes undecoded, while animation clips are parsed here into fields. RegisterResourceKinds
 * connects the loaders to a database and has to run before these kinds are loaded from it.
 */
#include "game/framework/ResourceAssets.h"

#include <cmath>
#include <cstring>
#include <span>

#include <stb/stb_image.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonText.h"

namespace game {

namespace {

/// Width and height from a picture file's header, checked against the limits.
bool ReadPictureSize(const wh::AssetFile& f, int& width, int& height, std::string& reason) {
    if (f.Bytes.empty()) {
        reason = "empty picture file";
        return false;
    }
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (f.Bytes.size() > std::size_t(INT32_MAX)) {
        reason = "picture file too large";
        return false;
    }
    int channels = 0;
    // Reads only the picture's header, so the size limit is enforced without decoding pixels. A
    // picture with a damaged body can therefore still pass.
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(f.Bytes.data()), int(f.Bytes.size()), &width,
                               &height, &channels)) {
        reason = "not a picture file";
        return false;
    }
    if (width < 1 || height < 1 || width > SpriteAsset::MaxSide || height > SpriteAsset::MaxSide) {
        reason = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
        return false;
    }
    return true;
}

// Compares the first four bytes with known font tags; the rest of the file is not checked. The
// length test comes first so memcmp cannot read past the end.
bool LooksLikeFont(const std::string& bytes) {
    if (bytes.size() < 12) return false;
    static const char* const tags[] = {"ttcf", "OTTO", "true"};
    for (const char* tag : tags)
        if (std::memcmp(bytes.data(), tag, 4) == 0) return true;
    static const unsigned char sfnt[4] = {0, 1, 0, 0};
    return std::memcmp(bytes.data(), sfnt, 4) == 0;
}

std::shared_ptr<wh::Asset> LoadSprite(const wh::AssetFile& f, wh::AssetDatabase&, std::string& reason) {
    auto a = std::make_shared<SpriteAsset>();
    if (!ReadPictureSize(f, a->Width, a->Height, reason)) return nullptr;
    a->Png = f.Bytes;
    return a;
}

std::shared_ptr<wh::Asset> LoadTexture(const wh::AssetFile& f, wh::AssetDatabase&, std::string& reason) {
    auto a = std::make_shared<TextureAsset>();
    if (!ReadPictureSize(f, a->Width, a->Height, reason)) return nullptr;
    a->Png = f.Bytes;
    return a;
}

std::shared_ptr<wh::Asset> LoadFont(const wh::AssetFile& f, wh::AssetDatabase&, std::string& reason) {
    if (!LooksLikeFont(f.Bytes)) {
        reason = "not a TrueType or OpenType font";
        return nullptr;
    }
    auto a = std::make_shared<FontAsset>();
    a->File = f.File.string();
    a->Bytes = f.Bytes;
    return a;
}

std::shared_ptr<wh::Asset> LoadAnimationClip(const wh::AssetFile& f, wh::AssetDatabase&,
                                             std::string& reason) {
    auto a = std::make_shared<AnimationClipAsset>();
    if (!wh::JsonText::Parse(f.Bytes, a->Json, reason)) return nullptr;
    if (!a->Json.is_object()) {
        reason = "an animation clip is a JSON object";
        return nullptr;
    }
    // A const reference: operator[] on it must not be given an absent key, so contains() guards
    // each lookup.
    const auto& j = a->Json;
    // An absent key keeps the field's default, while a key present with the wrong type fails the
    // whole clip.
    if (j.contains("length")) {
        if (!j["length"].is_number()) {
            reason = "\"length\" must be a number";
            return nullptr;
        }
        const double length = j["length"].get<double>();
        // Checked as a double before narrowing, so the cast to float cannot overflow: 3600 passes,
        // 3600.5 is refused.
        if (!std::isfinite(length) || length < 0 || length > AnimationClipAsset::MaxLength) {
            reason = "\"length\" out of range";
            return nullptr;
        }
        a->Length = float(length);
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) {
            reason = "\"loop\" must be true or false";
            return nullptr;
        }
        a->Loop = j["loop"].get<bool>();
    }
    if (j.contains("speed")) {
        // A value that is not a number becomes -1, which the range test below refuses with the
        // same message.
        const double speed = j["speed"].is_number() ? j["speed"].get<double>() : -1.0;
        if (!std::isfinite(speed) || speed < 0 || speed > 1000.0) {
            reason = "\"speed\" must be a number from 0 to 1000";
            return nullptr;
        }
        a->Speed = float(speed);
    }
    return a;
}

} // namespace

void RegisterResourceKinds(wh::AssetDatabase& db) {
    // Registering again would drop what is cached under the kind.
    if (!db.HasKind(SpriteAsset::Kind)) db.RegisterKind(SpriteAsset::Kind, {".png"}, LoadSprite);
    // Shares the .png extension with sprites; the kind given to the load decides which loader
    // runs.
    if (!db.HasKind(TextureAsset::Kind)) db.RegisterKind(TextureAsset::Kind, {".png"}, LoadTexture);
    if (!db.HasKind(AudioClipAsset::Kind)) wh::RegisterAudioClipKind(db);
    if (!db.HasKind(FontAsset::Kind)) db.RegisterKind(FontAsset::Kind, {".ttf", ".ttc", ".otf"}, LoadFont);
    if (!db.HasKind(AnimationClipAsset::Kind))
        db.RegisterKind(AnimationClipAsset::Kind, {".json"}, LoadAnimationClip);
    if (!db.HasKind(MaterialAsset::Kind)) wh::RegisterMaterialKind(db);
}

} // namespace game
