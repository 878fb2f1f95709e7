// The OpenGL renderer on a real (virtual) display: known scenes are drawn and
// pixels read back. Without DISPLAY the test starts its own Xvfb; without
// Xvfb it is skipped with a message.
#ifdef WARHOST_WINDOWED

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/VirtualDisplay.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/MaterialLibrary.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TextMesh.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/windowed/GlRenderBackend.h"
#include "engine/render/windowed/GlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace wh;

namespace {

// Many tests below read fixed pixels such as (120, 160), and PixelOf's 3.75 assumes this 3:4
// shape, so changing either number moves the expected positions. With MakeCamera's 10-unit view,
// 320 rows give 32 pixels per world unit, both across and up.
constexpr int W = 240, H = 320; ///< screen pixels

// A virtual display for the whole suite: the one in DISPLAY when a window
// opens there, else an Xvfb of our own.
wh::test::VirtualDisplay* g_display = nullptr;

// Alpha is ignored, and the tolerance is inclusive for each channel on its own: with tolerance 3,
// (26, 26, 80) still matches (26, 26, 77).
bool Near(glm::u8vec4 p, glm::ivec3 want, int tolerance = 12) {
    return std::abs(int(p.x) - want.x) <= tolerance && std::abs(int(p.y) - want.y) <= tolerance &&
           std::abs(int(p.z) - want.z) <= tolerance;
}
// std::to_string prints the channels as numbers; streaming an 8-bit channel directly into the
// message would print a character.
std::string Show(glm::u8vec4 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

class GlRender : public ::testing::Test {
protected:
    // Opened once and shared by the tests of the suite. SetUp builds a fresh backend and world on
    // it for each test, so only the display carries over.
    static void SetUpTestSuite() {
        g_display = new wh::test::VirtualDisplay();
        g_display->Open(W, H);
    }
    static void TearDownTestSuite() {
        delete g_display;
        g_display = nullptr;
    }

    void SetUp() override {
        // Skipping here, or failing the assertion below, keeps the test body from running, but
        // TearDown still runs, so it has to cope with a world that was never made.
        if (!g_display || !g_display->Window) GTEST_SKIP() << "GL render test skipped: " << g_display->Why;
        std::string why;
        auto backend = GlRenderBackend::Create({W, H}, why);
        ASSERT_TRUE(backend) << why;
        // The raw pointer is taken before the unique_ptr is moved into Graphics, because the tests
        // still need the backend's own calls (LastStats, Glyphs), which Graphics is not asked for
        // here.
        Gl = backend.get();
        // Textures come from the Pictures map instead of from disk. Returning false reports a name
        // as absent, which the placeholder case relies on. The lambda holds this fixture, so the
        // backend must not load pictures after the fixture is gone.
        Gl->Textures().SetLoader([this](const std::string& name, std::string& bytes) {
            auto it = Pictures.find(name);
            if (it == Pictures.end()) return false;
            bytes = it->second;
            return true;
        });
        Graphics::SetBackend(std::move(backend));
        Graphics::SetCanvasSource(&GlRenderBackend::CollectCanvases);
        Screen::SetSize(W, H);
        Input::Reset();
        world = std::make_unique<World>();
        // Input::BeginFrame has to run once per step, in the Input phase, and this bare test world
        // gets it from this hook.
        world->AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
        // The result is dropped: the call is made for its effect on the new world, before any
        // canvas is created in it.
        UiSystem::Of(*world);
    }
    void TearDown() override {
        // The world goes first, so its objects are destroyed while the backend they drew with is
        // still installed. After the next line Gl must no longer be used.
        world.reset();
        Graphics::SetBackend(nullptr);
        Graphics::SetCanvasSource(nullptr);
        // The resolver, like the backend and the screen size, is static state; left in place it
        // would reach into the next test.
        Image::SetSpriteResolver(nullptr);
        Screen::Reset();
    }

    /// A solid-colour PNG (with an optional frame of another colour) the loader serves as `name`.
    void AddPicture(const std::string& name, int side, glm::u8vec4 fill, int frame = 0, glm::u8vec4 edge = {}) {
        // Four bytes per pixel, tightly packed, so the row stride given to the PNG writer below is
        // side * 4.
        std::vector<std::uint8_t> px(std::size_t(side) * side * 4u);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // With side 32 and frame 8 the edge covers columns 0..7 and 24..31, and the same
                // rows. With frame 0 no comparison can be true, so the picture is one solid
                // colour.
                const bool e = x < frame || y < frame || x >= side - frame || y >= side - frame;
                const glm::u8vec4 c = e ? edge : fill;
                // Copies the four channels as consecutive bytes starting at x, in the red, green,
                // blue, alpha order the PNG writer expects.
                std::copy_n(&c.x, 4, &px[(std::size_t(y) * side + std::size_t(x)) * 4u]);
            }
        std::string& bytes = Pictures[name];
        // The write callback appends, so adding a picture under a name already in use must start
        // from an empty string to replace it.
        bytes.clear();
        // The picture is encoded to real PNG bytes in memory, so the loader hands the backend an
        // encoded file rather than raw pixels. The callback has no captures, as stb takes a plain
        // function pointer, and gets the string through its void pointer.
        stbi_write_png_to_func(
            [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), std::size_t(size)); },
            &bytes, side, side, 4, px.data(), side * 4);
    }

    Camera& MakeCamera(const char* name, glm::vec4 background, std::uint32_t mask = 0xFFFFFFFFu) {
        SceneObject& o = world->CreateObject(name);
        // The camera looks along +z from here, so a smaller z is nearer to it: text at z -3 is in
        // front of a box at the origin, text at z 3 behind it.
        o.GetTransform().SetPosition({0, 0, -10});
        auto* c = o.AddComponent<Camera>();
        c->SetOrthographic(true);
        c->SetOrthographicSize(5); // 10 units tall, 7.5 wide on 240 x 320
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(background);
        c->SetCullingMask(mask);
        return *c;
    }
    /// Screen pixel (from the top-left) of a world point seen by MakeCamera's cameras.
    static glm::ivec2 PixelOf(float x, float y) {
        // World y grows upwards and picture rows grow downwards, hence the flip. The origin gives
        // x 0.5 * 240 = 120 and y 319 - 160 = 159; y = -3 gives 319 - 64 = 255. Valid only for the
        // unmoved orthographic view, not for a camera with another size.
        return {int((x / 3.75f * 0.5f + 0.5f) * W), H - 1 - int((y / 5.0f * 0.5f + 0.5f) * H)};
    }
    MeshRenderer& MakeBox(const char* name, glm::vec3 at, glm::vec4 colour, int layer = 0) {
        SceneObject& o = world->CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(at);
        auto* m = o.AddComponent<MeshRenderer>();
        m->SetShape(MeshShape::Box);
        // Two units are 64 pixels on screen, so a box at the origin covers about columns 88..152
        // and rows 128..192.
        m->SetSize({2, 2, 2});
        m->GetMaterial().SetColor(colour);
        return *m;
    }
    TextMesh& MakeTextMesh(const char* name, glm::vec3 at, const char* text, glm::vec4 colour, int layer = 0) {
        SceneObject& o = world->CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(at);
        auto* t = o.AddComponent<TextMesh>();
        t->SetText(text);
        t->SetFontSize(64);
        t->SetColor(colour);
        return *t;
    }
    /// The screen box (x, y from the top-left, width, height) of a text mesh's world corners.
    static glm::ivec4 ScreenBounds(const TextMesh& t) {
        // Starting from an inverted box lets the first corner on screen set both ends.
        glm::ivec2 lo(W, H), hi(0, 0);
        for (const glm::vec3& c : t.WorldCorners()) {
            const glm::ivec2 p = PixelOf(c.x, c.y);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Both ends are inclusive pixels, hence the + 1: corners that all land on one pixel give a
        // 1 x 1 box.
        return {lo.x, lo.y, hi.x - lo.x + 1, hi.y - lo.y + 1};
    }
    Canvas& MakeCanvas(const char* name, int order) {
        SceneObject& o = world->CreateObject(name);
        auto* c = o.AddComponent<Canvas>();
        c->ScaleMode = CanvasScaleMode::ConstantPixelSize; // canvas units are pixels
        c->SortOrder = order;
        return *c;
    }
    /// A rect under `parent` anchored at `anchor` with its centre at `pos` (pixels from the anchor).
    RectTransform& MakeRect(SceneObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            glm::vec2 pos, glm::vec2 size) {
        SceneObject& o = world->CreateObject(name, &parent.GetTransform());
        auto* r = o.AddComponent<RectTransform>();
        r->SetAnchors(anchorMin, anchorMax);
        // With equal anchors this is the rect's own size. With spread anchors it is added to the
        // stretched area, so {0, 0} fills that area exactly, as the panels and labels in the tests
        // do.
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(pos);
        return *r;
    }
    Image& MakeImage(SceneObject& parent, const char* name, glm::vec2 pos, glm::vec2 size, glm::vec4 colour) {
        // Anchored to the middle of its parent: on the 240 x 320 canvas a 100 x 100 image at {0,
        // 0} covers x 70..170 and rows 110..210, which is where the tests probe.
        RectTransform& r = MakeRect(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), pos, size);
        auto* i = r.GetObject().AddComponent<Image>();
        i->Color = colour;
        return *i;
    }
    Picture Frame() {
        // The step comes before drawing, so whatever a test changed since the last frame has been
        // through the world's phases. Each call also moves time on by 1/60 s.
        world->Step(1.0 / 60.0);
        Graphics::Render(*world); // also when the scene has no camera
        return Graphics::ReadScreen();
    }
    static int CountPixels(const Picture& p, glm::ivec4 box, bool (*match)(glm::u8vec4)) {
        int n = 0;
        // The box is (x, y, width, height), so box.w is the height, not the width. The far ends
        // are excluded, and the box is not clipped to the picture, so callers must pass one that
        // lies inside it.
        for (int y = box.y; y < box.y + box.w; ++y)
            for (int x = box.x; x < box.x + box.z; ++x)
                n += match(p.At(x, y)) ? 1 : 0;
        return n;
    }

    // Not owned: Graphics holds the backend. Valid from SetUp until TearDown replaces it.
    GlRenderBackend* Gl = nullptr;
    // Encoded PNG bytes by texture name, filled by AddPicture and read by the loader set in SetUp.
    std::map<std::string, std::string> Pictures;
    std::unique_ptr<World> world;
};

