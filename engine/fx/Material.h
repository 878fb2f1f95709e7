#pragma once
// A material: a shader name, a render queue and a bag of named properties.
// Materials are shared by value of a pointer: many renderers may draw with one
// shared material, and a renderer that changes "its own" material gets a
// private copy first (Renderer::GetMaterial), so the shared one stays as the
// asset describes it.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/fx/MaterialProperties.h"

namespace wh {

class Material {
public:
    static constexpr const char* ColorProperty = "_Color";         ///< the main colour
    static constexpr const char* MainTextureProperty = "_MainTex"; ///< the main texture
    static constexpr int MaxPasses = 16;

    explicit Material(std::string shader = "Standard", std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return Name_; }
    void SetName(std::string name) { Name_ = std::move(name); }
    const std::string& Shader() const { return Shader_; }
    void SetShader(std::string shader) { Shader_ = std::move(shader); }
    /// Draw order inside a camera; lower first. -1: the shader's own queue.
    int RenderQueue() const { return RenderQueue_; }
    void SetRenderQueue(int queue) { RenderQueue_ = queue < -1 ? -1 : queue; }
    /// Number of shader passes a blit may select, 1..MaxPasses.
    int PassCount() const { return PassCount_; }
    void SetPassCount(int passes);

    /// "_Color"; white when unset.
    glm::vec4 Color() const { return Props_.GetColor(ColorProperty, glm::vec4(1.0f)); }
    void SetColor(const glm::vec4& rgba) { Props_.SetColor(ColorProperty, rgba); }
    /// "_MainTex" and its scale and offset.
    std::string MainTexture() const { return Props_.GetTexture(MainTextureProperty); }
    void SetMainTexture(std::string_view texture) { Props_.SetTexture(MainTextureProperty, texture); }
    glm::vec2 MainTextureScale() const { return Props_.GetTextureScale(MainTextureProperty); }
    void SetMainTextureScale(const glm::vec2& s) { Props_.SetTextureScale(MainTextureProperty, s); }
    glm::vec2 MainTextureOffset() const { return Props_.GetTextureOffset(MainTextureProperty); }
    void SetMainTextureOffset(const glm::vec2& o) { Props_.SetTextureOffset(MainTextureProperty, o); }

    // Named properties (see MaterialProperties for the limits).
    bool SetFloat(std::string_view name, float v) { return Props_.SetFloat(name, v); }
    bool SetInt(std::string_view name, int v) { return Props_.SetInt(name, v); }
    bool SetColor(std::string_view name, const glm::vec4& c) { return Props_.SetColor(name, c); }
    bool SetVector(std::string_view name, const glm::vec4& v) { return Props_.SetVector(name, v); }
    bool SetTexture(std::string_view name, std::string_view texture) {
        return Props_.SetTexture(name, texture);
    }
    bool SetTextureScale(std::string_view name, const glm::vec2& s) {
        return Props_.SetTextureScale(name, s);
    }
    bool SetTextureOffset(std::string_view name, const glm::vec2& o) {
        return Props_.SetTextureOffset(name, o);
    }
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return Props_.GetFloat(name, fallback);
    }
    int GetInt(std::string_view name, int fallback = 0) const { return Props_.GetInt(name, fallback); }
    glm::vec4 GetColor(std::string_view name) const { return Props_.GetColor(name, glm::vec4(1.0f)); }
    glm::vec4 GetVector(std::string_view name) const { return Props_.GetVector(name, glm::vec4(0.0f)); }
    std::string GetTexture(std::string_view name) const { return Props_.GetTexture(name); }
    glm::vec2 GetTextureScale(std::string_view name) const { return Props_.GetTextureScale(name); }
    glm::vec2 GetTextureOffset(std::string_view name) const { return Props_.GetTextureOffset(name); }
    bool HasProperty(std::string_view name) const { return Props_.HasProperty(name); }

    const MaterialProperties& Properties() const { return Props_; }
    MaterialProperties& Properties() { return Props_; }
    /// Copies shader, queue, passes and properties of `other`; keeps the name.
    void CopyPropertiesFrom(const Material& other);

    /// A private copy named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

    /// Reads the JSON form:
    /// {"name", "shader", "renderQueue", "passCount", "color", "mainTexture",
    ///  "floats": {name: number}, "colors": {name: colour}, "vectors": {name: [x,y,z,w]},
    ///  "textures": {name: "texture" | {"texture", "scale": [x,y], "offset": [x,y]}}}.
    /// Bad entries are reported with `where` and skipped; a node that is not
    /// an object gives null.
    static std::shared_ptr<Material> FromJson(const nlohmann::ordered_json& node, const std::string& where);

private:
    std::string Name_;
    std::string Shader_;
    int RenderQueue_ = -1;
    int PassCount_ = 1;
    MaterialProperties Props_;
};

} // namespace wh
