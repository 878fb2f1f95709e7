#pragma once
// The OpenGL 3.3 renderer behind the frame driver. Every frame is drawn into
// an off-screen framebuffer the size of the screen (with depth and stencil),
// so screenshots read back exactly what was drawn, at any time; Present
// copies it to the window. Cameras draw their renderers (lit flat-shaded
// meshes with the material colour and army tint, sprites, lines, particles
// as billboards, and the world's text meshes on layers the camera sees, with
// glyphs from the same cache as canvas text; opaque meshes first, like ones
// in one instanced draw whatever their order, then transparent
// ones back to front within their sorting layer and order, text meshes
// always transparent in the default sorting layer); canvases draw their graphics in tree order
// in screen pixels, with masks through the stencil buffer and canvas-group
// alpha in the vertex colour. A UI graphic's material (set by code, else
// named) tints it by its colour, and by its shader's name: "Gray", "Grey" or
// "Desaturate" draw it grey (the locked look); "Circle" and "Rect" cut a
// hole out of it (the tutorial overlay) at "_Center" (x, y in the canvas's
// space) of radius "_Radius", or half size "_RectangleSize" (x, y); a radius
// or size of 0 cuts nothing. World meshes multiply their alpha by
// "_ShadowStrength" when they carry it (the planar shadow's fade); a mesh
// whose shader names "Fog" or "Zone" draws, instead of its mesh, the square
// border of the safe zone around its object: half-size "_Radius", band
// "_Width" inside the edge, on the object's ground plane, in the material
// colour. Blits run a material's pass: shaders named
// with "Blur" blur (pass 0 across, pass 1 down, other passes both), with
// "Gray", "Grey" or "Desaturate" desaturate by "_Amount" (default 1), with
// "Saturation" keep "_Saturation" of the colour (default 1); any
// other shader copies, tinted by the material colour.
//
// Needs the GL context to be current on the calling thread for its whole life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/windowed/GlGlyphCache.h"
#include "engine/render/windowed/GlMeshLibrary.h"
#include "engine/render/windowed/GlProgram.h"
#include "engine/render/windowed/GlTextureCache.h"
#include "engine/ui/VertexHelper.h"

namespace wh {

class Canvas;
class Graphic;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class Text;
class TextMesh;
class World;

class GlRenderBackend final : public RenderBackend {
public:
    struct Stats {
        int DrawCalls = 0;  ///< in the last frame
        int Graphics = 0;   ///< UI graphics drawn in the last frame
        int Renderers = 0;  ///< world renderers drawn in the last frame
        int TextMeshes = 0; ///< world text meshes drawn in the last frame, once per camera
    };

    /// Null and `why` when the programs do not build (no usable context).
    static std::unique_ptr<GlRenderBackend> Create(glm::ivec2 screenSize, std::string& why);
    ~GlRenderBackend() override;

    /// The root canvases of `world` (and nested ones that sort on their own),
    /// for Graphics::SetCanvasSource.
    static void CollectCanvases(const World& world, std::vector<CanvasView>& out);

    const char* Name() const override { return "opengl"; }
    glm::ivec2 ScreenSize() const override { return Size_; }
    /// The host reports the drawable size; the frame buffer follows at the next frame.
    void SetScreenSize(glm::ivec2 size);

    void BeginFrame(const RenderFrame& frame) override;
    void DrawCamera(const CameraView& view, RenderTexture* target) override;
    void DrawCanvas(const CanvasView& canvas) override;
    void EndFrame() override;
    void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
              int pass) override;
    Picture ReadPixels(const RenderTexture* source) override;

    /// Copies the last frame to the window's framebuffer of `drawable` pixels.
    void Present(glm::ivec2 drawable);
    GlTextureCache& Textures() { return Textures_; }
    GlGlyphCache& Glyphs() { return Glyphs_; }
    const Stats& LastStats() const { return Last_; }

private:
    GlRenderBackend();
    bool Init(glm::ivec2 size, std::string& why);
    void BindTarget(GlTarget& target);
    void EnsureScreen();
    /// Uploads `vertices` (triangles) and draws them with the unlit program as set up.
    void DrawStream(const std::vector<UIVertex>& vertices);
    /// The unlit program with vertex colours times one RGBA texture on unit 0.
    void UseUnlitTexture(const glm::mat4& mvp, GLuint texture);
    GLuint ParticleTexture();

