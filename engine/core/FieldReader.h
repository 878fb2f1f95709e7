#pragma once
// What a component sees of its template entry: its fields, typed accessors
// with defaults, references to other objects of the same template, and a way
// to report a bad field with the template's path. The asset layer provides
// the concrete reader; components only read through this interface.
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace wh {

class SceneObject;

class FieldReader {
public:
    virtual ~FieldReader() = default;

    /// The component's field object (always a JSON object, possibly empty).
    virtual const nlohmann::ordered_json& Fields() const = 0;
    /// "Prefabs/UI/StoreUI#Content/Item/UIButton" — where these fields came from.
    virtual std::string Where() const = 0;
    /// The object a reference field names (another node of the same
    /// template), or null when the field is absent; a dangling reference is
    /// reported through Error and reads as null.
    virtual SceneObject* ObjectRef(std::string_view key) = 0;
    /// Reports a bad field: "<Where()>: <message>" at error level.
    virtual void Error(std::string_view message) = 0;

    bool Has(std::string_view key) const { return Fields().contains(key); }
    float Float(std::string_view key, float fallback = 0.0f);
    int Int(std::string_view key, int fallback = 0);
    bool Bool(std::string_view key, bool fallback = false);
    std::string String(std::string_view key, std::string fallback = {});
    glm::vec2 Vec2(std::string_view key, glm::vec2 fallback = glm::vec2(0.0f));
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback = glm::vec3(0.0f));
    /// [r, g, b, a] in 0..1, or a "#RRGGBB" / "#RRGGBBAA" string.
    glm::vec4 Color(std::string_view key, glm::vec4 fallback = glm::vec4(1.0f));

    template <class T>
    T* ComponentRef(std::string_view key);
};

} // namespace wh

#include "engine/core/SceneObject.h"

template <class T>
T* wh::FieldReader::ComponentRef(std::string_view key) {
    SceneObject* o = ObjectRef(key);
    if (!o) return nullptr;
    T* c = o->GetComponent<T>();
    if (!c) Error(std::string("field '") + std::string(key) + "' names an object without the expected component");
    return c;
}
