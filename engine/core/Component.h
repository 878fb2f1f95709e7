#pragma once
// A component lives on exactly one SceneObject, which owns it.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace wh {

class SceneObject;
class Transform;
class FieldReader; // template field access, provided by the asset layer

class Component : public Object {
public:
    SceneObject& GetObject() const { return *Owner_; }
    Transform& GetTransform() const;
    /// Registered type name ("" for unregistered types).
    std::string TypeName() const;

    /// Reads this component's fields from a template. Runs after every object
    /// of the template exists, so references to other objects resolve.
    virtual void LoadFields(FieldReader& fields);
    /// Copies the fields a template would set, when an object built in code is cloned.
    virtual void CopyFieldsFrom(const Component& source);

    bool IsDestroyPending() const { return DestroyPending_; }

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* Owner_ = nullptr;
    bool DestroyPending_ = false;
};

} // namespace wh
