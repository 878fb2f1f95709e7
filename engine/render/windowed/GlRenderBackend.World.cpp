// The world's renderers: meshes, sprites, lines, particle billboards and text meshes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/PlanarShadow.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TextMesh.h"
#include "engine/ui/Font.h"
#include "engine/render/windowed/GlRenderBackend.h"

namespace wh {

namespace {

constexpr int TransparentQueue = 2500; ///< render queues from here on draw after the opaque ones
const glm::vec3 LightDirection = glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f)); ///< travels down and away

struct Draw {
    Renderer* Source; ///< null for a text mesh
    TextMesh* Text;   ///< set when Source is null
    bool Transparent;
    bool Zone;      ///< the safe zone's marker (IsZoneBorder)
    float Distance; ///< squared, from the eye
    std::size_t Order;
    // Text meshes have no sorting layer of their own: they sort with the default one.
    int SortingLayer() const { return Source ? Source->SortingLayer() : 0; }
    int SortingOrder() const { return Source ? Source->SortingOrder() : 0; }
};

bool IsTransparent(Renderer& r) {
    if (r.Kind() != RendererKind::Mesh) return true;
    const auto material = r.SharedMaterial();
    const MaterialProperties props = r.EffectiveProperties(0);
    if (material && material->RenderQueue() >= TransparentQueue) return true;
    return props.GetColor(Material::ColorProperty, glm::vec4(1.0f)).w < 0.999f;
}

glm::vec4 PropertyColour(const MaterialProperties& p, const char* name) {
    return p.HasColor(name) ? p.GetColor(name) : glm::vec4(1.0f);
}

/// The main colour with the planar shadow's fade, when the renderer carries one.
glm::vec4 ShadedColour(const MaterialProperties& p) {
    glm::vec4 c = PropertyColour(p, Material::ColorProperty);
    if (p.HasFloat(PlanarShadow::StrengthProperty))
        c.w *= std::clamp(p.GetFloat(PlanarShadow::StrengthProperty), 0.0f, 1.0f);
    return c;
}

bool ContainsWord(std::string_view text, std::string_view word) {
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == b; }) != text.end();
}

/// The safe zone's marker: its mesh only carries the material the zone drives.
bool IsZoneBorder(Renderer& r) {
    if (r.Kind() != RendererKind::Mesh) return false;
    const auto material = r.SharedMaterial();
    return material && (ContainsWord(material->Shader(), "fog") || ContainsWord(material->Shader(), "zone"));
}

} // namespace

