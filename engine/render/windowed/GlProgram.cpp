/*
 * Holds the GLSL sources and turns a vertex and fragment pair into one linked program with cached
 * uniform locations. Building by kind picks a pair and hands it to the source overload, which
 * compiles both stages, links them, and swaps the new program in once everything has succeeded.
 * The setters look a name up through the location cache and write with glUniform calls, which act
 * on the program currently in use. So the order is Build, then Use, then Set.
 */
#include "engine/render/windowed/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace wh {

namespace {

// Faces are flat: the fragment takes its face's normal from how its world
// position changes across the screen, so meshes share corners between
// faces (indexed, a fraction of the vertex work) and still shade facet by
// facet. One directional light from above and in front, plus a generous
// ambient term, keeps the battlefield readable from the fixed overhead camera.
const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
// Per instance: runs of meshes of one shape and texture draw in one call.
layout(location = 3) in mat4 iMVP;
layout(location = 7) in mat4 iModel;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iTint;
layout(location = 13) in vec4 iUvST;
out vec3 vWorld;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vTint;
void main() {
    vWorld = (iModel * vec4(aPosition, 1.0)).xyz;
    vUv = aUv * iUvST.xy + iUvST.zw;
    vColor = iColor;
    vTint = iTint;
    gl_Position = iMVP * vec4(aPosition, 1.0);
}
)";
// uLightDir points the way the light travels, hence the minus sign. With a unit direction, a face
// square to the light gets 0.45 + 0.55 = 1.0, and one edge-on or turned away keeps the ambient
// 0.45. A face whose derivatives vanish falls back to an upward normal instead of dividing by
// zero.
const char* LitFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vTint;
uniform vec3 uLightDir;
uniform vec3 uEye;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    // The face's normal, turned towards the eye (the side being seen).
    vec3 n = cross(dFdx(vWorld), dFdy(vWorld));
    float len = length(n);
    n = len > 1e-12 ? n / len : vec3(0.0, 1.0, 0.0);
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    float light = 0.45 + 0.55 * max(dot(n, -uLightDir), 0.0);
    vec4 base = vColor * vTint * texture(uTex, vUv);
    oColor = vec4(base.rgb * light, base.a);
}
)";

// Positions, colours and texture coordinates use slots 0, 1 and 2, so vertex streams for this
// program must follow that layout. The colour is interpolated across a triangle, unlike the flat
// per-instance colour of the lit program.
const char* UnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uMVP;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uMVP * vec4(aPosition, 1.0);
}
)";
// In mode 3 a fragment exactly on the hole's edge keeps half its alpha; with radius 10, one at
// distance 10.25 keeps 0.75 and one at 9.5 none. A zero radius or half size leaves outside at 1,
// so the graphic stays whole. The alpha test comes last and sees the final alpha; a uAlphaClip of
// 0 discards nothing.
const char* UnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uMode;
uniform float uAlphaClip;
uniform vec4 uHole;     // mode 3: centre x, y and circle radius in target pixels; w 0 circle, 1 rectangle
uniform vec2 uHoleHalf; // mode 3: the rectangle's half size in target pixels
out vec4 oColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uMode == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    vec4 c = vColor * uColor * t;
    if (uMode == 2) {
        c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    } else if (uMode == 3) {
        // Signed distance outside the hole; a one-pixel ramp keeps its edge smooth.
        vec2 d = gl_FragCoord.xy - uHole.xy;
        float outside = 1.0;
        if (uHole.w < 0.5) {
            if (uHole.z > 0.0) outside = length(d) - uHole.z;
        } else if (uHoleHalf.x > 0.0 && uHoleHalf.y > 0.0) {
            outside = max(abs(d.x) - uHoleHalf.x, abs(d.y) - uHoleHalf.y);
        }
        c.a *= clamp(outside + 0.5, 0.0, 1.0);
    }
    if (c.a < uAlphaClip) discard;
    oColor = c;
}
)";

