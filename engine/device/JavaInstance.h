#pragma once
// The two sides of a stand-in Android class: the class itself (static
// methods, static fields, constructors) and its instances (instance
// methods). Each stand-in implements these; the bridge finds the class by
// its Java name and records every call before passing it on.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/JavaValue.h"

namespace wh {

class JavaInstance {
public:
    virtual ~JavaInstance() = default;
    /// The Java class name, e.g. "android.net.Uri".
    virtual std::string ClassName() const = 0;
    /// An instance method. Unknown methods and wrong arguments fail.
    virtual JavaResult Invoke(std::string_view method, const JavaArgs& args) = 0;
};

class JavaStandInClass {
public:
    virtual ~JavaStandInClass() = default;
    virtual std::string ClassName() const = 0;
    virtual JavaResult CallStatic(std::string_view method, const JavaArgs& args);
    virtual JavaResult GetStatic(std::string_view field);
    /// `new ClassName(args)`.
    virtual JavaResult NewInstance(const JavaArgs& args);
};

/// True when `args` has exactly these kinds, in order. An Object or Runnable
/// slot also takes null, as Java references do.
bool MatchArgs(const JavaArgs& args, std::initializer_list<JavaKind> kinds);
/// "no method Foo(String, int) on com.x.Y" for a failed call.
JavaResult NoSuchMethod(std::string_view className, std::string_view method, const JavaArgs& args);

} // namespace wh
