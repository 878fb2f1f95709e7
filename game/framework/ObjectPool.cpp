/*
 * Hands out copies of one source object and takes them back for reuse, so a copy is built only
 * when the stack of returned ones has nothing usable. Spawn pops that stack and falls back to
 * MakeCopy; Despawn checks the copy's PoolMember before pushing it back. The pool must be owned by
 * a shared_ptr, because the link in PoolMember comes from weak_from_this.
 */
#include "game/framework/ObjectPool.h"

#include "engine/assets/Instantiator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/framework/PoolMember.h"

namespace game {

ObjectPool::ObjectPool(std::shared_ptr<const wh::TemplateAsset> perfab, int initialQty)
    : _perfab(std::move(perfab)), InitialQty_(initialQty) {
    // Read from the member, since the parameter has already been moved from.
    if (_perfab) Name_ = _perfab->RootName();
    if (InitialQty_ > 0) _instances.reserve(std::size_t(InitialQty_));
}

// The name is copied here so MakeCopy can still report it after the source object is gone.
ObjectPool::ObjectPool(wh::SceneObject& perfab, int initialQty)
    : PerfabObject_(&perfab), Name_(perfab.Name()), InitialQty_(initialQty) {
    if (InitialQty_ > 0) _instances.reserve(std::size_t(InitialQty_));
}

wh::SceneObject* ObjectPool::MakeCopy(wh::Transform* parent) {
    wh::SceneObject* copy = nullptr;
    if (_perfab) {
        copy = wh::Instantiate(*_perfab);
    } else if (wh::SceneObject* source = PerfabObject_.Get()) {
        copy = wh::Instantiate(*source);
    } else {
        wh::Log::Error("ObjectPool: the source of \"" + Name_ + "\" no longer exists");
        return nullptr;
    }
    if (!copy) return nullptr;
    ++Created_;
    wh::Transform& t = copy->GetTransform();
    // Reset before parenting: SetParent keeps the world placement, so the copy stays at the world
    // origin under any parent.
    t.SetPosition(glm::vec3(0.0f));
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    PoolMember* member = copy->GetOrAddComponent<PoolMember>();
    member->myPool = weak_from_this();
    member->IsPooled = false;
    copy->SetActive(false);
    t.SetParent(parent, true);
    return copy;
}

wh::SceneObject* ObjectPool::Spawn(wh::Transform* parent) {
    while (!_instances.empty()) {
        wh::Ref<wh::SceneObject> top = _instances.back();
        // Popped before the check, so a destroyed copy leaves the stack for good and the loop ends
        // with a live copy or an empty stack.
        _instances.pop_back();
        wh::SceneObject* copy = top.Get();
        if (!copy || copy->IsDestroyPending()) continue; // destroyed while pooled
        if (PoolMember* member = copy->GetComponent<PoolMember>()) member->IsPooled = false;
        copy->GetTransform().SetParent(parent, true);
        return copy;
    }
    return MakeCopy(parent);
}

bool ObjectPool::Despawn(wh::SceneObject& copy, wh::Transform* parent) {
    PoolMember* member = copy.GetComponent<PoolMember>();
    if (!member || member->myPool.lock().get() != this) {
        wh::Log::Error(copy.Name() + " does not belong to the pool of " + Name_);
        return false;
    }
    if (member->IsPooled) {
        // Pooling it twice would hand the same object to two later spawns.
        wh::Log::Warning(copy.Name() + " is already back in its pool");
        return false;
    }
    // Marked first, so a nested Despawn of the same copy during the calls below is refused.
    member->IsPooled = true;
    copy.GetTransform().SetParent(parent, true);
    copy.SetActive(false);
    _instances.emplace_back(&copy);
    return true;
}

void ObjectPool::Clear() {
    std::vector<wh::Ref<wh::SceneObject>> pooled;
    // Taken out first, so a copy returned while others are being destroyed lands on the fresh
    // stack and survives this call.
    pooled.swap(_instances);
    while (!pooled.empty()) {
        wh::SceneObject* copy = pooled.back().Get();
        pooled.pop_back();
        if (copy && !copy->IsDestroyPending()) copy->GetWorld().Destroy(*copy);
    }
}

} // namespace game
