#pragma once
// A handle to a Java class through the Android bridge, by its class name.
// A name the bridge does not know gives a handle that is not valid: it logs
// one error at creation and every call on it fails with a log line.
#include <string>
#include <string_view>
#include <utility>

#include "engine/device/JavaObject.h"

namespace wh {

class JavaClass {
public:
    explicit JavaClass(std::string className);

    const std::string& Name() const { return Name_; }
    /// True when the bridge in force has a stand-in of this name.
    bool IsValid() const;

    JavaResult TryCallStatic(std::string_view method, const JavaArgs& args) const;
    JavaResult TryGetStatic(std::string_view field) const;

    /// `ClassName.method(args...)`; R as for JavaObject::Call.
    template <class R = void, class... A> R CallStatic(std::string_view method, A&&... args) const {
        JavaArgs list{detail::ToJava(std::forward<A>(args))...};
        JavaResult result = TryCallStatic(method, list);
        if constexpr (!std::is_void_v<R>) return JavaObject::ResultAs<R>(result);
    }

    /// `ClassName.field`.
    template <class R> R GetStatic(std::string_view field) const {
        return JavaObject::ResultAs<R>(TryGetStatic(field));
    }

private:
    std::string Name_;
};

} // namespace wh
