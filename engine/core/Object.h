#pragma once
// Every scene object and component is an Object: it owns a slot in a global
// handle table, and a weak Ref<T> names that slot plus its generation. When
// the object is destroyed the slot's generation moves on, so every Ref to it
// reads as null from then on, without anyone holding a dangling pointer.
#include <cstdint>
#include <type_traits>

namespace wh {

struct ObjectHandle {
    std::uint32_t Index = 0;      ///< slot in the handle table; 0 is the null handle
    std::uint32_t Generation = 0; ///< bumps each time the slot is freed

    bool IsNull() const { return Index == 0; }
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return Handle_; }
    /// Unique for the life of the process (handles may be reused, ids never are).
    std::uint64_t InstanceId() const { return InstanceId_; }

    /// The live object behind a handle, or null when it was destroyed.
    static Object* Resolve(ObjectHandle handle);
    /// Number of live objects (for leak checks in tests).
    static std::size_t LiveCount();

private:
    ObjectHandle Handle_;
    std::uint64_t InstanceId_;
};

/// Weak handle: becomes null when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle_(target ? static_cast<const Object*>(target)->Handle() : ObjectHandle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Object* o = Object::Resolve(Handle_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { Handle_ = {}; }
    ObjectHandle Handle() const { return Handle_; }

    /// Checked down-cast; null when the target is not a U.
    template <class U>
    Ref<U> Cast() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectHandle Handle_;
};

} // namespace wh