// Puts meshes, a sprite and two canvases into one frame, so it checks the order between them as
// well as each renderer alone.
TEST_F(GlRender, KnownSceneShowsBoxSpriteLabelAndButtonOverPanel) {
    MakeCamera("Main", {0.1f, 0.1f, 0.3f, 1});
    MakeBox("Box", {-1.5f, 2, 0}, {1, 0, 0, 1});
    AddPicture("Green", 16, {0, 255, 0, 255});
    SceneObject& s = world->CreateObject("Sprite");
    s.GetTransform().SetPosition({1.5f, 2, 0});
    auto* sprite = s.AddComponent<SpriteRenderer>();
    sprite->SetSprite("Green");
    sprite->SetSize({2, 2});

    Canvas& bottom = MakeCanvas("BottomCanvas", 0);
    // The higher SortOrder draws later; without it the button could end up under the blue panel
    // that fills the same rows.
    Canvas& middle = MakeCanvas("MiddleCanvas", 1);
    // The panel covers the lower half of the screen; the button sits on it.
    MakeRect(bottom.GetObject(), "Panel", {0, 0}, {1, 0.5f}, {0, 0}, {0, 0}).GetObject().AddComponent<Image>()->Color =
        {0, 0, 1, 1};
    // The anchor is a quarter of the way up, so the centre is 80 pixels above the bottom, at row
    // 240, and 60 pixels of height reach from row 210 to 270.
    RectTransform& button = MakeRect(middle.GetObject(), "Button", {0.5f, 0.25f}, {0.5f, 0.25f}, {0, 0}, {160, 60});
    button.GetObject().AddComponent<Image>()->Color = {1, 1, 0, 1};
    // Stretched over the whole button, so MiddleCenter places the text at the button's middle.
    RectTransform& label = MakeRect(button.GetObject(), "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* text = label.GetObject().AddComponent<Text>();
    text->SetText("OK");
    text->SetFontSize(40);
    text->Alignment = TextAnchor::MiddleCenter;
    text->Color = {0, 0, 0, 1};

    const Picture p = Frame();
    ASSERT_EQ(p.Width(), W);
    ASSERT_EQ(p.Height(), H);
    const glm::ivec2 box = PixelOf(-1.5f, 2), spr = PixelOf(1.5f, 2);
    const glm::u8vec4 boxPx = p.At(box.x, box.y);
    EXPECT_GT(boxPx.x, 100) << "lit red box " << Show(boxPx);
    EXPECT_LT(boxPx.x, 250) << "the box is shaded, not flat full red " << Show(boxPx);
    EXPECT_LT(boxPx.y, 20);
    EXPECT_TRUE(Near(p.At(spr.x, spr.y), {0, 255, 0}, 4)) << "sprite " << Show(p.At(spr.x, spr.y));
    // 0.1 * 255 = 25.5 and 0.3 * 255 = 76.5 round to 26 and 77. Row 20 lies above the box and the
    // sprite, whose tops are near row 63.
    EXPECT_TRUE(Near(p.At(120, 20), {26, 26, 77}, 3)) << "background " << Show(p.At(120, 20));
    EXPECT_TRUE(Near(p.At(10, 310), {0, 0, 255}, 2)) << "panel " << Show(p.At(10, 310));
    // The button spans x 40..200 and rows 210..270; its corner is plain yellow,
    // its middle has the dark label's strokes.
    EXPECT_TRUE(Near(p.At(45, 214), {255, 255, 0}, 2)) << "button " << Show(p.At(45, 214));
    // The test looks at red and green alone, so the blue panel would count as dark too. The
    // region, x 80..160 and rows 215..265, therefore stays inside the yellow button.
    const int dark = CountPixels(p, {80, 215, 80, 50}, [](glm::u8vec4 c) { return c.x < 80 && c.y < 80; });
    EXPECT_GT(dark, 60) << "the label draws dark glyph pixels over the button";
    EXPECT_LT(dark, 80 * 50 / 2) << "glyphs, not a filled box";
}

// No camera here: the canvas is drawn over black, so a pixel with high red can only come from a
// glyph.
TEST_F(GlRender, TextDrawsLatinAndChineseGlyphsFromTheFont) {
    Canvas& c = MakeCanvas("Canvas", 0);
    RectTransform& r = MakeRect(c.GetObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 100});
    auto* text = r.GetObject().AddComponent<Text>();
    text->SetFontSize(64);
    text->Alignment = TextAnchor::MiddleCenter;
    // The same Text component takes each string in turn, so a case also shows that the glyphs of
    // the one before are gone. The Chinese strings are written as UTF-8 bytes, three per
    // character.
    struct Case {
        const char* Text;
        int MinLit; ///< white pixels at least
    } cases[] = {{"", 0}, {"A", 150}, {"\xE4\xB8\xAD", 300}, {"\xE6\xB8\xAC\xE8\xA9\xA6", 600}}; // 中, 測試
    for (const Case& k : cases) {
        text->SetText(k.Text);
        const Picture p = Frame();
        // Exactly the label's rect: 220 x 100 centred on the screen is x 10..230 and rows
        // 110..210.
        const int lit = CountPixels(p, {10, 110, 220, 100}, [](glm::u8vec4 x) { return x.x > 200; });
        if (k.MinLit == 0)
            EXPECT_EQ(lit, 0) << "empty text";
        else
            EXPECT_GT(lit, k.MinLit) << k.Text;
        EXPECT_LT(lit, 220 * 100 / 2) << k.Text << ": glyph shapes, not boxes";
    }
    // A, 中, 測 and 試 make four different glyphs. The last text has just two of them, so the count
    // holds only if the cache keeps glyphs from earlier frames.
    EXPECT_GE(Gl->Glyphs().GlyphCount(), 4u);
}

