#pragma once
// Marks a copy made by an ObjectPool: the pool it returns to, and whether it
// sits in that pool now (so a second return of the same copy is refused).
#include <memory>

#include "engine/core/Component.h"

namespace game {

class ObjectPool;

class PoolMember : public wh::Component {
public:
    std::weak_ptr<ObjectPool> myPool; ///< expires with the pool
    bool IsPooled = false;            ///< true from Despawn to the next Spawn
};

} // namespace game