void GlRenderBackend::DrawRenderers(const CameraView& view) {
    const glm::mat4 viewProjection = view.Projection * view.View;
    const glm::vec3 eye = glm::vec3(glm::inverse(view.View)[3]);
    std::vector<Draw> draws;
    draws.reserve(view.Renderers.size());
    for (std::size_t i = 0; i < view.Renderers.size(); ++i) {
        Renderer* r = view.Renderers[i];
        const glm::vec3 p = r->GetTransform().Position();
        const glm::vec3 d = p - eye;
        draws.push_back({r, nullptr, IsTransparent(*r), IsZoneBorder(*r), glm::dot(d, d), i});
    }
    // Text meshes are not renderers: the camera's layer mask is applied here.
    // Glyph edges are soft, so they always draw in the transparent pass.
    if (view.Source) {
        const std::vector<TextMesh*> texts = TextMesh::All(view.Source->GetObject().GetWorld());
        for (TextMesh* t : texts) {
            if (!t->IsActiveAndEnabled() || t->GetText().empty() || !view.Source->SeesLayer(t->GetObject().Layer()))
                continue;
            const glm::vec3 d = t->GetTransform().Position() - eye;
            draws.push_back({nullptr, t, true, false, glm::dot(d, d), draws.size()});
        }
    }
    // Opaque in enable order; transparent by sorting layer and order, then far to near.
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
        if (a.Transparent != b.Transparent) return !a.Transparent;
        if (!a.Transparent) return a.Order < b.Order;
        if (a.SortingLayer() != b.SortingLayer()) return a.SortingLayer() < b.SortingLayer();
        if (a.SortingOrder() != b.SortingOrder()) return a.SortingOrder() < b.SortingOrder();
        return a.Distance > b.Distance;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE); // quads, planes and rings are seen from both sides; solids cull per batch
    glDisable(GL_STENCIL_TEST);
    Lit_.Use();
    Lit_.Set("uLightDir", LightDirection);
    Lit_.Set("uEye", eye);
    Lit_.Set("uTex", 0);

    // Opaque meshes first, grouped by shape and texture: the depth test makes
    // their order immaterial, so the like parts of many unit models join one
    // instanced draw however the models interleave them. Groups draw in the
    // order of their first mesh, instances in enable order.
    const auto opaqueMesh = [](const Draw& d) {
        return !d.Transparent && !d.Zone && d.Source && d.Source->Kind() == RendererKind::Mesh;
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    OpaqueGroups_.clear();
    std::map<std::pair<std::pair<const GlMesh*, GLuint>, bool>, std::size_t> groupOf;
    for (const Draw& d : draws) {
        if (!opaqueMesh(d)) continue;
        ++Current_.Renderers;
        LitBatch one;
        PrepareMesh(static_cast<MeshRenderer&>(*d.Source), viewProjection, one);
        if (!one.Mesh) continue;
        const auto [at, fresh] =
            groupOf.try_emplace({{one.Mesh, one.Texture}, one.Cull}, OpaqueGroups_.size());
        if (fresh)
            OpaqueGroups_.push_back(std::move(one));
        else
            OpaqueGroups_[at->second].Instances.push_back(one.Instances.front());
    }
    for (LitBatch& group : OpaqueGroups_) {
        Batch_ = std::move(group);
        FlushMeshes();
    }

    for (const Draw& d : draws) {
        if (opaqueMesh(d)) continue;
        // Meshes of one shape and texture in a row join one instanced draw;
        // instances draw in order, so the picture is the same as one by one.
        LitBatch next;
        if (d.Zone) {
            FlushMeshes();
            DrawZoneBorder(static_cast<MeshRenderer&>(*d.Source), viewProjection, d.Transparent);
            ++Current_.Renderers;
            continue;
        }
        const bool mesh = d.Source && d.Source->Kind() == RendererKind::Mesh;
        if (mesh) PrepareMesh(static_cast<MeshRenderer&>(*d.Source), viewProjection, next);
        if (!next.Mesh || next.Mesh != Batch_.Mesh || next.Texture != Batch_.Texture ||
            next.Cull != Batch_.Cull || d.Transparent != Batch_.Transparent)
            FlushMeshes();
        if (d.Transparent) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        if (mesh) {
            if (next.Mesh) {
                Batch_.Mesh = next.Mesh;
                Batch_.Texture = next.Texture;
                Batch_.Transparent = d.Transparent;
                Batch_.Cull = next.Cull;
                Batch_.Instances.push_back(next.Instances.front());
            }
            ++Current_.Renderers;
            continue;
        }
        if (!d.Source) {
            if (DrawTextMesh(*d.Text, viewProjection)) ++Current_.TextMeshes;
            continue;
        }
        switch (d.Source->Kind()) {
        case RendererKind::Mesh:
            break;
        case RendererKind::Sprite:
            DrawSprite(static_cast<SpriteRenderer&>(*d.Source), viewProjection);
            break;
        case RendererKind::Line:
            DrawLine(static_cast<LineRenderer&>(*d.Source), viewProjection, eye);
            break;
        case RendererKind::Particles:
            DrawParticles(static_cast<ParticleSystem&>(*d.Source), viewProjection, view.View);
            break;
        }
        ++Current_.Renderers;
    }
    FlushMeshes();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void GlRenderBackend::PrepareMesh(MeshRenderer& r, const glm::mat4& viewProjection, LitBatch& out) {
    const glm::mat4 world = r.GetTransform().LocalToWorld();
    // Pixels across on screen, from the bounding sphere at the mesh's centre:
    // the clip-space w gives the perspective divide, the projection's y scale
    // the units per half screen (orthographic cameras have w = 1).
    const glm::vec3 size = r.Size();
    const float radius = 0.5f * std::max({size.x, size.y, size.z}) *
                         std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                   glm::length(glm::vec3(world[2]))});
    const glm::vec4 clip = viewProjection * world[3];
    const float yScale =
        glm::length(glm::vec3(viewProjection[0][1], viewProjection[1][1], viewProjection[2][1]));
    const float pixels =
        clip.w > 1e-4f ? 2.0f * radius * yScale / clip.w * 0.5f * float(ViewportHeight_) : 1e9f;
    glm::vec3 scale(1.0f);
    const GlMesh* mesh = Meshes_.Get(r.Shape(), size, scale, GlMeshLibrary::DetailFor(pixels));
    if (!mesh) return;
    const MaterialProperties props = r.EffectiveProperties(0);
    const glm::mat4 model = glm::scale(world, scale);
    LitInstance inst;
    inst.Mvp = viewProjection * model;
    inst.Model = model;
    inst.Color = ShadedColour(props);
    inst.Tint = PropertyColour(props, MeshRenderer::TintProperty);
    const std::string texture = props.GetTexture(Material::MainTextureProperty);
    inst.UvST = glm::vec4(props.GetTextureScale(Material::MainTextureProperty),
                          props.GetTextureOffset(Material::MainTextureProperty));
    out.Mesh = mesh;
    // A mirroring placement turns the faces inside out; such a mesh shows both sides.
    out.Cull = mesh->Closed && glm::determinant(glm::mat3(model)) > 0.0f;
    out.Texture = texture.empty() ? Textures_.White().Id : Textures_.Picture(texture)->Id;
    out.Instances.push_back(inst);
}

