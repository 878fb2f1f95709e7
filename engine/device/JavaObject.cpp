#include "engine/device/JavaObject.h"

#include "engine/core/Log.h"
#include "engine/device/JavaInstance.h"

namespace wh {

std::string JavaObject::ClassName() const {
    return Instance_ ? Instance_->ClassName() : std::string("null");
}

JavaResult JavaObject::TryInvoke(std::string_view method, const JavaArgs& args) const {
    JavaBridge* bridge = JavaBridge::Current();
    if (!bridge) {
        Log::Error("Android bridge: no bridge for the call " + std::string(method));
        return JavaResult::Fail("no Android bridge");
    }
    return bridge->CallInstance(Instance_, method, args);
}

JavaObject JavaObject::NoBridge(std::string_view className) {
    Log::Error("Android bridge: no bridge to create " + std::string(className));
    return JavaObject();
}

} // namespace wh
