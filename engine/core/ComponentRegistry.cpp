/*
 * Keeps two tables, name to factory for creating components and type to name for reporting them,
 * and defines the Component methods that need them or a complete SceneObject.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace wh {

ComponentRegistry::Tables& ComponentRegistry::Get() {
    // Built on first use, so registration does not depend on the order of static initialisation.
    static Tables tables;
    return tables;
}

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    Tables& t = Get();
    // A repeated name replaces its factory; a type added under two names can be created by both,
    // but NameOf gives the latest.
    t.ByName[name] = std::move(factory);
    t.ByType.insert_or_assign(type, name);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    Tables& t = Get();
    auto it = t.ByName.find(name);
    if (it == t.ByName.end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Contains(const std::string& name) { return Get().ByName.count(name) != 0; }

std::string ComponentRegistry::NameOf(std::type_index type) {
    Tables& t = Get();
    auto it = t.ByType.find(type);
    return it == t.ByType.end() ? std::string() : it->second;
}

Transform& Component::GetTransform() const { return Owner_->GetTransform(); }
std::string Component::TypeName() const { return ComponentRegistry::NameOf(typeid(*this)); }
void Component::LoadFields(FieldReader&) {}
void Component::CopyFieldsFrom(const Component&) {}

} // namespace wh