void GlRenderBackend::FlushMeshes() {
    if (!Batch_.Mesh || Batch_.Instances.empty()) {
        Batch_ = {};
        return;
    }
    Lit_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Batch_.Texture);
    glBindVertexArray(Batch_.Mesh->Vao);
    if (!InstanceVbo_) glGenBuffers(1, &InstanceVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, InstanceVbo_);
    const std::size_t bytes = Batch_.Instances.size() * sizeof(LitInstance);
    InstanceCapacity_ = std::max(bytes, InstanceCapacity_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(InstanceCapacity_), nullptr, GL_STREAM_DRAW); // orphan
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), Batch_.Instances.data());
    // The per-instance columns live in the mesh's vertex array; they are
    // pointed at the shared instance buffer before every draw.
    const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(LitInstance), reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint c = 0; c < 4; ++c) attribute(3 + c, 4, offsetof(LitInstance, Mvp) + c * sizeof(glm::vec4));
    for (GLuint c = 0; c < 4; ++c) attribute(7 + c, 4, offsetof(LitInstance, Model) + c * sizeof(glm::vec4));
    attribute(11, 4, offsetof(LitInstance, Color));
    attribute(12, 4, offsetof(LitInstance, Tint));
    attribute(13, 4, offsetof(LitInstance, UvST));
    if (Batch_.Cull) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
    }
    glDrawElementsInstanced(GL_TRIANGLES, Batch_.Mesh->Indices, GL_UNSIGNED_SHORT, nullptr,
                            GLsizei(Batch_.Instances.size()));
    if (Batch_.Cull) glDisable(GL_CULL_FACE);
    ++Current_.DrawCalls;
    Batch_.Mesh = nullptr;
    Batch_.Instances.clear();
}

void GlRenderBackend::DrawSprite(SpriteRenderer& r, const glm::mat4& viewProjection) {
    if (r.Sprite().empty()) return;
    const MaterialProperties props = r.EffectiveProperties(0);
    const glm::vec4 c = r.Color() * ShadedColour(props);
    const glm::vec2 h = r.Size() * 0.5f;
    const float u0 = r.FlipX() ? 1.0f : 0.0f, u1 = 1.0f - u0, v0 = r.FlipY() ? 1.0f : 0.0f, v1 = 1.0f - v0;
    const UIVertex bl{{-h.x, -h.y, 0}, c, {u0, v0}}, tl{{-h.x, h.y, 0}, c, {u0, v1}};
    const UIVertex tr{{h.x, h.y, 0}, c, {u1, v1}}, br{{h.x, -h.y, 0}, c, {u1, v0}};
    UseUnlitTexture(viewProjection * r.GetTransform().LocalToWorld(), Textures_.Picture(r.Sprite())->Id);
    DrawStream({bl, tl, tr, tr, br, bl});
}

