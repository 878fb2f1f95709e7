#include "engine/device/JavaClass.h"

#include "engine/core/Log.h"

namespace wh {

JavaClass::JavaClass(std::string className) : Name_(std::move(className)) {
    if (!IsValid()) Log::Error("Android bridge: class not found: " + Name_);
}

bool JavaClass::IsValid() const {
    JavaBridge* bridge = JavaBridge::Current();
    return bridge && bridge->HasClass(Name_);
}

JavaResult JavaClass::TryCallStatic(std::string_view method, const JavaArgs& args) const {
    JavaBridge* bridge = JavaBridge::Current();
    if (!bridge) return JavaResult::Fail("no Android bridge");
    return bridge->CallStatic(Name_, method, args);
}

JavaResult JavaClass::TryGetStatic(std::string_view field) const {
    JavaBridge* bridge = JavaBridge::Current();
    if (!bridge) return JavaResult::Fail("no Android bridge");
    return bridge->GetStatic(Name_, field);
}

} // namespace wh
