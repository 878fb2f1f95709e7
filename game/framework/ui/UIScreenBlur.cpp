/*
 * Captures what the main camera shows, blurs it in two passes and puts the result on the raw image
 * of the same object. Enabling starts a routine that spans two frame waits, and Clear is the one
 * way back: it stops the routine, unhides the image and hands back the textures. Refersh goes
 * through Clear first, so at most one capture runs per component. The blur material is shared by
 * all instances, while the textures belong to each one.
 */
#include "game/framework/ui/UIScreenBlur.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIScreenBlur::Register() {
    if (!wh::ComponentRegistry::Contains("UIScreenBlur"))
        wh::ComponentRegistry::Register<UIScreenBlur>("UIScreenBlur");
}

std::shared_ptr<wh::Material> UIScreenBlur::BulrMat() {
    static std::shared_ptr<wh::Material> mat;
    if (!mat) {
        // Two passes because ExcuteTask blits with pass 1 and then pass 0.
        mat = std::make_shared<wh::Material>(BlurShader, "UIScreenBlur");
        mat->SetPassCount(2);
    }
    return mat;
}

wh::RawImage* UIScreenBlur::Image() const {
    return GetObject().GetComponent<wh::RawImage>();
}

void UIScreenBlur::OnEnable() {
    if (autoCapture) Refersh();
    SetFullScreen();
}

void UIScreenBlur::OnDisable() {
    Clear();
}

// The old picture is dropped even when the object is inactive and no new capture starts.
void UIScreenBlur::Refersh() {
    Clear();
    if (!GetObject().ActiveInHierarchy()) return;
    Task_ = StartRoutine(ExcuteTask());
}

// Can be called in any state, also twice in a row, since each step checks whether it has something
// to undo.
void UIScreenBlur::Clear() {
    if (Task_) StopRoutine(Task_);
    Task_ = {};
    if (Capturing_) {
        // A capture cut short must not leave the image hidden for good.
        if (wh::RawImage* raw = Image()) raw->Culled = false;
        Capturing_ = false;
    }
    if (bulrTex) {
        // The image lets go of the texture before it is released, but only if it still shows this
        // one; a texture set by someone else stays.
        if (wh::RawImage* raw = Image(); raw && raw->GetRenderTexture() == bulrTex)
            raw->SetRenderTexture(nullptr);
        wh::RenderTexture::ReleaseTemporary(std::move(bulrTex));
        bulrTex.reset();
    }
    DestoryCommandBuffer();
}

// Allocates the full-size copy target once per capture; Buffer_ keeps a second call from replacing
// it. False means the camera is gone.
bool UIScreenBlur::SubmitCommandBuffer() {
    wh::Camera* camera = cacheCamera.Get();
    if (!camera) return false;
    if (!Buffer_) {
        temp = wh::RenderTexture::GetTemporary(camera->PixelWidth(), camera->PixelHeight(), 0);
        temp->SetFilter(wh::FilterMode::Trilinear);
        temp->SetName(BufferName);
        Buffer_ = true;
    }
    return true;
}

void UIScreenBlur::DestoryCommandBuffer() {
    Buffer_ = false;
    if (temp) {
        wh::RenderTexture::ReleaseTemporary(std::move(temp));
        temp.reset();
    }
}

wh::Routine UIScreenBlur::ExcuteTask() {
    wh::RawImage* raw = Image();
    cacheCamera = wh::Camera::Main();
    const std::shared_ptr<wh::Material> mat = BulrMat();
    if (!raw || !cacheCamera.Get() || !mat) {
        wh::Log::Error("UIScreenBlur ExcuteTask : don`t find camera " + GetObject().Name());
        co_return;
    }
    if (!SubmitCommandBuffer()) co_return;
    Capturing_ = true;
    // Hidden so that the image does not end up in its own blurred picture.
    raw->Culled = true;
    co_await wh::NextFrame();
    co_await wh::NextFrame();
    // Checked again because the camera may have been destroyed during the two waits.
    if (wh::Camera* camera = cacheCamera.Get(); camera && temp) {
        // The frame rendered last (without this image) is what the camera
        // showed after its effects: its own target, else the screen.
        wh::Graphics::Blit(camera->TargetTexture().get(), temp.get());
        // Set right before the blits, with no wait in between, because another instance may have
        // left its own values in the shared material.
        mat->SetFloat("_BlurIntensity", blurIntensity);
        mat->SetFloat("_BlurSize", 1.0f + blurIntensity); // the renderer's kernel spread, in texels
        // Clamped here too, since code can set the public field directly. With scale 2 a 1920x1080
        // camera gives a 480x270 small texture and a 960x540 result; the floor of 1 covers a
        // 200-pixel side at scale 8, where the shift gives 0.
        const int shift = std::clamp(scale, 0, MaxScale);
        SmallSize_ = {std::max(1, camera->PixelWidth() >> shift),
                      std::max(1, camera->PixelHeight() >> shift)};
        std::shared_ptr<wh::RenderTexture> small =
            wh::RenderTexture::GetTemporary(SmallSize_.x, SmallSize_.y, 0);
        wh::Graphics::Blit(temp.get(), small.get(), mat.get(), 1);
        DestoryCommandBuffer();
        if (!bulrTex)
            bulrTex = wh::RenderTexture::GetTemporary(std::max(1, camera->PixelWidth() / 2),
                                                      std::max(1, camera->PixelHeight() / 2), 0);
        wh::Graphics::Blit(small.get(), bulrTex.get(), mat.get(), 0);
        wh::RenderTexture::ReleaseTemporary(std::move(small));
        raw->Color = img_color;
        raw->SetRenderTexture(bulrTex);
    }
    // Also reached when the camera vanished, so the image comes back in either case.
    raw->Culled = false;
    Capturing_ = false;
    Task_ = {};
}

void UIScreenBlur::SetFullScreen() {
    if (!froceFull) return;
    wh::Canvas* canvas = GetObject().GetComponentInParent<wh::Canvas>();
    wh::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    if (!root) return;
    auto* rect = GetObject().GetComponent<wh::RectTransform>();
    if (!rect) return;
    rect->SetPivot(glm::vec2(0.5f));
    // Both anchors sit on one point, so the size delta set below is the full size and not a margin
    // around the parent.
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    // Our canvases live in pixel space, where the root canvas's own position
    // is the centre of the screen.
    GetTransform().SetPosition(root->GetTransform().Position());
    rect->SetSizeDelta(root->Rect().Size());
}

void UIScreenBlur::LoadFields(wh::FieldReader& fields) {
    autoCapture = fields.Bool("auto", autoCapture);
    // A layout value of 12 becomes 8; absent fields keep their current values.
    scale = std::clamp(fields.Int("scale", scale), 0, MaxScale);
    blurIntensity = fields.Float("blurIntensity", blurIntensity);
    froceFull = fields.Bool("froceFull", froceFull);
    img_color = fields.Color("img_color", img_color);
}

} // namespace game
