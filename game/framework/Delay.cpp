/*
 * Start works out a due time, installs a world hook that polls game time, then deactivates the
 * object. The hook removes itself when it fires, and OnDestroy removes one that is still waiting.
 */
#include "game/framework/Delay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace wh {

void Delay::Start() {
    World* world = World::TryCurrent();
    if (!world) return;
    const double due = static_cast<double>(Time::GameTime()) + static_cast<double>(delayTime);
    Ref<SceneObject> object(GetObject());
    Ref<Delay> self(this);
    // The callback needs its own hook id to remove itself, but the id exists only once AddHook
    // returns, so both sides share it through this pointer.
    auto token = std::make_shared<int>(0);
    *token = world->AddHook(FramePhase::Navigation, [world, object, self, due, token] {
        if (!object) {
            world->RemoveHook(*token);
            return;
        }
        // Started at 12.0 with delayTime 1.5, due is 13.5; the 1e-6 slack keeps a rounding error
        // from costing another frame.
        if (static_cast<double>(Time::GameTime()) + 1e-6 < due) return;
        world->RemoveHook(*token);
        if (Delay* d = self.Get()) d->Hook_ = 0;
        object->SetActive(true);
    });
    Hook_ = *token;
    GetObject().SetActive(false);
}

void Delay::OnDestroy() {
    if (Hook_ != 0) {
        if (World* world = World::TryCurrent()) world->RemoveHook(Hook_);
        Hook_ = 0;
    }
}

void Delay::LoadFields(FieldReader& fields) { delayTime = fields.Float("delayTime", delayTime); }

void Delay::Register() { ComponentRegistry::Register<Delay>("Delay"); }

} // namespace wh