void GlRenderBackend::DrawZoneBorder(MeshRenderer& r, const glm::mat4& viewProjection, bool transparent) {
    constexpr float Lift = 0.02f; ///< world units above the marker, so the band never fights the ground
    const MaterialProperties props = r.EffectiveProperties(0);
    const float half = props.GetFloat("_Radius", 0.0f);
    if (!(half > 0.0f) || !std::isfinite(half)) return;
    // The band lies inside the edge, so a unit standing on it is still safe.
    const float width = std::clamp(props.GetFloat("_Width", 0.0f), 0.0f, half);
    if (!(width > 0.0f)) return;
    const glm::vec3 c = r.GetTransform().Position() + glm::vec3(0.0f, Lift, 0.0f);
    const glm::vec4 colour = PropertyColour(props, Material::ColorProperty);
    const float in = half - width;
    std::vector<UIVertex> tris;
    tris.reserve(24);
    const auto quad = [&](float x0, float z0, float x1, float z1) {
        const UIVertex a{{c.x + x0, c.y, c.z + z0}, colour, {0, 0}}, b{{c.x + x0, c.y, c.z + z1}, colour, {0, 1}};
        const UIVertex d{{c.x + x1, c.y, c.z + z1}, colour, {1, 1}}, e{{c.x + x1, c.y, c.z + z0}, colour, {1, 0}};
        tris.insert(tris.end(), {a, b, d, d, e, a});
    };
    quad(-half, -half, half, -in); // near side
    quad(-half, in, half, half);   // far side
    quad(-half, -in, -in, in);     // left
    quad(in, -in, half, in);       // right
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    UseUnlitTexture(viewProjection, Textures_.White().Id);
    DrawStream(tris);
}

void GlRenderBackend::UseUnlitTexture(const glm::mat4& mvp, GLuint texture) {
    Unlit_.Use();
    Unlit_.Set("uMVP", mvp);
    Unlit_.Set("uColor", glm::vec4(1.0f));
    Unlit_.Set("uMode", GlProgram::TextureRgba);
    Unlit_.Set("uAlphaClip", 0.0f);
    Unlit_.Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlRenderBackend::DrawLine(LineRenderer& r, const glm::mat4& viewProjection, const glm::vec3& eye) {
    std::vector<glm::vec3> points = r.WorldPositions();
    if (r.Loop() && points.size() > 2) points.push_back(points.front());
    if (points.size() < 2) return;
    const MaterialProperties props = r.EffectiveProperties(0);
    const glm::vec4 tint = PropertyColour(props, Material::ColorProperty);
    // A ribbon that faces the eye: each point is pushed sideways across both
    // its direction of travel and the line of sight.
    std::vector<UIVertex> left(points.size()), right(points.size());
    const float last = float(points.size() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 prev = points[i == 0 ? 0 : i - 1], next = points[std::min(i + 1, points.size() - 1)];
        glm::vec3 along = next - prev;
        if (glm::dot(along, along) < 1e-12f) along = glm::vec3(1, 0, 0);
        glm::vec3 side = glm::cross(glm::normalize(along), eye - points[i]);
        const float len = glm::length(side);
        side = len > 1e-6f ? side / len : glm::vec3(0, 1, 0);
        const float t = float(i) / last;
        const float half = r.WidthAt(t) * 0.5f;
        const glm::vec4 c = r.ColorAt(t) * tint;
        left[i] = {points[i] + side * half, c, {t, 1}};
        right[i] = {points[i] - side * half, c, {t, 0}};
    }
    std::vector<UIVertex> tris;
    tris.reserve((points.size() - 1) * 6);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        tris.insert(tris.end(), {right[i], left[i], left[i + 1], left[i + 1], right[i + 1], right[i]});
    }
    const std::string texture = props.GetTexture(Material::MainTextureProperty);
    UseUnlitTexture(viewProjection, texture.empty() ? Textures_.White().Id : Textures_.Picture(texture)->Id);
    DrawStream(tris);
}

