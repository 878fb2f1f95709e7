#pragma once
// A reference to a pooled battle object (a unit, a group) that stays honest
// across pooling. Pooled models come back as the same scene object, so a
// plain weak Ref to a recycled unit would read as whatever new unit reuses
// the object. A handle also carries the object's life number, which moves on
// at every creation and every recycle: a handle taken in one life reads as
// none in any other, and as none once the object is destroyed.
//
// T provides `std::uint32_t LifeId() const`.
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"

namespace game {

template <class T> class LifeHandle {
public:
    LifeHandle() = default;
    LifeHandle(std::nullptr_t) {}
    LifeHandle(T* target) : Target_(target), Life_(target ? target->LifeId() : 0) {}

    /// The object while it lives the life the handle was taken in, else null.
    T* Get() const {
        T* t = Target_.Get();
        return t && t->LifeId() == Life_ ? t : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() {
        Target_.Reset();
        Life_ = 0;
    }
    std::uint32_t Life() const { return Life_; }

    friend bool operator==(const LifeHandle& a, const LifeHandle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const LifeHandle& a, const T* b) { return a.Get() == b; }

private:
    wh::Ref<T> Target_;
    std::uint32_t Life_ = 0;
};

class Unit;
class PlayerGroup;
using UnitHandle = LifeHandle<Unit>;
using GroupHandle = LifeHandle<PlayerGroup>;

} // namespace game
