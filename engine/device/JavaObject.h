#pragma once
// A handle to a Java object through the Android bridge: created by class name
// and constructor arguments, or returned by a call. Calls name the method and
// pass the arguments in the order the Java method takes them; the result type
// is the template argument. A failed call (unknown class or method, wrong
// arguments, a null handle) is logged by the bridge and yields the type's
// empty value; TryInvoke gives the status to callers that need it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/device/JavaBridge.h"
#include "engine/device/JavaValue.h"

namespace wh {

class JavaObject;

namespace detail {
JavaValue ToJava(const JavaObject& object);
template <class T>
requires(!std::is_same_v<std::remove_cvref_t<T>, JavaObject>) JavaValue ToJava(T&& value) {
    return JavaValue(std::forward<T>(value));
}
} // namespace detail

class JavaObject {
public:
    JavaObject() = default;
    JavaObject(std::nullptr_t) {}
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : Instance_(std::move(instance)) {}

    /// `new className(args...)`; a null handle when the class is unknown or refuses.
    template <class... A> static JavaObject New(std::string_view className, A&&... args) {
        JavaArgs list{detail::ToJava(std::forward<A>(args))...};
        JavaBridge* bridge = JavaBridge::Current();
        if (!bridge) return NoBridge(className);
        return JavaObject(bridge->NewObject(className, list).Value.AsObject());
    }

    bool IsNull() const { return Instance_ == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    const std::shared_ptr<JavaInstance>& Instance() const { return Instance_; }
    std::string ClassName() const;

    JavaResult TryInvoke(std::string_view method, const JavaArgs& args) const;

    /// `object.method(args...)`; R is void, bool, std::int32_t, std::int64_t,
    /// float, std::string, std::vector<std::string> or JavaObject.
    template <class R = void, class... A> R Call(std::string_view method, A&&... args) const {
        JavaArgs list{detail::ToJava(std::forward<A>(args))...};
        JavaResult result = TryInvoke(method, list);
        if constexpr (!std::is_void_v<R>) return ResultAs<R>(result);
    }

    /// Converts a call's value to R (the empty value on failure or another kind).
    template <class R> static R ResultAs(const JavaResult& result);

private:
    static JavaObject NoBridge(std::string_view className);
    std::shared_ptr<JavaInstance> Instance_;
};

template <class R> R JavaObject::ResultAs(const JavaResult& result) {
    if (!result.Ok) return R{};
    const JavaValue& v = result.Value;
    if constexpr (std::is_same_v<R, bool>)
        return v.AsBool() ? *v.AsBool() : false;
    else if constexpr (std::is_same_v<R, std::int32_t>)
        return v.AsInt() ? *v.AsInt() : 0;
    else if constexpr (std::is_same_v<R, std::int64_t>)
        return v.AsLong() ? *v.AsLong() : 0;
    else if constexpr (std::is_same_v<R, float>)
        return v.AsFloat() ? *v.AsFloat() : 0.0f;
    else if constexpr (std::is_same_v<R, std::string>)
        return v.AsString() ? *v.AsString() : std::string();
    else if constexpr (std::is_same_v<R, std::vector<std::string>>)
        return v.AsStringArray() ? *v.AsStringArray() : std::vector<std::string>();
    else if constexpr (std::is_same_v<R, JavaObject>)
        return JavaObject(v.AsObject());
    else
        static_assert(sizeof(R) == 0, "unsupported Java result type");
}

namespace detail {
inline JavaValue ToJava(const JavaObject& object) {
    return JavaValue(object.Instance());
}
} // namespace detail

} // namespace wh
