/*
 * Runs the OpenGL side of a frame: cameras draw into an off-screen screen target or a render
 * texture, image effects blit between targets, and the finished screen target is copied to the
 * window. Create must succeed before anything else, since Init builds the programs and vertex
 * arrays that the drawing methods share. Between BeginFrame and EndFrame, draw calls are counted
 * in Current_, which EndFrame copies to Last_. A null render texture stands for Screen_
 * throughout, and a new size set by SetScreenSize takes effect only at the next EnsureScreen.
 */
#include "engine/render/windowed/GlRenderBackend.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/Material.h"
#include "engine/ui/Canvas.h"

namespace wh {

GlRenderBackend::GlRenderBackend() : Textures_(Glyphs_) {}

// Returns null when Init fails, with the reason in why; the half-built object is then destroyed
// here, so the destructor has to cope with members that were never created.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(glm::ivec2 screenSize, std::string& why) {
    std::unique_ptr<GlRenderBackend> b(new GlRenderBackend());
    if (!b->Init(screenSize, why)) return nullptr;
    return b;
}

// Needs a current GL context. On failure nothing past the shader programs has been created.
bool GlRenderBackend::Init(glm::ivec2 size, std::string& why) {
    std::string error;
    // The chain stops at the first program that fails to build, so the later ones are not
    // attempted.
    if (!Lit_.Build(GlProgram::Kind::Lit, error) || !Unlit_.Build(GlProgram::Kind::Unlit, error) ||
        !Blit_.Build(GlProgram::Kind::Blit, error)) {
        why = "shader programs: " + error;
        return false;
    }
    glGenVertexArrays(1, &StreamVao_);
    glGenBuffers(1, &StreamVbo_);
    // The vertex array records the attribute layout together with the buffer bound at each
    // glVertexAttribPointer call. StreamVbo_ must therefore be bound before those calls, and
    // DrawStream can later replace the buffer's store without describing the layout again.
    glBindVertexArray(StreamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, StreamVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, Color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, Uv)));
    // Blit draws without vertex attributes, but a core profile still demands a bound vertex array,
    // hence one with nothing in it.
    glGenVertexArrays(1, &EmptyVao_);
    glBindVertexArray(0);
    SetScreenSize(size);
    EnsureScreen();
    return true;
}

// The GL context must still be current here. InstanceVbo_ and ParticleTexture_ are made on first
// use, so they may well be zero even after a successful Init.
GlRenderBackend::~GlRenderBackend() {
    GlTextureCache::Release(Screen_);
    GlTextureCache::Release(Scratch_);
    if (StreamVbo_) glDeleteBuffers(1, &StreamVbo_);
    if (InstanceVbo_) glDeleteBuffers(1, &InstanceVbo_);
    if (StreamVao_) glDeleteVertexArrays(1, &StreamVao_);
    if (EmptyVao_) glDeleteVertexArrays(1, &EmptyVao_);
    if (ParticleTexture_) glDeleteTextures(1, &ParticleTexture_);
}

void GlRenderBackend::CollectCanvases(const World& world, std::vector<CanvasView>& out) {
    world.VisitAll(false, [&](const SceneObject& o) {
        for (Canvas* c : o.GetComponents<Canvas>()) {
            if (!c->IsActiveAndEnabled()) continue;
            // A nested canvas that does not override sorting gets no entry of its own.
            if (c->IsRootCanvas() || c->OverrideSorting)
                out.push_back({const_cast<SceneObject*>(&o), c->EffectiveSortOrder()});
            // Only the first enabled canvas on an object counts: disabled ones before it are
            // skipped, and later ones are not looked at.
            break;
        }
        return true;
    });
}

void GlRenderBackend::SetScreenSize(glm::ivec2 size) {
    // Only records the size. The lower bound of 1 keeps a 0x0 window from asking for an empty
    // texture; EnsureScreen does the rebuild.
    Size_ = glm::clamp(size, glm::ivec2(1), glm::ivec2(RenderTexture::MaxSide));
}

void GlRenderBackend::EnsureScreen() {
    if (Screen_.Framebuffer && Screen_.Width == Size_.x && Screen_.Height == Size_.y) return;
    GlTextureCache::Build(Screen_, Size_.x, Size_.y, RenderTextureFormat::ARGB32, true, FilterMode::Bilinear);
}

void GlRenderBackend::BindTarget(GlTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    glViewport(0, 0, target.Width, target.Height);
}

// EnsureScreen has to come before the bind, because a resize since the last frame replaces the
// target here.
void GlRenderBackend::BeginFrame(const RenderFrame& frame) {
    Frame_ = frame.Index;
    Current_ = {};
    Glyphs_.BeginFrame();
    Textures_.Collect(Frame_);
    Meshes_.Trim();
    EnsureScreen();
    BindTarget(Screen_);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the scissor box and the write masks, so state left over from earlier drawing
    // would leave parts of the target uncleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderBackend::EndFrame() {
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    Last_ = Current_;
}