// One triangle covering the target; no vertex buffer needed.
const char* BlitVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The centre weight plus twice the other four adds up to 1, so blurring keeps an even area's
// brightness. A full blur takes two passes, one per axis. uAmount spreads the taps in mode 1 and
// is the share of grey in mode 2; the copy ignores it.
const char* BlitFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uTexel;
uniform vec2 uDirection;
uniform int uMode;
uniform float uAmount;
uniform vec4 uColor;
out vec4 oColor;
void main() {
    vec4 c;
    if (uMode == 1) {
        // 9 taps of a Gaussian (sigma ~ 2 taps) along one axis; the pass picks the axis.
        const float w[5] = float[](0.2270270, 0.1945946, 0.1216216, 0.0540541, 0.0162162);
        vec2 step = uDirection * uTexel * uAmount;
        c = texture(uTex, vUv) * w[0];
        for (int i = 1; i < 5; ++i) {
            c += texture(uTex, vUv + step * float(i)) * w[i];
            c += texture(uTex, vUv - step * float(i)) * w[i];
        }
    } else if (uMode == 2) {
        c = texture(uTex, vUv);
        float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        c.rgb = mix(c.rgb, vec3(g), clamp(uAmount, 0.0, 1.0));
    } else {
        c = texture(uTex, vUv);
    }
    oColor = c * uColor;
}
)";

// On success the caller owns the shader in out and must delete it. On failure the shader is
// already deleted, out is 0, and error names the stage followed by the driver's log.
bool Compile(GLenum type, const char* source, GLuint& out, std::string& error) {
    out = glCreateShader(type);
    glShaderSource(out, 1, &source, nullptr);
    glCompileShader(out);
    GLint ok = 0;
    glGetShaderiv(out, GL_COMPILE_STATUS, &ok);
    if (ok) return true;
    GLint length = 0;
    glGetShaderiv(out, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so log.data() is a terminated string even when the driver reports
    // an empty log.
    std::vector<char> log(std::size_t(std::max(length, 1)));
    glGetShaderInfoLog(out, GLsizei(log.size()), nullptr, log.data());
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(out);
    out = 0;
    return false;
}

} // namespace

// A program that was never built holds 0 and makes no GL call here.
GlProgram::~GlProgram() {
    if (Id_) glDeleteProgram(Id_);
}

bool GlProgram::Build(Kind kind, std::string& error) {
    switch (kind) {
    case Kind::Lit:
        return Build(LitVertex, LitFragment, error);
    case Kind::Unlit:
        return Build(UnlitVertex, UnlitFragment, error);
    case Kind::Blit:
        return Build(BlitVertex, BlitFragment, error);
    }
    // Reached just for a value outside the enum; error is left as it was.
    return false;
}

// The new program is assembled beside the old one. A failed compile or link returns with Id_ and
// the cached locations untouched, so a program that worked before still does.
bool GlProgram::Build(const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = 0, fs = 0;
    if (!Compile(GL_VERTEX_SHADER, vertex, vs, error)) return false;
    if (!Compile(GL_FRAGMENT_SHADER, fragment, fs, error)) {
        // Compile has already freed the failed fragment shader; the vertex shader is still ours to
        // free.
        glDeleteShader(vs);
        return false;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // An attached shader is just marked for deletion and lives as long as the program needs it, so
    // this covers both link outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(id);
        return false;
    }
    if (Id_) glDeleteProgram(Id_);
    Id_ = id;
    // Locations belong to one linked program; old numbers could point at different uniforms in the
    // new one.
    Locations_.clear();
    return true;
}

// A name the program lacks gives -1, which is cached too, and GL ignores writes to -1, so setting
// an absent uniform does nothing. The map's transparent comparison lets a hit be found without
// building a std::string.
GLint GlProgram::Location(const char* name) {
    auto it = Locations_.find(std::string_view(name));
    if (it != Locations_.end()) return it->second;
    const GLint loc = glGetUniformLocation(Id_, name);
    Locations_.emplace(name, loc);
    return loc;
}

// Also sets samplers, where the value is the texture unit number.
void GlProgram::Set(const char* name, int v) { glUniform1i(Location(name), v); }
void GlProgram::Set(const char* name, float v) { glUniform1f(Location(name), v); }
void GlProgram::Set(const char* name, const glm::vec2& v) { glUniform2fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const glm::vec3& v) { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const glm::vec4& v) { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
// glm stores matrices by column as GL expects, so no transpose is asked for.
void GlProgram::Set(const char* name, const glm::mat3& m) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace wh
