#pragma once
// Pools of reusable copies, one per source, so that battles reuse effects,
// HP numbers, soldiers and army groups instead of creating and destroying
// them. Pooled copies wait as inactive children of this manager's object
// (under "Main", so they survive scene loads).
//
//   SceneObject* fx = GamePools::Instance()->Spawn(*tpl, parent); // inactive
//   fx->GetTransform().SetPosition(p);
//   fx->SetActive(true);
//   ...
//   GamePools::Instance()->Despawn(*fx);
//
// Pools are kept in creation order, so ClearAll destroys in a fixed order.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/ObjectPool.h"

namespace game {

class GamePools : public MonoSingleton<GamePools> {
public:
    static constexpr const char* NoPoolSuffix = "  no pool";

    /// A copy of `source` under `parent` (null: a root of its scene), inactive.
    /// Creates the source's pool on first use. Null when no copy can be made.
    wh::SceneObject* Spawn(const std::shared_ptr<const wh::TemplateAsset>& source, wh::Transform* parent);
    wh::SceneObject* Spawn(wh::SceneObject& source, wh::Transform* parent);
    /// Returns a copy to its pool. A copy no pool made logs "<name>  no pool"
    /// and stays as it is; a copy already pooled is left where it is.
    void Despawn(wh::SceneObject& copy);
    /// Creates the pool of `source` unless it exists; makes no copies.
    void InitGameObjectPool(const std::shared_ptr<const wh::TemplateAsset>& source, int initialQty);
    void InitGameObjectPool(wh::SceneObject& source, int initialQty);
    /// Destroys the pooled copies of every pool; copies in use and the pools stay.
    void ClearAll();

    std::size_t PoolCount() const { return Pools_.size(); }
    /// The pool of a source, or null.
    ObjectPool* FindPool(const wh::TemplateAsset& source) const;
    ObjectPool* FindPool(const wh::SceneObject& source) const;

private:
    /// A template by its address (the pool keeps it alive), an object by its instance id.
    struct SourceKey {
        const void* Asset = nullptr;
        std::uint64_t ObjectId = 0;
        friend auto operator<=>(const SourceKey&, const SourceKey&) = default;
    };
    ObjectPool* FindPool(const SourceKey& key) const;
    ObjectPool& AddPool(const SourceKey& key, std::shared_ptr<ObjectPool> pool);

    std::vector<std::shared_ptr<ObjectPool>> Pools_; ///< in creation order
    std::map<SourceKey, ObjectPool*> _objectPools;   ///< source -> its pool in Pools_
};

} // namespace game
