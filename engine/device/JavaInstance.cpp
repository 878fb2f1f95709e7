#include "engine/device/JavaInstance.h"

namespace wh {

JavaResult JavaStandInClass::CallStatic(std::string_view method, const JavaArgs& args) {
    return NoSuchMethod(ClassName(), method, args);
}

JavaResult JavaStandInClass::GetStatic(std::string_view field) {
    return JavaResult::Fail("no static field " + std::string(field) + " on " + ClassName());
}

JavaResult JavaStandInClass::NewInstance(const JavaArgs& args) {
    return NoSuchMethod(ClassName(), "<init>", args);
}

bool MatchArgs(const JavaArgs& args, std::initializer_list<JavaKind> kinds) {
    if (args.size() != kinds.size()) return false;
    std::size_t i = 0;
    for (JavaKind want : kinds) {
        const JavaKind have = args[i++].Kind();
        if (have == want) continue;
        if ((want == JavaKind::Object || want == JavaKind::Runnable) && args[i - 1].IsNull()) continue;
        return false;
    }
    return true;
}

JavaResult NoSuchMethod(std::string_view className, std::string_view method, const JavaArgs& args) {
    std::string signature;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) signature += ", ";
        signature += JavaKindName(args[i].Kind());
    }
    return JavaResult::Fail("no method " + std::string(method) + "(" + signature + ") on " +
                            std::string(className));
}

} // namespace wh
