#pragma once
// One linked GLSL program and its uniform locations, plus the sources of the
// renderer's few programs: lit flat-shaded meshes, unlit vertex-coloured
// geometry (sprites, lines, particles, UI) and the full-screen blit with its
// copy, blur and desaturation modes. Needs a current GL context.
#include <map>
#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace wh {

class GlProgram {
public:
    enum class Kind { Lit, Unlit, Blit };
    /// Blit modes (uniform uMode of the blit program).
    static constexpr int BlitCopy = 0, BlitBlur = 1, BlitDesaturate = 2;
    /// Unlit texture modes: the texel's RGBA, or white with the texel's red as alpha (glyphs);
    /// the RGBA colour desaturated (grey UI material); the RGBA colour with a
    /// circle or rectangle cut out (uHole, uHoleHalf: the tutorial's hole mask).
    static constexpr int TextureRgba = 0, TextureAlpha = 1, TextureGray = 2, TextureHole = 3;

    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles one of the built-in programs; false and `error` on failure.
    bool Build(Kind kind, std::string& error);
    bool Build(const char* vertex, const char* fragment, std::string& error);
    bool Valid() const { return Id_ != 0; }
    void Use() const { glUseProgram(Id_); }

    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, const glm::vec2& v);
    void Set(const char* name, const glm::vec3& v);
    void Set(const char* name, const glm::vec4& v);
    void Set(const char* name, const glm::mat3& m);
    void Set(const char* name, const glm::mat4& m);

private:
    GLint Location(const char* name);
    GLuint Id_ = 0;
    std::map<std::string, GLint, std::less<>> Locations_;
};

} // namespace wh
