/*
 * Keeps the battle's floating HP numbers in a queue and the units' HP bars in a list. Init fills
 * the queue once; Show takes the front number, and the callback given to SetValue returns it
 * through AddHPItem, so a live number is either queued or showing. Bars are made by AddHPPro and
 * leave through Remove. Both kinds come from a pooled template when its path is set and loads, and
 * are otherwise built in code with the child names that HPItem and HPProItem look up.
 */
#include "game/battle/HP.h"

#include <algorithm>

#include "engine/anim/AnimatorResolver.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/TextMesh.h"
#include "engine/render/Camera.h"
#include "game/battle/HPItem.h"
#include "game/battle/HPProItem.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/UnitCharacter.h"
#include "game/framework/GamePools.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"

namespace game {

namespace {

// Null tells MakeNumber and MakeBar to build the object in code. It results from an empty path, an
// absent ResourceManager or GamePools, or a template that does not load.
wh::SceneObject* SpawnFrom(const std::string& path, wh::Transform* parent) {
    if (path.empty()) return nullptr;
    ResourceManager* resources = ResourceManager::Instance();
    GamePools* pools = GamePools::Instance();
    if (!resources || !pools) return nullptr;
    std::shared_ptr<wh::TemplateAsset> tpl = resources->Load<wh::TemplateAsset>(path);
    return tpl ? pools->Spawn(tpl, parent) : nullptr;
}

} // namespace

void HP::Init() {
    // A repeated Init must not add another PoolSize numbers to the queue.
    if (Made_) return;
    Made_ = true;
    for (int i = 0; i < PoolSize; ++i) {
        wh::SceneObject* number = MakeNumber();
        if (!number) break;
        number->GetTransform().SetLocalScale(glm::vec3(1.0f));
        number->SetActive(false);
        // A template may come without an HPItem, while the object built in code already has one.
        if (HPItem* item = number->GetOrAddComponent<HPItem>()) allHpItem.emplace_back(item);
    }
}

wh::SceneObject* HP::MakeNumber() {
    wh::Transform* parent = uiRoot.Get() ? uiRoot.Get() : &GetTransform();
    if (wh::SceneObject* o = SpawnFrom(Gobj_HPItem, parent)) return o;
    // Without a template: the six looks as world text, brighter for the
    // player's side, larger for an army's loss.
    static constexpr glm::vec4 Colors[HPItem::MeshCount] = {
        {0.3f, 1.0f, 0.3f, 1.0f}, {1.0f, 0.25f, 0.25f, 1.0f}, {0.6f, 0.9f, 0.6f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.45f, 0.1f, 1.0f},  {1.0f, 0.75f, 0.2f, 1.0f}};
    wh::World& world = GetObject().GetWorld();
    wh::SceneObject& o = world.CreateObject("HPItem", parent);
    for (int i = 0; i < HPItem::MeshCount; ++i) {
        // HPItem::Bind finds the meshes by these names, so a renamed child would never show its
        // text.
        wh::SceneObject& mesh = world.CreateObject(HPItem::MeshNames[i], &o.GetTransform());
        auto* text = mesh.AddComponent<wh::TextMesh>();
        // Indices 4 and 5 (GroupPlayer, GroupEnemy) get character size 0.7, the other four 0.5.
        const bool group = i == HPItem::GroupPlayer || i == HPItem::GroupEnemy;
        text->SetFontSize(48);
        text->SetCharacterSize(group ? 0.7f : 0.5f);
        text->SetAnchor(wh::TextAnchor::MiddleCenter);
        text->SetColor(Colors[i]);
        mesh.SetActive(false);
    }
    if (auto controller = wh::ResolveAnimatorController(NumberAnimations))
        o.AddComponent<wh::Animator>()->SetController(std::move(controller));
    // Added after the meshes and the Animator: Bind looks them up a single time and would miss
    // parts created later.
    o.AddComponent<HPItem>();
    return &o;
}

wh::SceneObject* HP::MakeBar() {
    wh::Transform* parent = HPParent.Get() ? HPParent.Get() : &GetTransform();
    if (wh::SceneObject* o = SpawnFrom(Gobj_HPProItem, parent)) return o;
    wh::World& world = GetObject().GetWorld();
    wh::SceneObject& o = world.CreateObject("HPProItem", parent);
    o.SetActive(false);
    // HPProItem::Apply finds this child by the name "Fill" and scales its x by the HP fraction.
    wh::SceneObject& fill = world.CreateObject("Fill", &o.GetTransform());
    auto* mesh = fill.AddComponent<wh::MeshRenderer>();
    mesh->SetShape(wh::MeshShape::Quad);
    mesh->SetSize({1.0f, 0.12f, 1.0f});
    // The buff icons: a hidden icon template under "BuffParent", and the
    // HUD's icon list when the HUD is part of the game.
    wh::SceneObject& icons = world.CreateObject("BuffParent", &o.GetTransform());
    icons.GetTransform().SetLocalPosition({-0.5f, 0.15f, 0.0f});
    wh::SceneObject& icon = world.CreateObject("BuffItem", &icons.GetTransform());
    icon.SetActive(false);
    if (wh::ComponentRegistry::Contains("BuffItem")) icon.AddComponentByName("BuffItem");
    // Without a registered icon list the bar still works: HPProItem::Icons gives null and the buff
    // calls do nothing.
    if (wh::ComponentRegistry::Contains(BuffIcons::ComponentName)) o.AddComponentByName(BuffIcons::ComponentName);
    o.AddComponent<HPProItem>();
    return &o;
}

wh::Camera* HP::Camera3D() {
    // Looked up on first use and again once the reference has gone empty, so a replaced main
    // camera is picked up.
    if (!camera3D.Get()) camera3D = wh::Ref<wh::Camera>(wh::Camera::Main(GetObject().GetWorld()));
    return camera3D.Get();
}

void HP::ShowHP(const glm::vec3& position, float change, bool isSelf, bool isGroup) {
    if (HP* hp = Instance()) hp->Show(position, change, isSelf, isGroup);
    HPChanged.Invoke(position, change, isSelf, isGroup);
}

void HP::Show(const glm::vec3& position, float change, bool isSelf, bool isGroup) {
    // Numbers destroyed while queued leave empty references; they are dropped here so that the
    // front one can be dereferenced below.
    while (!allHpItem.empty() && !allHpItem.front().Get())
        allHpItem.pop_front();
    if (allHpItem.empty()) return;
    HPItem* item = allHpItem.front().Get();
    allHpItem.pop_front();
    wh::Transform& t = item->GetTransform();
    // The position has to be set before SetValue, which records it as the start of the rise.
    t.SetPosition(position);
    // The rotation is taken once per showing, so a number does not turn with the camera while it
    // rises.
    if (wh::Camera* camera = Camera3D()) t.SetRotation(camera->GetTransform().Rotation());
    item->SetValue(change, isSelf, isGroup, [this](HPItem& done) { AddHPItem(done); });
}

void HP::AddHPItem(HPItem& item) {
    // Returned numbers join the back, so the one that has waited longest is used next.
    allHpItem.emplace_back(&item);
}

// The bar is returned hidden and without a value; the caller activates it and sets its fraction.
// Two calls for one unit make two bars.
HPProItem* HP::AddHPPro(NPCUnit& hero) {
    wh::Transform* part = hero.Character ? hero.Character->FindPart(wh::GlobalConst::HPPOS_NAME) : nullptr;
    if (!part) return nullptr;
    wh::SceneObject* o = MakeBar();
    if (!o) return nullptr;
    o->GetTransform().SetLocalScale(glm::vec3(1.0f));
    o->SetActive(false);
    HPProItem* bar = o->GetOrAddComponent<HPProItem>();
    bar->SetTarget(part);
    bar->SetCamera(Camera3D());
    CurAllHPPro.emplace_back(bar);
    return bar;
}

void HP::DesHPPro(HPProItem* bar) {
    if (HP* hp = Existing()) hp->Remove(bar);
}

void HP::Remove(HPProItem* bar) {
    if (!bar) return;
    // Unlisted before the object is released, so Bars() does not keep a bar that has gone back to
    // the pool.
    std::erase_if(CurAllHPPro, [bar](const wh::Ref<HPProItem>& r) { return r.Get() == bar; });
    wh::SceneObject& o = bar->GetObject();
    if (GamePools* pools = GamePools::Instance(); pools && !Gobj_HPProItem.empty())
        pools->Despawn(o);
    else
        o.GetWorld().Destroy(o);
}

void HP::ClearAllHPPro() {
    // Iterates over a copy because Remove erases from CurAllHPPro, which would invalidate the
    // loop's iterators.
    const std::vector<wh::Ref<HPProItem>> bars = CurAllHPPro;
    for (const auto& bar : bars)
        Remove(bar.Get());
    // Drops the references whose bar was already destroyed; Remove returns early on those.
    CurAllHPPro.clear();
}

} // namespace game
