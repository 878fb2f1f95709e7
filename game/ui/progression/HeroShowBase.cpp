/*
 * Runs one preview viewport: Build makes a content object with a model parent and a camera that
 * draws into its own texture, and ShowHero puts one model in view. ShowHero takes the model from
 * the cache or has CreateShowNpc make it, then starts a timer for ChangeAction, which steps
 * through the action list. curShow, showList and curActionIdx are the state these calls share.
 * Build has to run first, because models are created under the parent it makes. The two subclasses
 * differ in what closing keeps, and the dialogue one also places the model its own way.
 */
#include "game/ui/progression/HeroShowBase.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/HPProItem.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/ui/progression/HeroShowManager.h"

namespace game {

namespace {

/// Turns off the HP bar a model may carry (a preview shows no bar).
void HideHPBar(wh::SceneObject& model) {
    if (HPProItem* bar = model.GetComponentInChildren<HPProItem>(true)) bar->GetObject().SetActive(false);
}

} // namespace

HeroShowBase::~HeroShowBase() {
    // The timer's delegate points at this object, so a pending ChangeAction must not outlive it.
    // HasInstance covers teardown after the scheduler has gone.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(wh::Delegate(this, &HeroShowBase::ChangeAction));
}

void HeroShowBase::Build(wh::Transform& root, const char* name, int layer, const glm::vec3& at) {
    Layer_ = layer;
    wh::SceneObject& content = root.GetObject().GetWorld().CreateObject(name);
    content.GetTransform().SetParent(&root, false);
    content.GetTransform().SetLocalPosition(at);
    content.SetLayer(layer);
    Content = &content;

    wh::SceneObject& parent = content.GetWorld().CreateObject("HeroParent");
    parent.GetTransform().SetParent(&content.GetTransform(), false);
    parent.SetLayer(layer);
    HeroParent_ = &parent.GetTransform();

    wh::SceneObject& cam = content.GetWorld().CreateObject("HeroCamera");
    cam.GetTransform().SetParent(&content.GetTransform(), false);
    cam.GetTransform().SetLocalPosition({0.0f, 1.1f, 4.2f});
    // LookAt takes a world position, so content must already be parented and placed. The aim point
    // is 0.9 above its origin, slightly below the camera's own height of 1.1.
    cam.GetTransform().LookAt(content.GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f));
    cam.SetLayer(layer);
    wh::Camera* camera = cam.AddComponent<wh::Camera>();
    // The mask holds a single bit: layer 13 gives 1u << 13, or 8192. Models must be moved to this
    // layer to be filmed.
    camera->SetCullingMask(1u << unsigned(layer));
    camera->SetClearFlags(wh::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
    camera->SetFieldOfView(35.0f);
    camera->SetDepth(-10.0f);
    Texture_ = std::make_shared<wh::RenderTexture>(TextureSize, TextureSize);
    Texture_->SetName(std::string("HeroShow_") + name);
    camera->SetTargetTexture(Texture_);
    HeroCamera_ = camera;
    // The viewport starts hidden, and IsOpen is false until Open activates the content.
    content.SetActive(false);
}

bool HeroShowBase::IsOpen() const {
    const wh::SceneObject* c = Content.Get();
    return c && c->ActiveSelf();
}

void HeroShowBase::SetContentActive(bool on) {
    if (wh::SceneObject* c = Content.Get()) c->SetActive(on);
}

void HeroShowBase::Open() {
    SetContentActive(true);
}

void HeroShowBase::Close() {
    DestroyAll();
}

void HeroShowBase::DestroyAll() {
    // Each entry is a weak lookup that can come back null, for an object that is already gone. The
    // list is cleared only after the loop, and curShow is reset so that a late ChangeAction finds
    // nothing to play.
    for (const auto& [id, unit] : showList)
        if (ShowUnit* u = unit.Get()) u->GetObject().GetWorld().Destroy(u->GetObject());
    showList.clear();
    curShow.Reset();
}

wh::SceneObject* HeroShowBase::CurShowObj() const {
    ShowUnit* u = curShow.Get();
    return u ? &u->GetObject() : nullptr;
}

wh::SceneObject* HeroShowBase::ShowHero(std::uint32_t npcid, const glm::vec4& npccolor,
                                        const std::vector<int>& action) {
    // A timer left from the previous showing would otherwise play an action too early on the new
    // model.
    Scheduler::Instance().RemoveTimer(wh::Delegate(this, &HeroShowBase::ChangeAction));
    ActionList = action;
    curActionIdx = 0;
    // The previous model is hidden, not destroyed, so returning to its id is a cache hit. Showing
    // the same id again leaves it active.
    if (ShowUnit* shown = curShow.Get(); shown && shown->NPCID != npcid) shown->GetObject().SetActive(false);

    const wh::Ref<ShowUnit>* cached = showList.Find(npcid);
    ShowUnit* unit = cached ? cached->Get() : nullptr;
    // This covers both an id never shown and a cached entry whose object has been destroyed; Set
    // then stores the new model under the id.
    if (!unit) {
        unit = CreateShowNpc(npcid);
        if (!unit) {
            wh::Log::Error("没有找到模型， npcid = " + std::to_string(npcid));
            curShow.Reset();
            return nullptr;
        }
        showList.Set(npcid, wh::Ref<ShowUnit>(unit));
    }
    curShow = unit;
    wh::SceneObject& object = unit->GetObject();
    // A cached model may have been turned since it was last shown, so each showing starts facing
    // front.
    object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    object.SetActive(true);
    HideHPBar(object);
    unit->PlayIdle();
    unit->ChangeColor(npccolor);
    // ChangeAction removes this timer and does not add it again, so one action plays by itself per
    // showing and later ones need a call.
    Scheduler::Instance().AddTimer(AutoActionDelay, false, wh::Delegate(this, &HeroShowBase::ChangeAction));
    return &object;
}

ShowUnit* HeroShowBase::CreateShowNpc(std::uint32_t npcid) {
    const wh::NPCData* row = CommonFunction::GetNPCData(npcid);
    wh::Transform* parent = HeroParent_.Get();
    ResourceManager* resources = ResourceManager::Instance();
    if (!row || !parent || !resources || row->Model.empty()) return nullptr;
    std::shared_ptr<wh::TemplateAsset> model = resources->Load<wh::TemplateAsset>("Role/" + row->Model);
    wh::SceneObject* object = CommonFunction::InstantiateGameObject(model.get(), parent);
    if (!object) return nullptr;
    ++Created_;
    object->SetName(row->Model);
    wh::Transform& t = object->GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // A row without a positive ShowScale is shown at scale 1.
    const float scale = row->ShowScale > 0 ? row->ShowScale : 1.0f;
    t.SetLocalScale({scale, scale, scale});
    // The whole hierarchy changes layer, since the camera would miss any child left on another
    // one.
    HeroShowManager::SetLayer(*object, Layer_);
    ShowUnit* unit = object->GetOrAddComponent<ShowUnit>();
    unit->Init(npcid);
    return unit;
}

void HeroShowBase::ChangeColor(const glm::vec4& npccolor) {
    if (ShowUnit* u = curShow.Get()) u->ChangeColor(npccolor);
}

// Plays the current action and advances the index with wrap-around: three actions play as 0, 1, 2,
// 0. With an empty list nothing plays and the index returns to 0.
void HeroShowBase::ChangeAction() {
    Scheduler::Instance().RemoveTimer(wh::Delegate(this, &HeroShowBase::ChangeAction));
    ShowUnit* u = curShow.Get();
    if (!u) return;
    if (curActionIdx < int(ActionList.size())) u->PlayAction(ActionList[std::size_t(curActionIdx)]);
    ++curActionIdx;
    if (curActionIdx >= int(ActionList.size())) curActionIdx = 0;
}

void HeroShowBase::ShowEffect(wh::SceneObject& effect) {
    ShowUnit* u = curShow.Get();
    if (!u) return;
    const wh::Transform& model = u->GetTransform();
    effect.GetTransform().SetPosition(model.Position());
    // The position is copied in world space but the scale in local space, so the sizes match when
    // the effect has the same parent as the model, as in HeroUI::LevelUp.
    effect.GetTransform().SetLocalScale(model.LocalScale());
    HeroShowManager::SetLayer(effect, Layer_);
    effect.SetActive(true);
}

void HeroShowHeroItem::Close() {
    SetContentActive(false);
}

void HeroShowDialogueItem::Close() {
    HeroShowBase::Close();
    SetContentActive(false);
}

// The placement is applied on every call, after the base has reset the rotation. If the row is
// missing, the model keeps the base placement.
wh::SceneObject* HeroShowDialogueItem::ShowHero(std::uint32_t npcid, const glm::vec4& npccolor,
                                                const std::vector<int>& action) {
    wh::SceneObject* object = HeroShowBase::ShowHero(npcid, npccolor, action);
    if (!object) return nullptr;
    if (const wh::NPCData* row = CommonFunction::GetNPCData(npcid)) {
        wh::Transform& t = object->GetTransform();
        t.SetLocalPosition({0.0f, row->DialoguePos, 0.0f});
        t.SetLocalEulerAngles({0.0f, row->DialogueRotate, 0.0f});
        t.SetLocalScale({row->DialogueSize, row->DialogueSize, row->DialogueSize});
    }
    return object;
}

} // namespace game
