#pragma once
// Callbacks with identity. The game removes timers and event handlers "by the
// callback they were added with": a Delegate bound to (object, member
// function) compares equal to any other Delegate bound to the same pair. A
// delegate bound to an engine Object stops calling it once it is destroyed;
// that check reads the main thread's handle table, so call such delegates on
// the main thread only (hand work from other threads over with World::Post).
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace wh {

namespace detail {
inline std::uint64_t NextLambdaIdentity() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
} // namespace detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    using Identity = std::array<unsigned char, 16>;

    Delegate() = default;

    template <class T, class M, class = std::enable_if_t<std::is_base_of_v<M, T>>>
    Delegate(T* target, R (M::*method)(A...)) {
        BindMember(target, method);
        Fn_ = [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); };
    }
    template <class T, class M, class = std::enable_if_t<std::is_base_of_v<M, T>>>
    Delegate(const T* target, R (M::*method)(A...) const) {
        BindMember(target, method);
        Fn_ = [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); };
    }
    Delegate(R (*function)(A...)) {
        Target_ = nullptr;
        static_assert(sizeof(function) <= sizeof(Identity));
        std::memcpy(Method_.data(), &function, sizeof(function));
        Fn_ = function;
    }

    /// A delegate around any callable. It is equal only to its own copies, so
    /// keep it to remove it later.
    template <class F>
    static Delegate Lambda(F&& fn) {
        Delegate d;
        std::uint64_t id = detail::NextLambdaIdentity();
        std::memcpy(d.Method_.data(), &id, sizeof(id));
        d.IsLambda_ = true;
        d.Fn_ = std::forward<F>(fn);
        return d;
    }
    /// Like Lambda, but also stops calling once `owner` is destroyed.
    template <class F>
    static Delegate Lambda(const Object* owner, F&& fn) {
        Delegate d = Lambda(std::forward<F>(fn));
        if (owner) {
            d.Owner_ = owner->Handle();
            d.Tracked_ = true;
        }
        return d;
    }

    /// False when unbound or when the bound object has been destroyed.
    bool IsAlive() const { return Fn_ && (!Tracked_ || Object::Resolve(Owner_) != nullptr); }
    explicit operator bool() const { return static_cast<bool>(Fn_); }

    R operator()(A... args) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return Fn_(std::forward<A>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.Fn_ || !b.Fn_) return !a.Fn_ && !b.Fn_;
        return a.Target_ == b.Target_ && a.Method_ == b.Method_ && a.IsLambda_ == b.IsLambda_;
    }

    const void* Target() const { return Target_; }

private:
    template <class T, class MP>
    void BindMember(T* target, MP method) {
        static_assert(sizeof(MP) <= sizeof(Identity), "member pointer larger than expected");
        Target_ = static_cast<const void*>(target);
        std::memcpy(Method_.data(), &method, sizeof(MP));
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            if (target) {
                Owner_ = static_cast<const Object*>(target)->Handle();
                Tracked_ = true;
            }
        }
    }

    std::function<R(A...)> Fn_;
    const void* Target_ = nullptr;
    Identity Method_{};
    ObjectHandle Owner_{};
    bool Tracked_ = false;
    bool IsLambda_ = false;
};

template <class T, class M, class R, class... A>
Delegate(T*, R (M::*)(A...)) -> Delegate<R(A...)>;
template <class T, class M, class R, class... A>
Delegate(const T*, R (M::*)(A...) const) -> Delegate<R(A...)>;
template <class R, class... A>
Delegate(R (*)(A...)) -> Delegate<R(A...)>;

/// A multicast event. Handlers run in subscription order; adding the same
/// delegate twice makes it run twice, and removing takes the last copy out,
/// as C#-style events do. Handlers added or removed during a raise take effect
/// from the next raise.
template <class... A>
class Event {
public:
    using Handler = Delegate<void(A...)>;

    Event& operator+=(const Handler& h) {
        Handlers_.push_back(h);
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }
    bool Remove(const Handler& h) {
        for (auto it = Handlers_.rbegin(); it != Handlers_.rend(); ++it) {
            if (*it == h) {
                Handlers_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    bool Contains(const Handler& h) const { return std::find(Handlers_.begin(), Handlers_.end(), h) != Handlers_.end(); }

    void Invoke(A... args) const {
        std::vector<Handler> snapshot = Handlers_;
        for (const Handler& h : snapshot) h(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

    void Clear() { Handlers_.clear(); }
    std::size_t Count() const { return Handlers_.size(); }
    bool Empty() const { return Handlers_.empty(); }

private:
    std::vector<Handler> Handlers_;
};

} // namespace wh
