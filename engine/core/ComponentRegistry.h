#pragma once
// Component types by name, so templates can create them. Registration is
// explicit (RegisterEngineComponents, the game's own registration call):
// static registrars in static libraries are dropped by the linker.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"

namespace wh {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& name) {
        Add(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    }
    static void Add(const std::string& name, std::type_index type, Factory factory);
    /// A new component of the named type, or null when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Contains(const std::string& name);
    static std::string NameOf(std::type_index type);

private:
    struct Tables {
        std::map<std::string, Factory> ByName;
        std::map<std::type_index, std::string> ByType;
    };
    static Tables& Get();
};

} // namespace wh
