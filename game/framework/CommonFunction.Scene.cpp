// CommonFunction, scene objects: effects and unit models from the pools,
// plain instantiation, render layers.
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GamePools.h"
#include "game/framework/ResourceManager.h"

namespace game {

// Puts objects into the scene by two routes: effects and unit models come from the pools, while
// the InstantiateGameObject overloads make new copies. The numbered effect getters build a name
// and end in SpawnEffect; both CreateSoldier overloads go through SpawnModel, which leaves
// switching the model on to them. On the pooled route the placement is written before
// SetActive(true), so keep that order. A failed step yields null, which callers have to expect.
std::string CommonFunction::EffectNumber(int EffectID) {
    // As "{0:00000}" writes it: at least five digits, the sign in front.
    const long long value = EffectID;
    // The value is widened to long long first because the absolute value of the smallest int does
    // not fit an int. The sign stays out of the digit count: -42 gives "42", then "00042", then
    // "-00042".
    std::string digits = std::to_string(std::llabs(value));
    // The size test also guards the subtraction, which is unsigned and would wrap for six or more
    // digits.
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

wh::SceneObject* CommonFunction::SpawnEffect(const std::string& name, wh::Transform* Parent,
                                             const glm::vec3& Position, const glm::quat& Rotation) {
    ResourceManager* resources = ResourceManager::Instance();
    GamePools* pools = GamePools::Instance();
    std::shared_ptr<wh::TemplateAsset> tpl = resources ? resources->LoadEffectObj(name) : nullptr;
    // An absent resource manager leaves tpl null, so it ends in this branch too.
    if (!tpl || !pools) {
        wh::Log::Error(name + " == null");
        return nullptr;
    }
    wh::SceneObject* effect = pools->Spawn(tpl, Parent);
    if (!effect) {
        wh::Log::Error(name + " == null");
        return nullptr;
    }
    effect->SetName(name);
    // Position and rotation are world values set after parenting, so the parent's own placement
    // does not offset them.
    effect->GetTransform().SetPosition(Position);
    effect->GetTransform().SetRotation(Rotation);
    effect->SetActive(true);
    return effect;
}

wh::SceneObject* CommonFunction::GetEffect(std::string_view name, wh::Transform* Parent,
                                           const glm::vec3& Position, const glm::quat& Rotation) {
    return SpawnEffect(std::string(name), Parent, Position, Rotation);
}

wh::SceneObject* CommonFunction::GetEffect(int EffectID, wh::Transform* Parent, const glm::vec3& Position,
                                           const glm::quat& Rotation) {
    // Number 7 asks for "E00007"; the three getters below differ only in the prefix, P, B or G.
    return SpawnEffect(EffectName(EffectID), Parent, Position, Rotation);
}

wh::SceneObject* CommonFunction::GetPEffect(int EffectID, wh::Transform* Parent, const glm::vec3& Position,
                                            const glm::quat& Rotation) {
    return SpawnEffect(PEffectName(EffectID), Parent, Position, Rotation);
}

wh::SceneObject* CommonFunction::GetBuffEffect(int EffectID, wh::Transform* Parent, const glm::vec3& Position,
                                               const glm::quat& Rotation) {
    return SpawnEffect(BuffEffectName(EffectID), Parent, Position, Rotation);
}

wh::SceneObject* CommonFunction::GetGroupEffect(int EffectID, wh::Transform* Parent,
                                                const glm::vec3& Position, const glm::quat& Rotation) {
    return SpawnEffect(GroupEffectName(EffectID), Parent, Position, Rotation);
}

namespace {

/// The model, inactive and at the world origin under `parent`, with the parent's layer; null when missing.
wh::SceneObject* SpawnModel(std::string_view ModelName, wh::Transform* parent) {
    ResourceManager* resources = ResourceManager::Instance();
    GamePools* pools = GamePools::Instance();
    if (!resources || !pools) return nullptr;
    // The resource manager reports a missing model; nothing more to say here.
    std::shared_ptr<wh::TemplateAsset> tpl = resources->Load<wh::TemplateAsset>(ModelName);
    if (!tpl) return nullptr;
    wh::SceneObject* model = pools->Spawn(tpl, parent);
    if (!model) return nullptr;
    model->GetTransform().SetPosition(glm::vec3(0.0f));
    // The model is still inactive here, yet its root gets the layer, because the walk tests only
    // children. Parts switched off inside the model keep their own layer.
    if (parent) CommonFunction::SetGameObjectLayer(parent->GetObject(), *model);
    return model;
}

} // namespace

wh::SceneObject* CommonFunction::CreateSoldier(std::string_view ModelName, wh::Transform* parent) {
    wh::SceneObject* model = SpawnModel(ModelName, parent);
    if (model) model->SetActive(true);
    return model;
}

wh::SceneObject* CommonFunction::CreateSoldier(std::string_view ModelName, wh::Transform* parent,
                                               const glm::vec3& Position, const glm::quat& Rotation) {
    wh::SceneObject* model = SpawnModel(ModelName, parent);
    if (!model) return nullptr;
    // Replaces the world origin from SpawnModel with a position relative to the parent. Under an
    // unrotated, unscaled parent at (10, 0, 0), a Position of (1, 0, 0) ends at world (11, 0, 0).
    model->GetTransform().SetLocalPosition(Position);
    model->GetTransform().SetRotation(Rotation);
    model->SetActive(true);
    return model;
}

wh::SceneObject* CommonFunction::PlaceInstance(wh::SceneObject* instance, wh::Transform* parent) {
    // A null instance passes straight through, so callers need no check of their own after
    // instantiating.
    if (!instance || !parent) return instance;
    instance->SetLayer(parent->GetObject().Layer());
    wh::Transform& t = instance->GetTransform();
    // Read before reparenting and written back last, so a local scale of 2 is still 2 afterwards,
    // while position and rotation are reset.
    const glm::vec3 scale = t.LocalScale();
    t.SetParent(parent, false);
    t.SetLocalPosition(glm::vec3(0.0f));
    // The quaternion constructor takes w first, so this is the identity.
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(scale);
    return instance;
}

wh::SceneObject* CommonFunction::InstantiateGameObject(const wh::TemplateAsset* source,
                                                       wh::Transform* parent) {
    if (!source) return nullptr;
    return PlaceInstance(wh::Instantiate(*source, parent), parent);
}

wh::SceneObject* CommonFunction::InstantiateGameObject(const wh::SceneObject* source, wh::Transform* parent) {
    if (!source) return nullptr;
    return PlaceInstance(wh::Instantiate(*source, parent), parent);
}

namespace {

void SetLayerOnSwitchedOn(int layer, wh::SceneObject& object) {
    object.SetLayer(layer);
    for (wh::Transform* child : object.GetTransform().Children()) {
        wh::SceneObject& c = child->GetObject();
        // Tests the child's own switch, not whether its ancestors are active; otherwise every
        // child of a still inactive model would be skipped. A switched-off child ends the descent,
        // so switched-on objects beneath it are not reached either.
        if (c.ActiveSelf()) SetLayerOnSwitchedOn(layer, c);
    }
}

} // namespace

void CommonFunction::SetGameObjectLayer(int sourcelayer, wh::SceneObject& target) {
    SetLayerOnSwitchedOn(sourcelayer, target);
}

void CommonFunction::SetGameObjectLayer(const wh::SceneObject& source, wh::SceneObject& target) {
    SetLayerOnSwitchedOn(source.Layer(), target);
}

} // namespace game
