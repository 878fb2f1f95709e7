/*
 * Owns the scenes, objects, routines and delayed calls of a running game and advances them one
 * frame per Step. Step updates the clocks, then runs posted calls, fixed steps, Update, routines,
 * invokes and LateUpdate, and frees what was queued for destruction before the render hooks.
 * Callbacks may create, destroy or stop things while a list is being walked, so removal often just
 * marks an entry and a later pass compacts the list. For the same reason, Refs and handles are
 * checked again after user code has run. A new World becomes the current one, and Time reads its
 * state.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace wh {

namespace {
World* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9; // absorbs the rounding of summed frame times

// Runs one callback and turns what it throws into a log line, so a failing behaviour cannot cut
// short a frame or a teardown.
template <class F>
void Guard(const Behaviour& b, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of '" + b.GetObject().Name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of '" + b.GetObject().Name() + "' failed with an unknown exception");
    }
}
} // namespace

World::World() {
    PreviousWorld_ = g_current;
    g_current = this;
    PreviousTime_ = &Time::State();
    Time::Bind(&Time_);
    Persistent_ = &CreateScene("DontDestroyOnLoad");
    Active_ = &CreateScene("Untitled");
}

World::~World() {
    // Destroy everything while the world is still whole, then unbind.
    std::vector<Ref<SceneObject>> roots;
    // Refs are gathered first because DestroyObjectNow edits Roots_, and an OnDestroy may already
    // have destroyed a later root.
    for (auto& scene : Scenes_)
        for (SceneObject* r : scene->Roots_) roots.emplace_back(r);
    for (auto& r : roots)
        if (r) DestroyObjectNow(*r);
    for (auto& entry : Routines_) {
        for (auto it = entry->Stack.rbegin(); it != entry->Stack.rend(); ++it) it->destroy();
        entry->Stack.clear();
    }
    Objects_.clear();
    // Services outlive the objects they serve and go before the hooks they hold.
    while (!Services_.empty()) {
        auto doomed = std::move(Services_.back().Service);
        Services_.pop_back();
        doomed.reset();
    }
    if (g_current == this) g_current = PreviousWorld_;
    Time::Bind(PreviousWorld_ ? &PreviousWorld_->Time_ : nullptr);
}

World& World::Current() { return *g_current; }
World* World::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& o = *owned;
    Objects_.push_back(std::move(owned));
    o.Slot_ = std::prev(Objects_.end());
    if (parent) {
        // Linked directly instead of through SetParent, as a new object has no world placement to
        // keep and no old parent to leave.
        o.Transform_->Parent_ = parent;
        parent->Children_.push_back(o.Transform_);
        o.Scene_ = parent->GetObject().GetScene();
        o.ActiveInHierarchy_ = parent->GetObject().ActiveInHierarchy();
    } else {
        AttachRoot(o, *Active_);
    }
    return o;
}

void World::AttachRoot(SceneObject& object, Scene& scene) {
    object.VisitSubtree(true, [&scene](const SceneObject& o) {
        const_cast<SceneObject&>(o).Scene_ = &scene;
        return true;
    });
    scene.Roots_.push_back(&object);
}

// Leaves Scene_ as it was: callers either overwrite it while attaching the object elsewhere or are
// about to free the object.
void World::DetachRoot(SceneObject& object) {
    if (!object.Scene_) return;
    auto& roots = object.Scene_->Roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
}

// A slash makes the argument a path from the roots; otherwise it is a plain name. /UI/Menu gives
// root UI and rest Menu, while /UI leaves rest empty, so the root itself matches. Roots sharing a
// name are tried in turn, and an inactive object on a path does not match.
SceneObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (const auto& scene : Scenes_) {
            if (!scene->IsLoaded()) continue;
            for (SceneObject* root : scene->RootObjects()) {
                if (root->Name() != rootName || !root->ActiveInHierarchy()) continue;
                Transform* t = root->GetTransform().Find(rest);
                if (t && t->GetObject().ActiveInHierarchy()) return &t->GetObject();
            }
        }
        return nullptr;
    }
    SceneObject* found = nullptr;
    VisitAll(false, [&](const SceneObject& o) {
        if (o.Name() == nameOrPath) found = const_cast<SceneObject*>(&o);
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    VisitAll(false, [&](const SceneObject& o) {
        if (o.CompareTag(tag)) out.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    return out;
}

void World::Destroy(SceneObject& object, float delay) {
    // The delay counts in scaled game time: at GameTime 10, a delay of 2.5 is due at 12.5, and a
    // time scale of 0 holds it back. RunInvokes hands due entries back to Destroy.
    if (delay > 0.0f) {
        DelayedDestroys_.push_back({object.Handle(), Time_.GameTime + double(delay)});
        return;
    }
    // The flag keeps a second request from queuing the object again. Nothing is freed here;
    // FlushDestroyed does that late in Step.
    if (object.DestroyPending_) return;
    object.DestroyPending_ = true;
    PendingDestroy_.push_back(object.Handle());
}

void World::Destroy(Component& component) {
    // The object points to its Transform and the hierarchy is linked through it, so it goes only
    // together with the object.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroy: the Transform of '" + component.GetObject().Name() + "' cannot be destroyed");
        return;
    }
    if (component.DestroyPending_) return;
    component.DestroyPending_ = true;
    PendingComponentDestroy_.push_back(component.Handle());
}

void World::DestroyImmediate(SceneObject& object) { DestroyObjectNow(object); }

// Tears a subtree down in three stages: deactivate it, call OnDestroy, then unlink and free it.
// User code can run in the first two and may destroy this same object in a nested call, so self is
// checked after each of them.
void World::DestroyObjectNow(SceneObject& object) {
    Ref<SceneObject> self(&object);
    if (object.ActiveInHierarchy_) object.PropagateActivation(false);
    if (!self) return;

    // OnDestroy runs children first, for behaviours that woke.
    std::vector<Ref<SceneObject>> order;
    object.VisitSubtree(true, [&](const SceneObject& o) {
        order.emplace_back(const_cast<SceneObject*>(&o));
        return true;
    });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject* o = it->Get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->Components_) comps.emplace_back(c.get());
        for (auto& ref : comps) {
            auto* b = dynamic_cast<Behaviour*>(ref.Get());
            if (!b) continue;
            // Routines and invokes end before OnDestroy, so none of those already running can act
            // on the behaviour once it has been told to clean up.
            StopRoutinesOf(*b);
            CancelInvokes(*b, nullptr);
            if (b->Awoken_) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
            if (ref) OnBehaviourDestroyed(*b);
        }
    }
    if (!self) return;

    // Unhook from the hierarchy, then free the subtree leaves first.
    if (Transform* parent = object.Transform_->Parent_) {
        auto& siblings = parent->Children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object.Transform_), siblings.end());
        object.Transform_->Parent_ = nullptr;
        object.Transform_->InvalidateSubtree();
    } else {
        DetachRoot(object);
    }
    // The subtree is collected again, because OnDestroy may have added or removed children since
    // the first walk.
    std::vector<SceneObject*> doomed;
    object.VisitSubtree(true, [&](const SceneObject& o) {
        doomed.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        SceneObject* o = *it;
        // Catches behaviours that were registered after the first walk. For the others it changes
        // nothing, as their Order_ is already negative.
        for (auto& c : o->Components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) OnBehaviourDestroyed(*b);
        Objects_.erase(o->Slot_);
    }
}

void World::DestroyComponentNow(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Ref<Behaviour> alive(b);
        // The flag is cleared before the call, so a nested destroy from within OnDisable does not
        // call it a second time.
        if (b->EnableCalled_) {
            b->EnableCalled_ = false;
            Guard(*b, "OnDisable", [b] { b->OnDisable(); });
        }
        if (!alive) return;
        StopRoutinesOf(*b);
        CancelInvokes(*b, nullptr);
        if (b->Awoken_) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
        if (!alive) return;
        OnBehaviourDestroyed(*b);
    }
    auto& comps = component.Owner_->Components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != comps.end()) comps.erase(it);
}

void World::FlushDestroyed() {
    // Destruction callbacks may destroy more; keep going until nothing is left.
    while (!PendingComponentDestroy_.empty() || !PendingDestroy_.empty()) {
        // The lists are moved out so that callbacks append to fresh ones, which the outer loop
        // picks up. A handle whose target is already gone resolves to null and is passed over, as
        // when a callback destroyed it first.
        auto comps = std::move(PendingComponentDestroy_);
        PendingComponentDestroy_.clear();
        for (ObjectHandle h : comps)
            if (auto* c = static_cast<Component*>(Object::Resolve(h))) DestroyComponentNow(*c);
        auto objects = std::move(PendingDestroy_);
        PendingDestroy_.clear();
        for (ObjectHandle h : objects)
            if (auto* o = static_cast<SceneObject*>(Object::Resolve(h))) DestroyObjectNow(*o);
    }
}

// ---------------------------------------------------------------- scenes

Scene& World::CreateScene(std::string name, std::string path) {
    // Scenes_ holds pointers, so the returned reference survives growth of the list. Names may
    // repeat; FindScene returns the earliest match.
    auto scene = std::make_unique<Scene>();
    scene->Id_ = NextSceneId_++;
    scene->Name_ = std::move(name);
    scene->Path_ = std::move(path);
    scene->Loaded_ = true;
    Scenes_.push_back(std::move(scene));
    return *Scenes_.back();
}

void World::SetActiveScene(Scene& scene) {
    if (&scene == Persistent_) {
        Log::Error("SetActiveScene: the persistent scene cannot be the active scene");
        return;
    }
    Active_ = &scene;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == Persistent_) {
        Log::Error("UnloadScene: the persistent scene cannot be unloaded");
        return;
    }
    std::vector<Ref<SceneObject>> roots(scene.Roots_.begin(), scene.Roots_.end());
    for (auto& r : roots)
        if (r) DestroyObjectNow(*r);
    auto it = std::find_if(Scenes_.begin(), Scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    const bool wasActive = Active_ == &scene;
    if (it != Scenes_.end()) Scenes_.erase(it);
    // CreateObject dereferences Active_, so it must not stay null: the first remaining scene other
    // than the persistent one takes over, or else a new empty one.
    if (wasActive) {
        Active_ = nullptr;
        for (auto& s : Scenes_)
            if (s.get() != Persistent_) {
                Active_ = s.get();
                break;
            }
        if (!Active_) Active_ = &CreateScene("Untitled");
    }
}

void World::DontDestroyOnLoad(SceneObject& object) {
    // Scene membership belongs to whole trees, so a call on a child moves its root and everything
    // below that root.
    SceneObject* root = &object.GetTransform().Root()->GetObject();
    MoveToScene(*root, *Persistent_);
}

void World::MoveToScene(SceneObject& root, Scene& scene) {
    if (root.GetTransform().Parent()) {
        Log::Error("MoveToScene: '" + root.Name() + "' is not a root object");
        return;
    }
    if (root.Scene_ == &scene) return;
    DetachRoot(root);
    AttachRoot(root, scene);
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : Scenes_)
        if (s->IsLoaded() && s.get() != Persistent_) out.push_back(s.get());
    return out;
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& s : Scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

// ---------------------------------------------------------------- behaviours

void World::OnBehaviourEnabled(Behaviour& b) {
    // Order_ is the index into Behaviours_ and SkipMask_, which keep the same length. It is given
    // on the first enable, so behaviours run in that order, and a later enable keeps the place.
    if (b.Order_ < 0) {
        b.Order_ = std::int64_t(Behaviours_.size());
        Behaviours_.push_back(&b);
        SkipMask_.push_back(0);
    }
    // Queued again on each enable until Start has run, because RunPendingStarts drops a behaviour
    // that is disabled when its turn comes. Duplicates are caught there by Started_.
    if (!b.Started_) PendingStart_.push_back(b.Handle());
    b.EnableCalled_ = true;
    Guard(b, "OnEnable", [&b] { b.OnEnable(); });
}

void World::OnBehaviourDestroyed(Behaviour& b) {
    if (b.Order_ >= 0 && std::size_t(b.Order_) < Behaviours_.size() && Behaviours_[std::size_t(b.Order_)] == &b) {
        // The slot is emptied, not erased: RunPhase may be walking the list by index, and the
        // Order_ of other behaviours must hold until CompactBehaviours.
        Behaviours_[std::size_t(b.Order_)] = nullptr;
        BehavioursDirty_ = true;
    }
    b.Order_ = -2; // never registered again
}

// Closes the gaps and keeps the order: A, empty, C becomes A, C, and C's Order_ goes from 2 to 1
// with its mask moved along. Step calls it after the behaviour phases, when its own index loops
// are done.
void World::CompactBehaviours() {
    if (!BehavioursDirty_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < Behaviours_.size(); ++r) {
        if (!Behaviours_[r]) continue;
        Behaviours_[w] = Behaviours_[r];
        SkipMask_[w] = SkipMask_[r];
        Behaviours_[w]->Order_ = std::int64_t(w);
        ++w;
    }
    Behaviours_.resize(w);
    SkipMask_.resize(w);
    BehavioursDirty_ = false;
}

void World::SkipPhase(const Behaviour& b, PhaseBit phase) {
    if (b.Order_ >= 0 && std::size_t(b.Order_) < SkipMask_.size() && Behaviours_[std::size_t(b.Order_)] == &b)
        SkipMask_[std::size_t(b.Order_)] |= phase;
}

template <class F>
void World::RunPhase(PhaseBit phase, F&& call) {
    const std::size_t n = Behaviours_.size(); // behaviours enabled during the phase wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        if (SkipMask_[i] & phase) continue; // the class leaves this phase empty
        Behaviour* b = Behaviours_[i];
        // Tested right before the call, because an earlier behaviour in the same phase may have
        // disabled or destroyed this one.
        if (!b || !b->Started_ || !b->EnableCalled_) continue;
        try {
            call(*b);
        } catch (const std::exception& e) {
            Log::Error("'" + b->GetObject().Name() + "' failed: " + e.what());
        } catch (...) {
            Log::Error("'" + b->GetObject().Name() + "' failed with an unknown exception");
        }
    }
}

void World::RunPendingStarts() {
    while (!PendingStart_.empty()) {
        auto pending = std::move(PendingStart_);
        PendingStart_.clear();
        for (ObjectHandle h : pending) {
            auto* b = static_cast<Behaviour*>(Object::Resolve(h));
            if (!b || b->Started_ || !b->EnableCalled_) continue;
            // Set before the call, so a Start that throws is not tried again.
            b->Started_ = true;
            Guard(*b, "Start", [b] { b->Start(); });
        }
    }
}

int World::AddHook(FramePhase phase, std::function<void()> fn) {
    const int token = NextHookToken_++;
    Hooks_.push_back({token, phase, std::move(fn)});
    return token;
}

void World::RemoveHook(int token) {
    // Only empties the function, as RunHooks may be in the middle of the list; it erases the empty
    // entries after its loop.
    for (auto& h : Hooks_)
        if (h.Token == token) h.Fn = nullptr;
}

void World::RunHooks(FramePhase phase) {
    // The size is read anew each round, so a hook added during the loop for the same phase still
    // runs in this pass, unlike a behaviour in RunPhase.
    for (std::size_t i = 0; i < Hooks_.size(); ++i) {
        if (Hooks_[i].Phase != phase || !Hooks_[i].Fn) continue;
        // Copied, because the hook may add another and reallocate Hooks_, or remove itself, while
        // it runs.
        auto fn = Hooks_[i].Fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("engine hook failed: ") + e.what());
        }
    }
    Hooks_.erase(std::remove_if(Hooks_.begin(), Hooks_.end(), [](const Hook& h) { return !h.Fn; }), Hooks_.end());
}

void World::Post(std::function<void()> fn) {
    std::lock_guard lock(PostMutex_);
    Posted_.push_back(std::move(fn));
}

// ---------------------------------------------------------------- the frame

void World::Step(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    Time_.FrameCount++;
    Time_.UnscaledDeltaTime = unscaledDelta;
    Time_.UnscaledTime += unscaledDelta;
    if (!RealTimeSet_) Time_.RealTime += unscaledDelta;
    RealTimeSet_ = false;
    // A long frame (a hitch, a breakpoint) advances game time by the maximum
    // delta only; unscaled and real time keep the whole frame.
    Time_.DeltaTime = std::min(unscaledDelta * Time_.TimeScale, Time_.MaximumDeltaTime);
    Time_.GameTime += Time_.DeltaTime;

    // Input: work handed over from other threads, then input devices.
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(PostMutex_);
        // The swap keeps the lock short and lets a posted call use Post again without deadlock;
        // that new call runs in the next frame.
        posted.swap(Posted_);
    }
    for (auto& fn : posted) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("posted call failed: ") + e.what());
        }
    }
    RunHooks(FramePhase::Input);

    // Fixed steps on game time.
    if (Time_.TimeScale > 0) {
        // With the defaults and an empty accumulator, a frame of 0.05 s runs two steps and leaves
        // 0.01; another such frame starts from 0.06 and runs three. A frame of 0.25 s is cut to
        // 0.1 and runs five.
        FixedAccumulator_ += Time_.DeltaTime;
        // Every step the frame's game time owes runs, so game time is always the
        // fixed time plus less than one step; the clamped delta bounds the count.
        while (FixedAccumulator_ + kTimeEpsilon >= Time_.FixedDeltaTime) {
            FixedAccumulator_ -= Time_.FixedDeltaTime;
            Time_.FixedTime += Time_.FixedDeltaTime;
            Time_.InFixedStep = true;
            RunPendingStarts();
            RunPhase(PhaseFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
            RunHooks(FramePhase::FixedStep);
            Time_.InFixedStep = false;
        }
    }

    // Needed again here, because a frame may have no fixed step and FixedUpdate may have enabled
    // new behaviours.
    RunPendingStarts();
    RunPhase(PhaseUpdate, [](Behaviour& b) { b.Update(); });
    RunRoutines(false);
    RunInvokes();
    RunHooks(FramePhase::Navigation);
    RunHooks(FramePhase::Animation);
    RunPhase(PhaseLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
    RunRoutines(true);
    RunHooks(FramePhase::EndOfFrame);
    // The order matters: destruction empties behaviour slots and finishes routines, and the next
    // two statements then drop those entries. Render hooks come last and see the list without
    // them.
    FlushDestroyed();
    CompactBehaviours();
    Routines_.erase(std::remove_if(Routines_.begin(), Routines_.end(), [](const auto& e) { return e->Id == 0; }),
                    Routines_.end());
    RunHooks(FramePhase::Render);
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.GetObject().ActiveInHierarchy()) {
        Log::Error("StartRoutine: '" + owner.GetObject().Name() + "' is inactive; the routine was not started");
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->Id = NextRoutineId_++;
    entry->Owner = owner.Handle();
    h.promise().Stack = &entry->Stack;
    entry->Stack.push_back(h);
    // Entries are held by pointer, so this reference survives when the routine starts others and
    // Routines_ grows.
    RoutineEntry& e = *entry;
    const RoutineHandle handle{e.Id};
    Routines_.push_back(std::move(entry));
    ResumeEntry(e);
    return handle;
}

// Resumes the innermost routine. With A awaiting B the stack is A, B: once B is done it is popped
// and destroyed, and A goes on in the same frame. The loop ends when the top routine waits again,
// the stack is empty or a stop was requested.
void World::ResumeEntry(RoutineEntry& entry) {
    entry.Running = true;
    entry.Stack.back().resume();
    // A finished step hands control back to the routine that awaited it.
    while (!entry.Stopped && !entry.Stack.empty() && entry.Stack.back().done()) {
        Routine::Handle done = entry.Stack.back();
        entry.Stack.pop_back();
        done.destroy();
        if (!entry.Stack.empty()) entry.Stack.back().resume();
    }
    entry.Running = false;
    if (entry.Stopped || entry.Stack.empty()) FinishEntry(entry);
}

// Destroying a coroutine that is not suspended is undefined, so a routine that stops itself is
// only marked here. Id 0 releases the entry for removal near the end of Step.
void World::FinishEntry(RoutineEntry& entry) {
    entry.Stopped = true;
    if (entry.Running) return; // the frame is on the stack; ResumeEntry finishes it
    for (auto it = entry.Stack.rbegin(); it != entry.Stack.rend(); ++it) it->destroy();
    entry.Stack.clear();
    entry.Id = 0;
}

void World::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : Routines_)
        if (e->Id == handle.Id) FinishEntry(*e);
}

void World::StopRoutinesOf(const Behaviour& owner) {
    const ObjectHandle h = owner.Handle();
    for (auto& e : Routines_)
        if (e->Id != 0 && e->Owner == h) FinishEntry(*e);
}

// RunRoutines asks twice per frame: the late pass ends only EndOfFrame waits, the earlier pass
// only the other kinds. Timed and conditional waits also need a frame later than wait.Frame, even
// if already met; for Frames, wait.Frame is itself the target.
bool World::WaitOver(const RoutineWait& wait, bool endOfFrame) const {
    if (endOfFrame) return wait.Kind == RoutineWaitKind::EndOfFrame;
    if (wait.Kind == RoutineWaitKind::EndOfFrame) return false;
    const bool laterFrame = Time_.FrameCount > wait.Frame;
    switch (wait.Kind) {
    case RoutineWaitKind::None:
    case RoutineWaitKind::NextFrame: return laterFrame;
    case RoutineWaitKind::Frames: return Time_.FrameCount >= wait.Frame;
    case RoutineWaitKind::Seconds: return laterFrame && Time_.GameTime + kTimeEpsilon >= wait.Until;
    case RoutineWaitKind::RealSeconds: return laterFrame && Time_.RealTime + kTimeEpsilon >= wait.Until;
    case RoutineWaitKind::Until: return laterFrame && (!wait.Pred || wait.Pred());
    case RoutineWaitKind::EndOfFrame: return false;
    }
    return false;
}

void World::RunRoutines(bool endOfFrame) {
    // Routines started during the pass are left out, as StartRoutine has already run them up to
    // their first wait.
    const std::size_t n = Routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* e = Routines_[i].get();
        if (e->Id == 0 || e->Stopped || e->Running || e->Stack.empty()) continue;
        if (!Object::Resolve(e->Owner)) {
            FinishEntry(*e);
            continue;
        }
        const RoutineWait& wait = e->Stack.back().promise().Wait;
        bool over = false;
        try {
            over = WaitOver(wait, endOfFrame);
        } catch (const std::exception& ex) {
            Log::Error(std::string("routine wait condition failed: ") + ex.what());
            FinishEntry(*e);
            continue;
        }
        if (over) ResumeEntry(*e);
    }
}

// ---------------------------------------------------------------- delayed calls

void World::AddInvoke(Behaviour& owner, const std::string& name, float delay, float rate, std::function<void()> fn) {
    // A negative delay counts as 0, and even then the call waits for the next RunInvokes pass. A
    // rate of 0 or less means a single call.
    Invokes_.push_back({owner.Handle(), name, Time_.GameTime + double(std::max(0.0f, delay)), double(rate), std::move(fn)});
}

void World::CancelInvokes(const Behaviour& owner, const std::string* name) {
    // Entries are only marked, since this may be called from inside RunInvokes; a null name
    // matches all calls of the owner.
    for (auto& inv : Invokes_)
        if (inv.Owner == owner.Handle() && (!name || inv.Name == *name)) inv.Cancelled = true;
}

bool World::HasInvoke(const Behaviour& owner, const std::string& name) const {
    return std::any_of(Invokes_.begin(), Invokes_.end(), [&](const InvokeEntry& inv) {
        return !inv.Cancelled && inv.Owner == owner.Handle() && inv.Name == name;
    });
}

void World::RunInvokes() {
    const std::size_t n = Invokes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Invokes_[i].Cancelled) continue;
        auto* owner = static_cast<Behaviour*>(Object::Resolve(Invokes_[i].Owner));
        if (!owner) {
            Invokes_[i].Cancelled = true;
            continue;
        }
        if (Time_.GameTime + kTimeEpsilon < Invokes_[i].Due) continue;
        auto fn = Invokes_[i].Fn; // the list may grow while it runs
        // Rescheduled before the call and from the old due time: due at 1.0 with rate 0.5 and run
        // at 1.02, it is next due at 1.5. A pass makes at most one call per entry. A single call
        // is already cancelled while it runs, so HasInvoke no longer reports it.
        if (Invokes_[i].Rate > 0) Invokes_[i].Due += Invokes_[i].Rate;
        else Invokes_[i].Cancelled = true;
        Guard(*owner, Invokes_[i].Name.c_str(), [&] { fn(); });
    }
    Invokes_.erase(std::remove_if(Invokes_.begin(), Invokes_.end(), [](const InvokeEntry& e) { return e.Cancelled; }),
                   Invokes_.end());

    const double now = Time_.GameTime + kTimeEpsilon;
    std::vector<DelayedDestroy> due;
    // Entries not yet due move to the front and due ones to the tail, both in their old order. The
    // tail is copied out before Destroy is called, and FlushDestroyed frees those objects later in
    // the same Step.
    auto split = std::stable_partition(DelayedDestroys_.begin(), DelayedDestroys_.end(),
                                       [now](const DelayedDestroy& d) { return d.Due > now; });
    due.assign(split, DelayedDestroys_.end());
    DelayedDestroys_.erase(split, DelayedDestroys_.end());
    for (auto& d : due)
        if (auto* o = static_cast<SceneObject*>(Object::Resolve(d.Target))) Destroy(*o);
}

// ---------------------------------------------------------------- messages and lifecycle

bool World::SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    SceneObject* target = Find(objectName);
    if (!target) {
        Log::Error("SendMessage: no active object named '" + std::string(objectName) + "'");
        return false;
    }
    bool handled = false;
    // Refs guard against a handler that destroys another receiver. The message goes to all that
    // are still alive, not just to the first that handles it.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : target->Components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    const std::string m(method);
    for (auto& r : receivers)
        if (r && r->ReceiveMessage(m, text)) handled = true;
    if (!handled) Log::Error("SendMessage " + m + " on '" + std::string(objectName) + "' has no receiver");
    return handled;
}

void World::SendApplicationPause(bool paused) {
    // PhaseBit(0) overlaps no skip mask, so SkipPhase cannot hide a behaviour from this call; it
    // must still be started and enabled. Behaviours are told before the subscribers of
    // ApplicationPaused.
    RunPhase(PhaseBit(0), [paused](Behaviour& b) { b.OnApplicationPause(paused); });
    ApplicationPaused.Invoke(paused);
}

void World::SendApplicationQuit() {
    RunPhase(PhaseBit(0), [](Behaviour& b) { b.OnApplicationQuit(); });
    ApplicationQuitting.Invoke();
}

} // namespace wh
