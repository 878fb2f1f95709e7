#pragma once
// The world loop: owns every scene object and scene, advances time, and runs
// one frame in a fixed order:
//   input; fixed steps (FixedUpdate, at most 5 per frame, none at time
//   scale 0); Update; routines and delayed calls; navigation; animation;
//   LateUpdate; end-of-frame routines; deferred destruction; render.
// Inside a phase, behaviours run in the order in which each was first enabled.
// Engine systems that are not behaviours (input, navigation, animation,
// rendering) plug into the frame through phase hooks.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace wh {

enum class FramePhase : std::uint8_t {
    Input,       ///< start of the frame, before fixed steps
    FixedStep,   ///< after each fixed step's FixedUpdate
    Navigation,  ///< after Update, routines and delayed calls
    Animation,   ///< after navigation
    EndOfFrame,  ///< after end-of-frame routines, before destruction
    Render,      ///< last
};

/// An engine system that exists once per World (navigation, animation, the
/// UI's event routing, tweens): made on first use with the World, destroyed
/// with it after its objects, so a later World never sees a stale one.
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world the static helpers (Time, FindObject, ...) talk to.
    static World& Current();
    static World* TryCurrent();

    // ---- objects
    /// A new active object at the root of the active scene, or under `parent`.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Active object by name, or by path: "/UIRoot/TopCanvas" from a root,
    /// "UIRoot/TopCanvas" likewise. Null when none is active.
    SceneObject* Find(std::string_view nameOrPath) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    /// First T on an object of a loaded scene (active ones unless includeInactive).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitAll(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitAll(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// Pre-order walk over the roots of every loaded scene.
    template <class F>
    void VisitAll(bool includeInactive, F&& visit) const {
        for (const auto& scene : Scenes_) {
            if (!scene->IsLoaded()) continue;
            for (SceneObject* root : scene->RootObjects())
                if (!root->VisitSubtree(includeInactive, visit)) return;
        }
    }

    /// Destroys at the end of the frame (or after `delay` seconds of game time).
    void Destroy(SceneObject& object, float delay = 0.0f);
    void Destroy(Component& component);
    /// Destroys now. For tools and tests; game code uses Destroy.
    void DestroyImmediate(SceneObject& object);
    std::size_t ObjectCount() const { return Objects_.size(); }

    // ---- scenes
    Scene& CreateScene(std::string name, std::string path = {});
    Scene& ActiveScene() const { return *Active_; }
    void SetActiveScene(Scene& scene);
    /// Destroys the scene's objects now and forgets the scene.
    void UnloadScene(Scene& scene);
    /// The scene of objects that survive scene loads.
    Scene& PersistentScene() const { return *Persistent_; }
    void DontDestroyOnLoad(SceneObject& object);
    void MoveToScene(SceneObject& root, Scene& scene);
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(std::string_view name) const;

    // ---- per-world services
    /// The World's T (constructed as T(World&) on first use).
    template <class T>
    T& Service() {
        static_assert(std::is_base_of_v<WorldService, T>);
        if (T* found = FindService<T>()) return *found;
        auto owned = std::make_unique<T>(*this);
        T* raw = owned.get();
        Services_.push_back({std::type_index(typeid(T)), std::move(owned)});
        return *raw;
    }
    /// The World's T, or null when none was made.
    template <class T>
    T* FindService() const {
        for (const auto& slot : Services_)
            if (slot.Type == std::type_index(typeid(T))) return static_cast<T*>(slot.Service.get());
        return nullptr;
    }

    // ---- the frame
    /// Runs one frame of `unscaledDelta` seconds. Real time advances by the
    /// same amount unless the host sets it.
    void Step(double unscaledDelta);
    void SetRealTime(double seconds) { Time_.RealTime = seconds; RealTimeSet_ = true; }
    TimeState& GetTime() { return Time_; }
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int token);
    /// Queues `fn` for the next frame's input phase. Safe from any thread.
    void Post(std::function<void()> fn);

    // ---- messages and lifecycle
    /// Calls the handler registered for `method` on the behaviours of the
    /// active object named `objectName`. False (and an error) when nothing answers.
    bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    /// Asks the host to end the run after this frame; a non-zero code is the
    /// process's exit status (the first non-zero code asked for wins).
    void RequestQuit(int exitCode = 0) {
        QuitRequested_ = true;
        if (ExitCode_ == 0) ExitCode_ = exitCode;
    }
    bool QuitRequested() const { return QuitRequested_; }
    int ExitCode() const { return ExitCode_; }
    Event<bool> ApplicationPaused;
    Event<> ApplicationQuitting;

    /// The per-frame phases a behaviour may leave empty.
    enum PhaseBit : std::uint8_t { PhaseFixedUpdate = 1, PhaseUpdate = 2, PhaseLateUpdate = 4 };
    /// The behaviour's class does not do `phase`: the phase passes it over from now on.
    void SkipPhase(const Behaviour& b, PhaseBit phase);

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;

    struct RoutineEntry {
        std::uint64_t Id = 0;
        ObjectHandle Owner;
        std::vector<Routine::Handle> Stack;
        bool Stopped = false;
        bool Running = false;
    };
    struct InvokeEntry {
        ObjectHandle Owner;
        std::string Name;
        double Due = 0;
        double Rate = -1;  ///< seconds; < 0 for one call
        std::function<void()> Fn;
        bool Cancelled = false;
    };
    struct DelayedDestroy {
        ObjectHandle Target;
        double Due = 0;
    };
    struct ServiceSlot {
        std::type_index Type;
        std::unique_ptr<WorldService> Service;
    };
    struct Hook {
        int Token;
        FramePhase Phase;
        std::function<void()> Fn;
    };

    // behaviour bookkeeping
    void OnBehaviourEnabled(Behaviour& b);
    void OnBehaviourDestroyed(Behaviour& b);
    template <class F>
    void RunPhase(PhaseBit phase, F&& call);
    void RunPendingStarts();
    void RunHooks(FramePhase phase);
    void CompactBehaviours();

    // routines and delayed calls
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Behaviour& owner);
    void ResumeEntry(RoutineEntry& entry);
    void FinishEntry(RoutineEntry& entry);
    bool WaitOver(const RoutineWait& wait, bool endOfFrame) const;
    void RunRoutines(bool endOfFrame);
    void RunInvokes();
    void AddInvoke(Behaviour& owner, const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvokes(const Behaviour& owner, const std::string* name);
    bool HasInvoke(const Behaviour& owner, const std::string& name) const;

    // destruction
    void FlushDestroyed();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void DetachRoot(SceneObject& object);
    void AttachRoot(SceneObject& object, Scene& scene);

    TimeState Time_;
    TimeState* PreviousTime_ = nullptr;
    World* PreviousWorld_ = nullptr;
    bool RealTimeSet_ = false;
    double FixedAccumulator_ = 0;
    bool QuitRequested_ = false;
    int ExitCode_ = 0;

    std::list<std::unique_ptr<SceneObject>> Objects_;
    std::vector<std::unique_ptr<Scene>> Scenes_;
    Scene* Active_ = nullptr;
    Scene* Persistent_ = nullptr;
    std::uint32_t NextSceneId_ = 1;

    std::vector<Behaviour*> Behaviours_;  ///< phase order; null where one was destroyed
    std::vector<std::uint8_t> SkipMask_;  ///< per slot of Behaviours_: the phases its class leaves empty
    std::vector<ObjectHandle> PendingStart_;
    bool BehavioursDirty_ = false;

    std::vector<std::unique_ptr<RoutineEntry>> Routines_;
    std::uint64_t NextRoutineId_ = 1;
    std::vector<InvokeEntry> Invokes_;
    std::vector<DelayedDestroy> DelayedDestroys_;
    std::vector<ObjectHandle> PendingDestroy_;
    std::vector<ObjectHandle> PendingComponentDestroy_;

    std::vector<ServiceSlot> Services_;  ///< creation order; destroyed in reverse
    std::vector<Hook> Hooks_;
    int NextHookToken_ = 1;

    std::mutex PostMutex_;
    std::vector<std::function<void()>> Posted_;
};

/// Runs a hook of game code so that an exception stays inside the component.
void GuardedCall(const Component* where, const char* hook, const std::function<void()>& fn);

} // namespace wh