// Both kinds of mask must clip the same way. The 100 x 100 mask covers x 70..170 and rows
// 110..210, while its 200 x 200 child reaches from x 20 to 220 and from row 60 to 260.
TEST_F(GlRender, MasksClipChildrenAndGroupsFadeThem) {
    Canvas& c = MakeCanvas("Canvas", 0);
    struct Case {
        const char* Name;
        bool RectMask;
    } cases[] = {{"RectMask2D", true}, {"Mask with hidden graphic", false}};
    for (const Case& k : cases) {
        RectTransform& m = MakeRect(c.GetObject(), "Mask", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        if (k.RectMask) {
            m.GetObject().AddComponent<RectMask2D>();
        } else {
            m.GetObject().AddComponent<Image>()->Color = {1, 0, 0, 1};
            // The graphic is not drawn, yet its shape must still clip the children.
            m.GetObject().AddComponent<Mask>()->ShowMaskGraphic = false;
        }
        MakeImage(m.GetObject(), "Content", {0, 0}, {200, 200}, {1, 1, 1, 1});
        const Picture p = Frame();
        EXPECT_TRUE(Near(p.At(120, 160), {255, 255, 255}, 1)) << k.Name << " inside " << Show(p.At(120, 160));
        // This point and the next lie within the child but outside the mask, one above it and one
        // to its left, so black there means clipped rather than never covered.
        EXPECT_TRUE(Near(p.At(120, 80), {0, 0, 0}, 1)) << k.Name << " clipped " << Show(p.At(120, 80));
        EXPECT_TRUE(Near(p.At(60, 160), {0, 0, 0}, 1)) << k.Name << " clipped " << Show(p.At(60, 160));
        // Destroyed at once, so the next case's mask is the only one in the next frame.
        world->DestroyImmediate(m.GetObject());
    }
    // Outside any mask again, and at half the alpha of its group.
    RectTransform& g = MakeRect(c.GetObject(), "Group", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    // White at half alpha over black gives 128. The point read below, (120, 80), is one the masks
    // clipped before, so clipping left switched on would show as black.
    g.GetObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage(g.GetObject(), "Faded", {0, 0}, {200, 200}, {1, 1, 1, 1});
    const Picture p = Frame();
    EXPECT_TRUE(Near(p.At(120, 80), {128, 128, 128}, 3)) << Show(p.At(120, 80));
}

TEST_F(GlRender, ImagesDrawSimpleSlicedFilledAndPlaceholders) {
    Canvas& c = MakeCanvas("Canvas", 0);
    // A 32 x 32 picture: an 8-pixel red frame around green; borders of 8 pixels.
    AddPicture("Framed", 32, {0, 255, 0, 255}, 8, {255, 0, 0, 255});
    // Gives the renderer the sprite's pixel size and its borders, which slicing needs. Other names
    // return false, which is what later makes Icon/Sword a missing sprite.
    Image::SetSpriteResolver([](const std::string& name, SpriteInfo& out) {
        if (name != "Framed") return false;
        out = {name, {32, 32}, {8, 8, 8, 8}};
        return true;
    });
    // At 20 pixels in, the two types differ: stretched from 32 to 100 pixels, the frame is 8 * 100
    // / 32 = 25 wide and still red there, while the sliced frame ended at 8 and shows green.
    struct Case {
        ImageType Type;
        glm::ivec3 At20; ///< 20 pixels in from the left edge, half way up
    } cases[] = {{ImageType::Simple, {255, 0, 0}}, {ImageType::Sliced, {0, 255, 0}}};
    for (const Case& k : cases) {
        Image& i = MakeImage(c.GetObject(), "Img", {0, 0}, {100, 100}, {1, 1, 1, 1});
        i.SetSprite("Framed");
        i.Type = k.Type;
        const Picture p = Frame();
        // The image spans x 70..170, rows 110..210.
        // Stretched, the frame is 25 pixels wide; sliced, it keeps its 8.
        EXPECT_TRUE(Near(p.At(90, 160), k.At20, 8)) << int(k.Type) << " " << Show(p.At(90, 160));
        EXPECT_TRUE(Near(p.At(72, 160), {255, 0, 0}, 8)) << "the frame at the very edge " << Show(p.At(72, 160));
        EXPECT_TRUE(Near(p.At(120, 160), {0, 255, 0}, 2));
        world->DestroyImmediate(i.GetObject());
    }
    Image& filled = MakeImage(c.GetObject(), "Fill", {0, 0}, {100, 100}, {1, 1, 1, 1});
    filled.Type = ImageType::Filled;
    filled.Fill = FillMethod::Horizontal;
    // Half of x 70..170 is filled from the left, up to 120, so 100 is lit and 140 stays empty.
    filled.SetFillAmount(0.5f);
    Picture p = Frame();
    EXPECT_TRUE(Near(p.At(100, 160), {255, 255, 255}, 1)) << "filled half";
    EXPECT_TRUE(Near(p.At(140, 160), {0, 0, 0}, 1)) << "empty half";
    world->DestroyImmediate(filled.GetObject());

    // A sprite the content lacks: a placeholder icon, with one warning for it.
    LogCapture log;
    Image& missing = MakeImage(c.GetObject(), "Missing", {0, 0}, {64, 64}, {1, 1, 1, 1});
    missing.SetSprite("Icon/Sword");
    p = Frame();
    // The second frame looks up the same missing sprite again; it is there to show that the
    // warning is not repeated.
    p = Frame();
    // The 64-pixel icon starts at x 88 and row 128, so the first probe is one pixel in from the
    // left edge and the second twelve pixels in from both the left and the top.
    const glm::u8vec4 edge = p.At(120 - 31, 160), inside = p.At(120 - 20, 160 - 20);
    // An image without a texture draws plain white, so a non-white edge shows that a placeholder
    // was really drawn.
    EXPECT_FALSE(Near(edge, {255, 255, 255}, 10)) << "frame colour " << Show(edge);
    EXPECT_GT(int(edge.x) + edge.y + edge.z, int(inside.x) + inside.y + inside.z) << "frame brighter than the fill";
    int warnings = 0;
    for (const auto& e : log.Messages())
        if (e.Text.find("Icon/Sword") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(GlRender, CameraRendersOneLayerIntoATextureShownByARawImage) {
    constexpr int Preview = 8;
    // The two masks are complements: Main draws every layer but 8, Preview draws layer 8 alone, so
    // the box can reach the screen only through the texture.
    MakeCamera("Main", {0, 0, 0, 1}, ~(1u << Preview));
    Camera& preview = MakeCamera("Preview", {1, 0, 1, 1}, 1u << Preview);
    preview.SetDepth(-1);
    auto target = std::make_shared<RenderTexture>(64, 64);
    preview.SetTargetTexture(target);
    MakeBox("Hero", {0, 0, 0}, {0, 1, 0, 1}, Preview);
    Canvas& c = MakeCanvas("Canvas", 0);
    // Anchored to the top-left corner, where canvas y points up, so the centre is at pixel (50,
    // 50) and the rect covers 10..90 both ways.
    RectTransform& r = MakeRect(c.GetObject(), "Raw", {0, 1}, {0, 1}, {50, -50}, {80, 80}); // top-left corner
    r.GetObject().AddComponent<RawImage>()->SetRenderTexture(target);

    const Picture p = Frame();
    // The square 64-pixel target shows 10 units, so the 2-unit box is about 13 texels wide, or 16
    // pixels once shown at 80. The centre hits the box and (14, 14) hits the background.
    const glm::u8vec4 centre = p.At(50, 50), corner = p.At(14, 14);
    EXPECT_GT(centre.y, 100) << "the lit box through the texture " << Show(centre);
    // The preview's background is full red as well as blue, so low red means the green box covers
    // it.
    EXPECT_LT(centre.x, 20);
    EXPECT_TRUE(Near(corner, {255, 0, 255}, 2)) << "the preview's background " << Show(corner);
    EXPECT_TRUE(Near(p.At(120, 160), {0, 0, 0}, 1)) << "the main camera does not see the preview layer";
    const Picture rt = Graphics::Backend().ReadPixels(target.get());
    EXPECT_EQ(rt.Width(), 64);
    EXPECT_GT(rt.At(32, 32).y, 100);

    // The texture destroyed: the image draws as one without a texture (white), not the stale target.
    preview.SetTargetTexture(nullptr);
    // The camera's reference was dropped just above and this is the test's own; while either
    // remained, the texture would stay alive and the case would prove nothing.
    target.reset();
    const Picture after = Frame();
    EXPECT_TRUE(Near(after.At(50, 50), {255, 255, 255}, 1)) << Show(after.At(50, 50));
}

TEST_F(GlRender, BlitsDesaturateAndBlurThroughTheMaterial) {
    Canvas& c = MakeCanvas("Canvas", 0);
    // Left half red, right half black: a sharp edge at x = 120.
    MakeRect(c.GetObject(), "Left", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}).GetObject().AddComponent<Image>()->Color = {1, 0, 0, 1};
    // The picture is dropped: the frame is drawn because the blits below, with a null source, read
    // the screen.
    Frame();
    RenderTexture grey(W, H, 0), blurred(W, H, 0);
    Material desaturate("Hidden/Grayscale"), blur("Hidden/Blur");
    blur.SetFloat("_BlurSize", 3.0f);
    Graphics::Blit(nullptr, &grey, &desaturate);
    Graphics::Blit(nullptr, &blurred, &blur);
    const Picture g = Graphics::Backend().ReadPixels(&grey);
    // Red carries a weight of 0.299 in the grey: 0.299 * 255 is about 76.
    EXPECT_TRUE(Near(g.At(60, 160), {76, 76, 76}, 2)) << Show(g.At(60, 160));
    const Picture b = Graphics::Backend().ReadPixels(&blurred);
    // Column 40 is 80 pixels from the edge, beyond the blur's reach, so the colour must come
    // through unchanged. Before the blur, column 121 was black and column 118 full red.
    EXPECT_TRUE(Near(b.At(40, 160), {255, 0, 0}, 2)) << "far from the edge " << Show(b.At(40, 160));
    EXPECT_GT(b.At(121, 160).x, 20) << "the edge bleeds right";
    EXPECT_LT(b.At(118, 160).x, 235) << "and left";
    // Blitting a texture onto itself goes through a copy, not a feedback loop.
    Graphics::Blit(&grey, &grey, &desaturate);
    // Greying a grey changes nothing, so 76 is still expected; any other value comes from reading
    // the texture while writing it.
    EXPECT_TRUE(Near(Graphics::Backend().ReadPixels(&grey).At(60, 160), {76, 76, 76}, 2));
}

TEST_F(GlRender, LinesAndParticlesDrawInTheWorld) {
    MakeCamera("Main", {0, 0, 0, 1});
    SceneObject& l = world->CreateObject("Line");
    auto* line = l.AddComponent<LineRenderer>();
    line->SetPositions({{-3, -3, 0}, {3, -3, 0}});
    // Half a unit is 16 pixels, centred on row 255. The point one unit higher, near row 223, must
    // stay black.
    line->SetWidth(0.5f);
    line->SetColor({0, 1, 1, 1});
    SceneObject& s = world->CreateObject("Sparks");
    auto* ps = s.AddComponent<ParticleSystem>();
    ps->Main.StartSpeed = MinMaxFloat::Constant(0);
    ps->Main.StartSize = MinMaxFloat::Constant(2);
    ps->Main.StartLifetime = MinMaxFloat::Constant(100);
    // With emission and shape switched off, Emit(1) gives exactly one particle at the object's
    // origin. Zero speed keeps it there, and a lifetime of 100 keeps it alive through the step in
    // Frame.
    ps->Emission.Enabled = false;
    ps->Shape.Enabled = false;
    ps->Emit(1);
    const Picture p = Frame();
    const glm::ivec2 onLine = PixelOf(0, -3), above = PixelOf(0, -2);
    EXPECT_TRUE(Near(p.At(onLine.x, onLine.y), {0, 255, 255}, 2)) << Show(p.At(onLine.x, onLine.y));
    EXPECT_TRUE(Near(p.At(above.x, above.y), {0, 0, 0}, 1));
    // The particle is 2 units across, so it reaches 1 unit from the origin and (2, 2) is clear of
    // it.
    const glm::ivec2 centre = PixelOf(0, 0), outside = PixelOf(2, 2);
    EXPECT_GT(p.At(centre.x, centre.y).x, 200) << "the particle's bright core";
    EXPECT_TRUE(Near(p.At(outside.x, outside.y), {0, 0, 0}, 1));
}

TEST_F(GlRender, TextMeshDrawsItsGlyphsInsideItsProjectedBounds) {
    MakeCamera("Main", {0.1f, 0.1f, 0.3f, 1});
    // The cases vary the script, the line count and the anchor. The corner positions fit their
    // anchors: LowerLeft at (-3.5, -4.5) starts near pixel (8, 303) and grows right and up,
    // UpperRight at (3.5, 4.5) grows left and down.
    struct Case {
        const char* Text;
        TextAnchor Anchor;
        glm::vec3 At;
        float CharacterSize; ///< world units per em
        int MinLit;          ///< text-coloured pixels at least
    } cases[] = {
        {"HP 42", TextAnchor::MiddleCenter, {0, 1, -1}, 1.2f, 150},
        {"\xE4\xB8\xAD\xE6\x96\x87", TextAnchor::LowerLeft, {-3.5f, -4.5f, 0}, 1.5f, 300}, // 中文, CJK from the same cache
        {"12\n345", TextAnchor::UpperRight, {3.5f, 4.5f, 0}, 1.0f, 150},
    };
    for (const Case& k : cases) {
        TextMesh& t = MakeTextMesh("Hp", k.At, k.Text, {1, 1, 0, 1});
        t.SetAnchor(k.Anchor);
        t.SetCharacterSize(k.CharacterSize);
        const Picture p = Frame();
        const glm::ivec4 b = ScreenBounds(t);
        // Checks the case itself, not the renderer: the bounds need two free pixels on each side
        // for the margin used in the stray count.
        ASSERT_GE(b.x, 2) << k.Text << ": the case must lie on screen";
        ASSERT_GE(b.y, 2) << k.Text;
        ASSERT_LE(b.x + b.z, W - 2) << k.Text;
        ASSERT_LE(b.y + b.w, H - 2) << k.Text;
        // Inside: yellow strokes that span most of the box, but do not fill it.
        int lit = 0;
        // If no pixel is lit, hi stays below lo and both spans come out negative, so the width and
        // height checks fail too.
        glm::ivec2 lo(W, H), hi(-1, -1);
        for (int y = b.y; y < b.y + b.w; ++y)
            for (int x = b.x; x < b.x + b.z; ++x) {
                const glm::u8vec4 c = p.At(x, y);
                // The background (26, 26, 77) passes the blue limit, so it is red and green that
                // separate the yellow text from it.
                if (c.x > 180 && c.y > 180 && c.z < 100) {
                    ++lit;
                    lo = glm::min(lo, glm::ivec2(x, y));
                    hi = glm::max(hi, glm::ivec2(x, y));
                }
            }
        EXPECT_GT(lit, k.MinLit) << k.Text;
        EXPECT_LT(lit, b.z * b.w * 7 / 10) << k.Text << ": glyph shapes, not a filled box";
        EXPECT_GE(hi.x - lo.x + 1, b.z * 6 / 10) << k.Text << ": glyphs as wide as the measured layout";
        EXPECT_GE(hi.y - lo.y + 1, b.w * 4 / 10) << k.Text << ": and about as tall";
        // Outside (past a 2-pixel margin for filtered edges): background only.
        int stray = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Local flag for being inside the widened bounds; the Near function called in the
                // next line is the colour comparison.
                const bool near = x >= b.x - 2 && x < b.x + b.z + 2 && y >= b.y - 2 && y < b.y + b.w + 2;
                if (!near && !Near(p.At(x, y), {26, 26, 77}, 3)) ++stray;
            }
        EXPECT_EQ(stray, 0) << k.Text << ": nothing drawn outside the bounds";
        // One mesh per frame also shows that the mesh of the case before was destroyed.
        EXPECT_EQ(Gl->LastStats().TextMeshes, 1) << k.Text;
        world->DestroyImmediate(t.GetObject());
    }
}

TEST_F(GlRender, TextMeshFollowsCullingMaskEnabledStateAlphaAndDepth) {
    constexpr int Hidden = 8;
    MakeCamera("Main", {0, 0, 0, 1}, ~(1u << Hidden));
    TextMesh& t = MakeTextMesh("Hp", {0, 0, -3}, "8", {1, 1, 1, 1});
    t.SetCharacterSize(4); // about 128 pixels per em: solid stroke interiors
    // Reading red alone is enough, as the text in these cases is white or grey on black.
    auto brightest = [](const Picture& p) {
        int m = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                m = std::max(m, int(p.At(x, y).x));
        return m;
    };
    struct Case {
        const char* Name;
        int Layer;
        bool Enabled;
        float Alpha;
        int Brightest; ///< red channel of the brightest pixel, over black
        int Drawn;     ///< text meshes the frame drew
    } cases[] = {
        {"on a layer the camera skips", Hidden, true, 1.0f, 0, 0},
        {"on a layer the camera sees", 0, true, 1.0f, 255, 1},
        {"half transparent, blended", 0, true, 0.5f, 128, 1},
        {"disabled", 0, false, 1.0f, 0, 0},
    };
    // One mesh is changed in place from case to case, so every field is set each time. The drawn
    // count tells a skipped mesh from one that was drawn but left no visible pixel.
    for (const Case& k : cases) {
        t.GetObject().SetLayer(k.Layer);
        t.SetEnabled(k.Enabled);
        t.SetColor({1, 1, 1, k.Alpha});
        const Picture p = Frame();
        EXPECT_NEAR(brightest(p), k.Brightest, 8) << k.Name;
        EXPECT_EQ(Gl->LastStats().TextMeshes, k.Drawn) << k.Name;
    }

    // An opaque box hides the part of the text behind it, and not the part in front.
    t.SetEnabled(true);
    t.SetColor({1, 1, 1, 1});
    MakeBox("Box", {0, 0, 0}, {1, 0, 0, 1}); // spans z -1..1
    // Slightly inside the face, which reaches from -1 to 1, so pixels at the box's edge, where
    // text may show next to it, are not counted. This gives x 91..148 and rows 131..188.
    const glm::ivec2 lo = PixelOf(-0.9f, 0.9f), hi = PixelOf(0.9f, -0.9f);
    const glm::ivec4 box{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    auto white = [](glm::u8vec4 c) { return c.y > 150; }; // the lit box has no green
    t.GetTransform().SetPosition({0, 0, 3});
    Picture p = Frame();
    EXPECT_EQ(CountPixels(p, box, white), 0) << "text behind the box";
    // The 128-pixel glyph is larger than the 64-pixel box. This check gives the zero above its
    // meaning: the text was drawn, and the box hid part of it.
    EXPECT_GT(CountPixels(p, {0, 0, W, H}, white), 100) << "the text still shows around the box";
    t.GetTransform().SetPosition({0, 0, -3});
    p = Frame();
    EXPECT_GT(CountPixels(p, box, white), 20) << "text in front of the box";
}

TEST_F(GlRender, ScreenshotPngHoldsTheFrame) {
    MakeCamera("Main", {0.2f, 0.4f, 0.6f, 1});
    MakeBox("Box", {0, 0, 0}, {1, 1, 1, 1});
    const Picture screen = Frame();
    // The process id keeps test runs at the same time from writing to the same file.
    const auto path = std::filesystem::temp_directory_path() / ("wh_gl_shot_" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(Graphics::CaptureScreenshot(path, error)) << error;
    int w = 0, h = 0, n = 0;
    // The last argument asks for three channels whatever the file holds, so the index below uses 3
    // per pixel and not n.
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, W);
    EXPECT_EQ(h, H);
    // PNG loses nothing, so the bytes must match exactly, without a tolerance. The points take in
    // the background on both sides and the white box; an upside-down or shifted file would differ
    // at the box or in size.
    for (glm::ivec2 at : {glm::ivec2(5, 5), glm::ivec2(120, 160), glm::ivec2(230, 300)})
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(png[(std::size_t(at.y) * W + std::size_t(at.x)) * 3 + std::size_t(ch)], screen.At(at.x, at.y)[ch]);
    EXPECT_TRUE(Near(screen.At(5, 5), {51, 102, 153}, 2));
    stbi_image_free(png);
    std::filesystem::remove(path);
}

TEST_F(GlRender, UiMaterialsDrawGreyOrTintedByTheirShader) {
    Canvas& c = MakeCanvas("Canvas", 0);
    auto gray = std::make_shared<Material>("UI/Gray");
    // A second material, not the pointer above, so that the case using a name can succeed only
    // through the library.
    MaterialLibrary::Global().Add("Material/Test_Gray", std::make_shared<Material>("UI/Gray"));
    auto halfAlpha = std::make_shared<Material>("UI/Default");
    halfAlpha->SetColor({1, 1, 1, 0.5f});
    struct Case {
        const char* Name;
        glm::vec4 Colour;
        std::shared_ptr<Material> Shared;
        const char* Named;
        // Worked from the grey weights: red 0.299 * 255 = 76, green 0.587 * 255 = 150. Yellow
        // gives 0.886 * 255 = 226, and half alpha over black makes it 113. Blue tinted to half
        // alpha gives 128.
        glm::ivec3 Want;
    } cases[] = {
        {"no material", {1, 0, 0, 1}, nullptr, "", {255, 0, 0}},
        {"grey set by code", {1, 0, 0, 1}, gray, "", {76, 76, 76}},
        {"grey by name", {0, 1, 0, 1}, nullptr, "Material/Test_Gray", {150, 150, 150}},
        {"the locked look: grey at half alpha", {1, 1, 0, 0.5f}, gray, "", {113, 113, 113}},
        {"a plain material tints", {0, 0, 1, 1}, halfAlpha, "", {0, 0, 128}},
        {"code wins over the name", {0, 0, 1, 1}, halfAlpha, "Material/Test_Gray", {0, 0, 128}},
    };
    for (const Case& k : cases) {
        Image& i = MakeImage(c.GetObject(), "Icon", {0, 0}, {100, 100}, k.Colour);
        // A null pointer and an empty name both mean no material. When both are given, the pointer
        // wins, as the last case checks.
        i.SharedMaterial = k.Shared;
        i.Material = k.Named;
        const Picture p = Frame();
        EXPECT_TRUE(Near(p.At(120, 160), k.Want, 3)) << k.Name << " " << Show(p.At(120, 160));
        EXPECT_TRUE(Near(p.At(20, 20), {0, 0, 0}, 1)) << k.Name << ": only the image";
        world->DestroyImmediate(i.GetObject());
    }
    // The library is global, so the test's entry would otherwise stay for later tests.
    MaterialLibrary::Global().Clear();
}

TEST_F(GlRender, HoleMaskCutsACircleOrARectangleOutOfTheDimmedScreen) {
    Canvas& c = MakeCanvas("TopCanvas", 0);
    MakeRect(c.GetObject(), "Control", {0, 0}, {1, 1}, {0, 0}, {0, 0}).GetObject().AddComponent<Image>()->Color = {1, 1, 1, 1};
    Image& overlay = *MakeRect(c.GetObject(), "BtnBG", {0, 0}, {1, 1}, {0, 0}, {0, 0}).GetObject().AddComponent<Image>();
    overlay.Color = {0, 0, 0, 0.75f}; // white under it shows as 64
    auto circle = std::make_shared<Material>("UI/HoleCircle"), rect = std::make_shared<Material>("UI/HoleRectangle");
    overlay.SharedMaterial = circle;
    // The canvas needs a frame before its matrix is read below. That matrix is then used for every
    // case, which works because neither the canvas nor the screen changes size.
    Frame();
    // Points in the canvas's own space, as the tutorial gives its hole, to screen pixels from the top-left.
    const glm::mat4 toScreen = c.GetTransform().LocalToWorld();
    const auto pixel = [&](float x, float y) {
        const glm::vec4 s = toScreen * glm::vec4(x, y, 0, 1);
        // The matrix gives pixels counted from the bottom, so the row is flipped. With the canvas
        // origin at the middle of the screen, (40, 30) becomes pixel (160, 129).
        return glm::ivec2(int(s.x), H - 1 - int(s.y));
    };
    const glm::ivec3 lit{255, 255, 255}, dim{64, 64, 64};
    struct Probe {
        float X, Y;
        bool InHole;
    };
    struct Case {
        const char* Name;
        std::shared_ptr<Material> Mask;
        float Radius;
        // Half the width and height, from the centre (40, 30): {50, 20} contains a point 45 across
        // and 15 up, but not one 25 up or 55 across.
        glm::vec4 Half;
        // The circle case probes 25 pixels both across and up: that is 35 from the centre, outside
        // radius 30, so a square hole would fail.
        std::vector<Probe> Probes;
    } cases[] = {
        {"circle", circle, 30, {}, {{40, 30, true}, {40 + 25, 30, true}, {40, 30 - 25, true}, {40 + 36, 30, false},
                                     {40 + 25, 30 + 25, false}, {-60, -100, false}}},
        {"rectangle", rect, 0, {50, 20, 0, 0}, {{40, 30, true}, {40 + 45, 30 + 15, true}, {40 + 45, 30 + 25, false},
                                                 {40 + 55, 30, false}, {40 - 45, 30 - 15, true}}},
        {"no hole yet: all dimmed", circle, 0, {}, {{40, 30, false}, {0, 0, false}}},
        {"an empty rectangle cuts nothing", rect, 0, {0, 0, 0, 0}, {{40, 30, false}}},
        {"a hole over the screen dims nothing", circle, 1500, {}, {{40, 30, true}, {-110, -150, true}, {110, 150, true}}},
    };
    for (const Case& k : cases) {
        overlay.SharedMaterial = k.Mask;
        // All three values are set for every case because cases share a material: without it, the
        // case with radius 0 would keep the 30 set earlier.
        k.Mask->SetVector("_Center", {40, 30, 0, 0});
        k.Mask->SetFloat("_Radius", k.Radius);
        k.Mask->SetVector("_RectangleSize", k.Half);
        const Picture p = Frame();
        for (const Probe& probe : k.Probes) {
            const glm::ivec2 at = pixel(probe.X, probe.Y);
            EXPECT_TRUE(Near(p.At(at.x, at.y), probe.InHole ? lit : dim, 3))
                << k.Name << " at (" << probe.X << ", " << probe.Y << ") " << Show(p.At(at.x, at.y));
        }
    }
}

TEST_F(GlRender, ZoneBorderFollowsItsRadiusAndWidthAndShadowsFade) {
    // Looking straight down: world x to the right, world z up the screen.
    Camera& top = MakeCamera("Top", {0, 0, 0, 1});
    top.GetTransform().SetPosition({0, 10, 0});
    // Turned 90 degrees about x, the camera looks down, so PixelOf can be given world x and z in
    // place of x and y.
    top.GetTransform().SetEulerAngles({90, 0, 0});
    SceneObject& marker = world->CreateObject("Zone");
    marker.SetTag("CustomFog");
    auto* mesh = marker.AddComponent<MeshRenderer>();
    mesh->SetShape(MeshShape::Plane);
    // The plane is 1 x 1, yet the border is expected 2.75 units out: its place must follow the
    // material's _Radius, not the mesh size.
    mesh->SetSize({1, 0, 1});
    auto zone = std::make_shared<Material>("Zone/SquareBorder");
    zone->SetColor({1, 0, 1, 1});
    mesh->SetSharedMaterial(zone);
    const glm::ivec3 border{255, 0, 255}, ground{0, 0, 0};
    struct Probe {
        float X, Z;
        bool OnBorder;
    };
    // The band lies inside the radius: radius 3 and width 0.5 fill 2.5..3, so 2.75 is on it while
    // 2.0 and 3.3 are not. The point (2.75, 2.75) is 3.9 from the centre and still on the border,
    // which makes the outline a square and not a circle.
    struct Case {
        float Radius, Width;
        std::vector<Probe> Probes;
    } cases[] = {
        {3, 0.5f, {{2.75f, 0, true}, {-2.75f, 0, true}, {0, 2.75f, true}, {0, -2.75f, true}, {2.75f, 2.75f, true},
                   {2.0f, 0, false}, {3.3f, 0, false}, {0, 0, false}}},
        {2, 0.5f, {{1.75f, 0, true}, {0, -1.75f, true}, {2.75f, 0, false}, {1.2f, 0, false}}}, // the zone shrank
        {2, 0, {{1.9f, 0, false}, {0, 1.9f, false}}},                                         // no band to draw
    };
    for (const Case& k : cases) {
        // The mesh holds this same material, so a new value shows in the next frame without
        // touching the renderer.
        zone->SetFloat("_Radius", k.Radius);
        zone->SetFloat("_Width", k.Width);
        const Picture p = Frame();
        for (const Probe& probe : k.Probes) {
            const glm::ivec2 at = PixelOf(probe.X, probe.Z);
            EXPECT_TRUE(Near(p.At(at.x, at.y), probe.OnBorder ? border : ground, 3))
                << "radius " << k.Radius << " width " << k.Width << " at (" << probe.X << ", " << probe.Z << ") "
                << Show(p.At(at.x, at.y));
        }
    }
    // Removed so the zone cannot draw over the shadow checked next.
    world->DestroyImmediate(marker);

    // A black shadow on white ground, faded by the planar shadow's strength.
    top.SetBackgroundColor({1, 1, 1, 1});
    MeshRenderer& shadow = MakeBox("Shadow", {0, 0, 0}, {0, 0, 0, 1});
    shadow.SetShape(MeshShape::Plane);
    shadow.SetSize({2, 0, 2});
    shadow.GetMaterial().SetRenderQueue(2500);
    for (float strength : {1.0f, 0.5f, 0.0f}) {
        // Set as an override on this renderer, while the colour and the queue sit in its material;
        // the shader has to take the override into account.
        shadow.PropertyOverrides().SetFloat("_ShadowStrength", strength);
        const Picture p = Frame();
        // Black at the given strength over white: 1 gives 0, 0 gives 255, and 0.5 gives 127.5,
        // which lround takes to 128.
        const int want = int(std::lround(255 * (1 - strength)));
        EXPECT_TRUE(Near(p.At(120, 160), {want, want, want}, 3)) << strength << " " << Show(p.At(120, 160));
    }
}

} // namespace

#endif // WARHOST_WINDOWED
