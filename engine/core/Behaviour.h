#pragma once
// A component with per-frame hooks. The World calls the hooks of all enabled
// behaviours on active objects, phase by phase, in the order in which each
// behaviour was first enabled.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wh {

class Behaviour : public Component {
public:
    bool Enabled() const { return Enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Hooks, in the order of a behaviour's life.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A behaviour that does not override one of these three is skipped by
    // that phase after its first call (the base versions tell the World).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Starts a routine; it runs at once up to its first wait. Fails (null
    /// handle, error logged) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls `fn` after `delay` seconds of game time; cancelled by name.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    /// Calls `fn` after `delay`, then every `rate` seconds of game time.
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    /// Makes this behaviour answer SendMessage(objectName, method, text).
    void RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler);
    /// Runs the handler registered for `method`; false when there is none.
    bool ReceiveMessage(const std::string& method, const std::string& text);

private:
    friend class World;
    friend class SceneObject;
    bool Enabled_ = true;
    bool Awoken_ = false;
    bool Started_ = false;
    bool EnableCalled_ = false;  ///< OnEnable ran and its OnDisable is owed
    std::int64_t Order_ = -1;    ///< slot in the World's phase list; -1 before first enable
    std::map<std::string, std::function<void(const std::string&)>> Messages_;
};

} // namespace wh
