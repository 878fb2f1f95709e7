/*
 * Keeps controllers registered by path and one fallback resolver in a single shared table; a
 * lookup asks the fallback only when the path has no registered entry.
 */
#include "engine/anim/AnimatorResolver.h"

#include <map>

namespace wh {

namespace {
struct Tables {
    std::map<std::string, std::shared_ptr<const AnimatorController>> Registered;
    AnimatorControllerResolver Fallback;
};
Tables& Get() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static Tables t;
    return t;
}
} // namespace

void RegisterAnimatorController(const std::string& path, std::shared_ptr<const AnimatorController> controller) {
    if (controller) Get().Registered[path] = std::move(controller);
    else Get().Registered.erase(path);
}

void SetAnimatorControllerResolver(AnimatorControllerResolver resolver) { Get().Fallback = std::move(resolver); }

std::shared_ptr<const AnimatorController> ResolveAnimatorController(const std::string& path) {
    auto& t = Get();
    if (auto it = t.Registered.find(path); it != t.Registered.end()) return it->second;
    // The fallback's answer is not stored here, so it is asked again on the next lookup.
    return t.Fallback ? t.Fallback(path) : nullptr;
}

} // namespace wh
