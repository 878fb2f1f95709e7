#pragma once
// What the asset database hands out. Every loaded asset derives from Asset
// and names its kind with a static `Kind` string; the database keys its
// cache by (kind, path), so two kinds that share a resource path (a sprite
// and a texture under "Image/") never shadow each other.
//
// The raw kinds every folder needs live here; later engine folders declare
// their own (Sprite, Font, AudioClip, ...) the same way and register a
// loader for them with AssetDatabase::RegisterKind.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wh {

class Asset {
public:
    virtual ~Asset() = default;
    /// Resource path without extension ("Config/HeroData").
    const std::string& Path() const { return Path_; }
    /// Kind name the asset was loaded as ("Text", "Template", ...).
    const std::string& KindName() const { return Kind_; }

private:
    friend class AssetDatabase;
    std::string Path_;
    std::string Kind_;
};

/// A text file (".txt", ".tsv", ".json"), as UTF-8 bytes.
class TextAsset : public Asset {
public:
    static constexpr const char* Kind = "Text";
    std::string Text;
};

/// Any file as raw bytes (".bytes" first: the compiled design tables).
class BytesAsset : public Asset {
public:
    static constexpr const char* Kind = "Bytes";
    std::vector<std::uint8_t> Bytes;
};

/// A parsed ".json" file, keys in file order.
class JsonAsset : public Asset {
public:
    static constexpr const char* Kind = "Json";
    nlohmann::ordered_json Json;
};

} // namespace wh
