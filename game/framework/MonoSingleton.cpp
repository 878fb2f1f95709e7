#include "game/framework/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string SingletonObjectName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Keep the class name only: "game::SoundManager" -> "SoundManager".
    // Template arguments would contain "::" too, so cut before any '<'.
    const auto angle = name.find('<');
    const auto scope = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

} // namespace game
