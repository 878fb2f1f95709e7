/*
 * Finds or creates the pool of a source and passes spawns on to it. Pools_ owns the pools and
 * fixes their order, while _objectPools maps each source to a plain pointer into it. Returning a
 * copy does not use the map: its PoolMember leads back to the pool.
 */
#include "game/framework/GamePools.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/framework/PoolMember.h"

namespace game {

ObjectPool* GamePools::FindPool(const SourceKey& key) const {
    auto it = _objectPools.find(key);
    return it == _objectPools.end() ? nullptr : it->second;
}

ObjectPool* GamePools::FindPool(const wh::TemplateAsset& source) const {
    // A template fills only the address half of the key and an object only the id half, so the two
    // kinds of source share one map.
    return FindPool(SourceKey{&source, 0});
}

ObjectPool* GamePools::FindPool(const wh::SceneObject& source) const {
    return FindPool(SourceKey{nullptr, source.InstanceId()});
}

ObjectPool& GamePools::AddPool(const SourceKey& key, std::shared_ptr<ObjectPool> pool) {
    ObjectPool* raw = pool.get();
    Pools_.push_back(std::move(pool));
    // The plain pointer stays good when Pools_ grows, since only the shared pointers move and not
    // the pools.
    _objectPools[key] = raw;
    return *raw;
}

void GamePools::InitGameObjectPool(const std::shared_ptr<const wh::TemplateAsset>& source, int initialQty) {
    if (!source) return;
    SourceKey key{source.get(), 0};
    // For a source that already has a pool, initialQty is ignored.
    if (!FindPool(key)) AddPool(key, std::make_shared<ObjectPool>(source, initialQty));
}

void GamePools::InitGameObjectPool(wh::SceneObject& source, int initialQty) {
    SourceKey key{nullptr, source.InstanceId()};
    if (!FindPool(key)) AddPool(key, std::make_shared<ObjectPool>(source, initialQty));
}

wh::SceneObject* GamePools::Spawn(const std::shared_ptr<const wh::TemplateAsset>& source,
                                  wh::Transform* parent) {
    if (!source) return nullptr;
    // Guarantees that the lookup on the next line finds a pool, so its result is used without a
    // null test.
    InitGameObjectPool(source, 1);
    return FindPool(*source)->Spawn(parent);
}

wh::SceneObject* GamePools::Spawn(wh::SceneObject& source, wh::Transform* parent) {
    InitGameObjectPool(source, 1);
    return FindPool(source)->Spawn(parent);
}

void GamePools::Despawn(wh::SceneObject& copy) {
    PoolMember* member = copy.GetComponent<PoolMember>();
    // lock gives null when the pool is gone, which is then handled like a copy that never had one.
    std::shared_ptr<ObjectPool> pool = member ? member->myPool.lock() : nullptr;
    if (!pool) {
        wh::Log::Error(copy.Name() + NoPoolSuffix);
        return;
    }
    // This manager's transform is passed as the parent for waiting copies.
    pool->Despawn(copy, &GetTransform());
}

void GamePools::ClearAll() {
    for (const auto& pool : Pools_)
        pool->Clear();
}

} // namespace game