void GlRenderBackend::DrawParticles(ParticleSystem& r, const glm::mat4& viewProjection, const glm::mat4& view) {
    const auto& particles = r.Particles();
    if (particles.empty()) return;
    const MaterialProperties props = r.EffectiveProperties(0);
    glm::vec4 tint = PropertyColour(props, Material::ColorProperty);
    if (props.HasColor("_TintColor")) tint *= props.GetColor("_TintColor");
    // Billboards span the camera's right and up axes (rows of the view rotation).
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]), up(view[0][1], view[1][1], view[2][1]);
    const glm::mat4 toWorld = r.Main.Space == SimulationSpace::Local ? r.GetTransform().LocalToWorld() : glm::mat4(1.0f);
    std::vector<UIVertex> tris;
    tris.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.Position, 1.0f));
        const float a = glm::radians(p.Rotation), cs = std::cos(a), sn = std::sin(a);
        const float h = p.Size * 0.5f;
        const glm::vec3 rx = (right * cs + up * sn) * h, ry = (up * cs - right * sn) * h;
        const glm::vec4 c = p.Color * tint;
        const UIVertex bl{centre - rx - ry, c, {0, 0}}, tl{centre - rx + ry, c, {0, 1}};
        const UIVertex tr{centre + rx + ry, c, {1, 1}}, br{centre + rx - ry, c, {1, 0}};
        tris.insert(tris.end(), {bl, tl, tr, tr, br, bl});
    }
    const std::string texture = props.GetTexture(Material::MainTextureProperty);
    UseUnlitTexture(viewProjection, texture.empty() ? ParticleTexture() : Textures_.Picture(texture)->Id);
    DrawStream(tris);
}

bool GlRenderBackend::DrawTextMesh(TextMesh& t, const glm::mat4& viewProjection) {
    const std::shared_ptr<Font> font = t.GetFont();
    if (!font || !font->HasGlyphData()) return false;
    // The layout is in local units; the raster is at the mesh's font size
    // (or the cache's largest), scaled so one em spans CharacterSize.
    const int pixelSize = std::clamp(t.FontSize(), 1, GlGlyphCache::MaxPixelSize);
    const float k = t.CharacterSize() / float(pixelSize); // local units per raster pixel
    const glm::vec4 c = t.Color();
    std::map<GLuint, std::vector<UIVertex>> pages; // one draw per atlas page, in page order
    for (const TextMeshGlyph& glyph : t.Glyphs()) {
        GlGlyph g;
        if (!Glyphs_.Get(font->Path(), pixelSize, glyph.Char, g) || !g.Texture) continue; // spaces have no pixels
        const float x0 = glyph.Origin.x + g.Box.x * k, x1 = glyph.Origin.x + g.Box.z * k;
        const float top = glyph.Origin.y - g.Box.y * k, bottom = glyph.Origin.y - g.Box.w * k;
        const UIVertex a{{x0, bottom, 0}, c, {g.Uv.x, g.Uv.w}}, b{{x0, top, 0}, c, {g.Uv.x, g.Uv.y}};
        const UIVertex d{{x1, top, 0}, c, {g.Uv.z, g.Uv.y}}, e{{x1, bottom, 0}, c, {g.Uv.z, g.Uv.w}};
        auto& list = pages[g.Texture];
        list.insert(list.end(), {a, b, d, d, e, a});
    }
    if (pages.empty()) return false;
    Unlit_.Use();
    Unlit_.Set("uMVP", viewProjection * t.GetTransform().LocalToWorld());
    Unlit_.Set("uColor", glm::vec4(1.0f));
    Unlit_.Set("uMode", GlProgram::TextureAlpha);
    Unlit_.Set("uAlphaClip", 0.0f);
    Unlit_.Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    for (const auto& [texture, vertices] : pages) {
        glBindTexture(GL_TEXTURE_2D, texture);
        DrawStream(vertices);
    }
    return true;
}

} // namespace wh
