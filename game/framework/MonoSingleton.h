#pragma once
// A manager that is a component on a scene object. Instance() returns the
// live instance, else takes a T already in the loaded scenes, else creates an
// object named after T under the object "Main" (which survives scene loads,
// so the managers made under it do too). Without a T and without "Main" it
// returns null: managers are used only after start-up.
//
// Init() runs once each time an instance is newly taken, whether the
// component was awakened first (its Awake takes it) or found by Instance().
// A manager that overrides Awake without calling this class's Awake is only
// taken by Instance(). The instance is dropped when the application quits.
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

/// The name a manager's object gets: the class name without namespaces.
std::string SingletonObjectName(const std::type_info& type);

template <class T> class MonoSingleton : public wh::Behaviour {
public:
    static T* Instance() {
        if (T* live = Instance_.Get()) return live;
        wh::World* world = wh::World::TryCurrent();
        if (!world) return nullptr;
        T* found = world->template FindObjectOfType<T>();
        if (!found) {
            wh::SceneObject* main = world->Find("Main");
            if (!main) return nullptr;
            wh::SceneObject& holder =
                world->CreateObject(SingletonObjectName(typeid(T)), &main->GetTransform());
            found = holder.AddComponent<T>(); // its Awake may take it already
        }
        if (Instance_.Get() != found) Take(found);
        return found;
    }
    /// The live instance without finding or creating one.
    static T* Existing() { return Instance_.Get(); }

    virtual void Init() {}

protected:
    void Awake() override {
        if (!Instance_) Take(static_cast<T*>(this));
    }
    void OnApplicationQuit() override { Instance_.Reset(); }

private:
    static void Take(T* instance) {
        Instance_ = instance;
        instance->Init();
    }
    static inline wh::Ref<T> Instance_;
};

} // namespace game