    // World renderers (GlRenderBackend.World.cpp).
    void DrawRenderers(const CameraView& view);
    /// One mesh renderer's instance of the lit program.
    struct LitInstance {
        glm::mat4 Mvp;
        glm::mat4 Model;
        glm::vec4 Color, Tint;
        glm::vec4 UvST; ///< texture scale (xy) and offset (zw)
    };
    /// Consecutive meshes of one shape, texture and pass, drawn in one instanced call.
    struct LitBatch {
        const GlMesh* Mesh = nullptr;
        GLuint Texture = 0;
        bool Transparent = false;
        bool Cull = false; ///< a closed mesh not mirrored by its placement: back faces are skipped
        std::vector<LitInstance> Instances;
    };
    /// `out` gets the renderer's mesh, texture and one instance; no mesh when it has no shape.
    void PrepareMesh(MeshRenderer& r, const glm::mat4& viewProjection, LitBatch& out);
    /// Draws the pending mesh batch, if any.
    void FlushMeshes();
    void DrawSprite(SpriteRenderer& r, const glm::mat4& viewProjection);
    /// The safe zone's square border around the marker `r` (see the header comment).
    void DrawZoneBorder(MeshRenderer& r, const glm::mat4& viewProjection, bool transparent);
    void DrawLine(LineRenderer& r, const glm::mat4& viewProjection, const glm::vec3& eye);
    void DrawParticles(ParticleSystem& r, const glm::mat4& viewProjection, const glm::mat4& view);
    /// The glyphs of `t` in its local x-y plane; false when nothing had pixels to draw.
    bool DrawTextMesh(TextMesh& t, const glm::mat4& viewProjection);

    // Canvases (GlRenderBackend.Canvas.cpp).
    void WalkCanvas(SceneObject& object, Canvas& root, int stencilLevel);
    /// The graphic's mesh in screen pixels (triangles); false when it has none.
    bool ScreenTriangles(Graphic& graphic, Canvas& root, std::vector<UIVertex>& out);
    void DrawGraphic(Graphic& graphic, Canvas& root, const std::vector<UIVertex>& triangles);
    /// The material a graphic draws with: the one set by code, else the named one; null for the default.
    static const Material* GraphicMaterial(const Graphic& graphic);
    void DrawText(Text& text, Canvas& root, const std::vector<UIVertex>& triangles);
    GLuint GraphicTexture(Graphic& graphic);
    /// Appends `triangles` to the pending UI draw; a change of texture or
    /// mode draws what is pending first, so the order stays the tree order.
    /// `hole` and `holeHalf` are the hole of TextureHole (see GlProgram).
    void QueueUi(GLuint texture, int mode, const std::vector<UIVertex>& triangles, const glm::vec4& hole = glm::vec4(0.0f),
                 const glm::vec2& holeHalf = glm::vec2(0.0f));
    /// Draws the pending UI triangles, if any (before stencil changes and at the canvas's end).
    void FlushUi();

    GlGlyphCache Glyphs_;
    GlTextureCache Textures_;
    GlMeshLibrary Meshes_;
    GlProgram Lit_, Unlit_, Blit_;
    GlTarget Screen_;
    GlTarget Scratch_; ///< blits whose source is their destination copy through it
    GLuint StreamVao_ = 0, StreamVbo_ = 0, EmptyVao_ = 0;
    std::size_t StreamCapacity_ = 0; ///< bytes
    GLuint ParticleTexture_ = 0;
    GLuint InstanceVbo_ = 0;
    std::size_t InstanceCapacity_ = 0; ///< bytes
    LitBatch Batch_;
    std::vector<LitBatch> OpaqueGroups_; ///< the frame's opaque meshes by shape and texture
    std::vector<UIVertex> UiBatch_; ///< screen-pixel triangles waiting for one draw
    GLuint UiBatchTexture_ = 0;
    int UiBatchMode_ = GlProgram::TextureRgba;
    glm::vec4 UiBatchHole_{0.0f};
    glm::vec2 UiBatchHoleHalf_{0.0f};
    glm::ivec2 Size_{1, 1};
    int ViewportHeight_ = 1; ///< pixels of the camera being drawn, for the meshes' detail
    std::int64_t Frame_ = 0;
    Stats Current_, Last_;
};

} // namespace wh
