#pragma once
// One pool of inactive copies of one source: a template (effects, models,
// HP numbers) or a scene object (army groups built in code). GamePools owns
// the pools; a copy carries a PoolMember that names its pool.
//
// A copy is either out (in use, wherever the caller put it) or pooled
// (inactive, on the stack). The PoolMember records which, so a copy
// returned twice is refused instead of being handed to two users later.
// Copies destroyed while pooled are dropped when they come up.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Object.h"

namespace wh {
class SceneObject;
class Transform;
} // namespace wh

namespace game {

class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
public:
    ObjectPool(std::shared_ptr<const wh::TemplateAsset> perfab, int initialQty);
    ObjectPool(wh::SceneObject& perfab, int initialQty);

    /// A copy under `parent` (keeping its world placement), inactive: the
    /// caller positions and activates it. A pooled copy when one still
    /// exists, else a new one made at the origin with no rotation. Null when
    /// the source is gone or cannot be instantiated.
    wh::SceneObject* Spawn(wh::Transform* parent);
    /// Puts `copy` under `parent`, deactivates it and keeps it for reuse.
    /// False (logged) when the copy is already pooled or belongs to another pool.
    bool Despawn(wh::SceneObject& copy, wh::Transform* parent);
    /// Destroys every pooled copy; copies in use are untouched.
    void Clear();

    /// Pooled copies, destroyed ones not yet dropped included.
    std::size_t PooledCount() const { return _instances.size(); }
    /// Copies this pool has made so far.
    std::size_t CreatedCount() const { return Created_; }
    /// Room asked for at creation (no copies are made ahead).
    int InitialQty() const { return InitialQty_; }
    /// The source's name, for messages.
    const std::string& PerfabName() const { return Name_; }

private:
    wh::SceneObject* MakeCopy(wh::Transform* parent);

    std::shared_ptr<const wh::TemplateAsset> _perfab; ///< the source, when a template
    wh::Ref<wh::SceneObject> PerfabObject_;           ///< the source, when a scene object
    std::vector<wh::Ref<wh::SceneObject>> _instances; ///< pooled copies; the top is reused first
    std::string Name_;
    int InitialQty_ = 0;
    std::size_t Created_ = 0;
};

} // namespace game