void GlRenderBackend::DrawCamera(const CameraView& view, RenderTexture* target) {
    GlTarget& t = target ? Textures_.Target(*target, Frame_) : Screen_;
    BindTarget(t);
    // A camera's own target and the screen take its viewport rect; the
    // temporary picture of an image-effect chain is exactly the rect's size.
    const bool ownTarget = !target || (view.Source && view.Source->TargetTexture().get() == target);
    glm::ivec4 rect(0, 0, t.Width, t.Height);
    if (ownTarget)
        rect = glm::ivec4(int(std::lround(view.PixelRect.x)), int(std::lround(view.PixelRect.y)),
                          std::max(1, int(std::lround(view.PixelRect.z))), std::max(1, int(std::lround(view.PixelRect.w))));
    glViewport(rect.x, rect.y, rect.z, rect.w);
    // PrepareMesh turns a mesh's projected size into pixels with this height to pick its level of
    // detail, so it must be set before DrawRenderers runs.
    ViewportHeight_ = rect.w;
    glEnable(GL_SCISSOR_TEST);
    // The viewport does not limit glClear; the scissor box does, and so keeps this camera's clear
    // inside its own rect when several cameras share a target.
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    switch (view.Clear) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        // Skybox clears to the plain clear colour like SolidColor, but with alpha forced to 1.
        glClearColor(view.ClearColor.x, view.ClearColor.y, view.ClearColor.z,
                     view.Clear == CameraClearFlags::Skybox ? 1.0f : view.ClearColor.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    DrawRenderers(view);
    glDisable(GL_SCISSOR_TEST);
}

// Takes a plain triangle list, three vertices per triangle. The caller must already have set the
// program, its uniforms, the texture and the blend state.
void GlRenderBackend::DrawStream(const std::vector<UIVertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(StreamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, StreamVbo_);
    const std::size_t bytes = vertices.size() * sizeof(UIVertex);
    if (bytes > StreamCapacity_) {
        // Growth at least doubles, so slowly rising sizes do not enlarge the store on every draw:
        // from 1000 bytes, a request for 1200 gives 2000, while one for 5000 gives 5000.
        StreamCapacity_ = std::max(bytes, StreamCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(StreamCapacity_), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the store so the driver need not wait for the previous draw.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(StreamCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    ++Current_.DrawCalls;
}

GLuint GlRenderBackend::ParticleTexture() {
    // Built once on first use; a non-zero name marks it as ready. Building leaves it bound as the
    // current 2D texture.
    if (ParticleTexture_) return ParticleTexture_;
    // A soft round dot: particles without a texture of their own look like sparks, not squares.
    const int side = 32;
    std::vector<std::uint8_t> px(std::size_t(side) * side * 4u);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Texel centres map to -1..1 on both axes, so the dot's centre falls between the four
            // middle texels.
            const float dx = (float(x) + 0.5f) / side * 2 - 1, dy = (float(y) + 0.5f) / side * 2 - 1;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = &px[(std::size_t(y) * side + std::size_t(x)) * 4u];
            p[0] = p[1] = p[2] = 255;
            // The factor 1.6 makes a solid core: alpha is full up to distance 0.375 and falls to 0
            // at distance 1. Texel (24, 16) lies about 0.532 out, so a is 0.468 and the stored
            // alpha 190.
            p[3] = std::uint8_t(std::min(1.0f, a * 1.6f) * 255.0f);
        }
    glGenTextures(1, &ParticleTexture_);
    glBindTexture(GL_TEXTURE_2D, ParticleTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // Only level 0 is uploaded. The default minifying filter expects mipmaps, and without them the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return ParticleTexture_;
}

namespace {
// Only text is lowered, so word must be given in lower case. The copy taken by value is what gets
// changed.
bool Contains(std::string text, const char* word) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text.find(word) != std::string::npos;
}
} // namespace

// The material's shader name selects the effect, and an unknown name gives a plain tinted copy.
// Depth, blend, stencil, scissor and culling are left off and the destination stays bound, so
// later drawing has to set up its own state.
void GlRenderBackend::Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
                           int pass) {
    // A render texture never drawn into reads as cleared: it still gets its framebuffer.
    GlTarget* src = source ? &Textures_.Target(const_cast<RenderTexture&>(*source), Frame_) : &Screen_;
    GlTarget* dst = destination ? &Textures_.Target(*destination, Frame_) : &Screen_;
    if (src == &Screen_) EnsureScreen();
    if (dst == &Screen_) EnsureScreen();

    int mode = GlProgram::BlitCopy;
    float amount = 1.0f;
    glm::vec4 colour(1.0f);
    std::vector<glm::vec2> directions{{0, 0}};
    if (material) {
        const std::string& shader = material->Shader();
        if (material->HasProperty(Material::ColorProperty)) colour = material->Color();
        if (Contains(shader, "blur")) {
            mode = GlProgram::BlitBlur;
            amount = material->GetFloat("_BlurSize", 1.0f);
            // Pass 0 blurs horizontally and pass 1 vertically; any other value, such as -1, runs
            // both within this call.
            if (pass == 0)
                directions = {{1, 0}};
            else if (pass == 1)
                directions = {{0, 1}};
            else
                directions = {{1, 0}, {0, 1}};
        } else if (Contains(shader, "gray") || Contains(shader, "grey") || Contains(shader, "desaturate")) {
            mode = GlProgram::BlitDesaturate;
            amount = material->GetFloat("_Amount", 1.0f);
        } else if (Contains(shader, "saturation")) {
            // A saturation shader keeps "_Saturation" of the colour (1: unchanged, 0: grey).
            mode = GlProgram::BlitDesaturate;
            // The shader mode takes the amount to remove, so the kept share is inverted: a
            // "_Saturation" of 0.25 becomes 0.75.
            amount = 1.0f - material->GetFloat("_Saturation", 1.0f);
        }
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // The scissor box would clip the glBlitFramebuffer copy below as well as the draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Blit_.Use();
    Blit_.Set("uTex", 0);
    Blit_.Set("uMode", mode);
    Blit_.Set("uAmount", amount);
    glBindVertexArray(EmptyVao_);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < directions.size(); ++i) {
        GlTarget* from = src;
        // Reading and writing one texture is undefined: go through the scratch copy.
        if (from == dst || i > 0) {
            // The scratch target is kept between calls and rebuilt only when the size differs.
            if (!Scratch_.Framebuffer || Scratch_.Width != from->Width || Scratch_.Height != from->Height)
                GlTextureCache::Build(Scratch_, from->Width, from->Height, RenderTextureFormat::ARGB32, false,
                                      FilterMode::Bilinear);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, i > 0 ? dst->Framebuffer : from->Framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Scratch_.Framebuffer);
            glBlitFramebuffer(0, 0, from->Width, from->Height, 0, 0, Scratch_.Width, Scratch_.Height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            from = &Scratch_;
        }
        // The copy to scratch changes both framebuffer bindings, so the destination is bound again
        // for each draw.
        BindTarget(*dst);
        Blit_.Use();
        Blit_.Set("uTexel", glm::vec2(1.0f / float(from->Width), 1.0f / float(from->Height)));
        Blit_.Set("uDirection", directions[i]);
        // The tint applies once, however many passes run.
        Blit_.Set("uColor", i + 1 == directions.size() ? colour : glm::vec4(1.0f));
        glBindTexture(GL_TEXTURE_2D, from->Color);
        // Three vertices with no buffer behind them: the vertex shader has to derive the triangle
        // from the vertex index.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++Current_.DrawCalls;
    }
    glBindVertexArray(0);
}

Picture GlRenderBackend::ReadPixels(const RenderTexture* source) {
    // FindTarget may return null for a texture that has no target. Screen_ never gives null, so
    // source is certain to be set in the blank case below.
    GlTarget* t = source ? Textures_.FindTarget(source, Frame_) : &Screen_;
    if (!source) EnsureScreen();
    if (!t) return Picture(source->Width(), source->Height(), 3); // never drawn: blank, like a cleared texture
    Picture p(t->Width, t->Height, 3);
    std::vector<std::uint8_t> rows(std::size_t(t->Width) * std::size_t(t->Height) * 3u);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->Framebuffer);
    // Rows are packed tightly at three bytes a pixel. With GL's default alignment of 4, a row 5
    // pixels wide would take 16 bytes instead of 15 and overrun the buffer's layout.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t->Width, t->Height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // GL reads from the bottom row up; pictures run from the top.
    const std::size_t row = std::size_t(t->Width) * 3u;
    // With a height of 4, picture row 0 is taken from GL row 3 and row 3 from GL row 0.
    for (int y = 0; y < t->Height; ++y)
        std::copy_n(&rows[std::size_t(t->Height - 1 - y) * row], row, &p.Pixels()[std::size_t(y) * row]);
    return p;
}

// Stretches the screen target over the whole drawable, with linear filtering when the sizes
// differ. Swapping the window's buffers is left to the caller.
void GlRenderBackend::Present(glm::ivec2 drawable) {
    EnsureScreen();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Screen_.Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, Screen_.Width, Screen_.Height, 0, 0, drawable.x, drawable.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace wh
