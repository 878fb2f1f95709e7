/*
 * Owns the two preview viewports and forwards each call to the one chosen by type. Viewport builds
 * both on first use, so a caller can ask for a texture or a model before Init has run. Building
 * also settles the shared preview layer, which Open then removes from the culling masks of the
 * other cameras.
 */
#include "game/ui/progression/HeroShowManager.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
constexpr int FallbackLayer = 13; ///< free in the layer table
} // namespace

// A negative index means the name is not in the layer table, so it is registered at the fallback
// index and later lookups find it.
int HeroShowManager::HeroShowLayer() {
    int layer = wh::Layers::NameToLayer(LayerName);
    if (layer < 0) {
        wh::Layers::SetLayerName(FallbackLayer, LayerName);
        layer = FallbackLayer;
    }
    return layer;
}

void HeroShowManager::SetLayer(wh::SceneObject& object, int layer) {
    // ShowLayer is -1 until Build has run, and with that value the object keeps its layer.
    if (layer < 0) return;
    object.SetLayer(layer);
    for (wh::Transform* child : object.GetTransform().Children())
        if (child) SetLayer(child->GetObject(), layer);
}

void HeroShowManager::Init() {
    Build();
}

void HeroShowManager::Build() {
    if (Built_) return;
    Built_ = true;
    // The layer must be known before the viewports are built, because their cameras take their
    // culling masks from it.
    ShowLayer = HeroShowLayer();
    // Far below the battle and the menu scene, so no other camera frames it
    // even before its layer is masked out of them.
    mHero.Build(GetTransform(), "HeroShowHero", ShowLayer, {0.0f, -500.0f, 0.0f});
    // Both viewports film the same layer, so the 50 units between them keep each model out of the
    // other camera's picture.
    mDialogue.Build(GetTransform(), "HeroShowDialogue", ShowLayer, {50.0f, -500.0f, 0.0f});
}

HeroShowBase* HeroShowManager::Viewport(HeroShowType type) {
    Build();
    switch (type) {
    case HeroShowType::Hero:
        return &mHero;
    case HeroShowType::Dialogue:
        return &mDialogue;
    }
    return nullptr;
}

// The masks are stripped at every opening, because cameras may have been created since the last
// one. The two preview cameras are left out, as this layer is all they draw.
void HeroShowManager::Open(HeroShowType type) {
    HeroShowBase* view = Viewport(type);
    if (!view) return;
    // The other cameras never draw the preview layer.
    const std::uint32_t bit = 1u << unsigned(ShowLayer);
    for (wh::Camera* camera : wh::Camera::AllCameras(GetObject().GetWorld()))
        if (camera && camera != mHero.HeroCamera() && camera != mDialogue.HeroCamera())
            camera->SetCullingMask(camera->CullingMask() & ~bit);
    view->Open();
}

void HeroShowManager::Close(HeroShowType type) {
    if (HeroShowBase* view = Viewport(type)) view->Close();
}

wh::SceneObject* HeroShowManager::ShowHero(HeroShowType type, std::uint32_t npcid, const glm::vec4& npccolor,
                                           const std::vector<int>& action) {
    HeroShowBase* view = Viewport(type);
    return view ? view->ShowHero(npcid, npccolor, action) : nullptr;
}

wh::SceneObject* HeroShowManager::GetCurShowHero(HeroShowType type) {
    HeroShowBase* view = Viewport(type);
    return view ? view->CurShowObj() : nullptr;
}

void HeroShowManager::ChangeColor(HeroShowType type, const glm::vec4& color) {
    if (HeroShowBase* view = Viewport(type)) view->ChangeColor(color);
}

void HeroShowManager::ChangeAction(HeroShowType type) {
    if (HeroShowBase* view = Viewport(type)) view->ChangeAction();
}

void HeroShowManager::ShowEffect(HeroShowType type, wh::SceneObject& effect) {
    if (type != HeroShowType::Hero) return;
    mHero.ShowEffect(effect);
}

// The texture is created in Build, so a screen can bind it before the viewport is opened.
std::shared_ptr<wh::RenderTexture> HeroShowManager::Texture(HeroShowType type) {
    HeroShowBase* view = Viewport(type);
    return view ? view->Texture() : nullptr;
}

} // namespace game
