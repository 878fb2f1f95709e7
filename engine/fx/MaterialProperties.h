#pragma once
// A named bag of shader properties: floats, colours, vectors and textures
// (with scale and offset). Materials hold one; a renderer holds another as
// its per-renderer overrides, so an army tint or a clip rectangle can differ
// per renderer without copying the material. Names are kept in sorted maps:
// backends and tests iterate them in one fixed order.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace wh {

struct TextureSlot {
    std::string Texture;          ///< texture asset name ("" = none)
    glm::vec2 Scale{1.0f, 1.0f};  ///< UV multiplier
    glm::vec2 Offset{0.0f, 0.0f}; ///< UV offset, added after scaling
};

class MaterialProperties {
public:
    static constexpr std::size_t MaxNameLength = 128; ///< longer names are refused
    static constexpr std::size_t MaxProperties = 256; ///< per kind; more are refused

    using FloatMap = std::map<std::string, float, std::less<>>;
    using VectorMap = std::map<std::string, glm::vec4, std::less<>>;
    using TextureMap = std::map<std::string, TextureSlot, std::less<>>;

    // Each setter returns false (and changes nothing) for an empty or too long
    // name or when the bag of that kind is full.
    bool SetFloat(std::string_view name, float value);
    bool SetInt(std::string_view name, int value) { return SetFloat(name, float(value)); }
    bool SetColor(std::string_view name, const glm::vec4& rgba);
    bool SetVector(std::string_view name, const glm::vec4& value);
    bool SetTexture(std::string_view name, std::string_view texture);
    bool SetTextureScale(std::string_view name, const glm::vec2& scale);
    bool SetTextureOffset(std::string_view name, const glm::vec2& offset);

    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    std::string GetTexture(std::string_view name) const;
    glm::vec2 GetTextureScale(std::string_view name) const;
    glm::vec2 GetTextureOffset(std::string_view name) const;

    bool HasFloat(std::string_view name) const { return Floats_.find(name) != Floats_.end(); }
    bool HasColor(std::string_view name) const { return Colors_.find(name) != Colors_.end(); }
    bool HasVector(std::string_view name) const { return Vectors_.find(name) != Vectors_.end(); }
    bool HasTexture(std::string_view name) const { return Textures_.find(name) != Textures_.end(); }
    /// Any kind of property under that name.
    bool HasProperty(std::string_view name) const;

    /// Copies every property of `overrides` over this bag (theirs win).
    void Apply(const MaterialProperties& overrides);
    /// Removes every property of that name; false when there was none.
    bool Remove(std::string_view name);
    void Clear();
    bool Empty() const;

    const FloatMap& Floats() const { return Floats_; }
    const VectorMap& Colors() const { return Colors_; }
    const VectorMap& Vectors() const { return Vectors_; }
    const TextureMap& Textures() const { return Textures_; }

    friend bool operator==(const MaterialProperties&, const MaterialProperties&);

private:
    TextureSlot* Slot(std::string_view name);
    FloatMap Floats_;
    VectorMap Colors_;
    VectorMap Vectors_;
    TextureMap Textures_;
};

} // namespace wh
