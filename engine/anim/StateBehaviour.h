#pragma once
// Code attached to an animation state: an instance per state and Animator,
// created by its registered type name from the controller's "behaviours"
// entry, told when the state is entered, each frame while it plays, and
// when it is left. Registration is explicit, like components.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace wh {

class Animator;
struct AnimatorStateInfo;

class StateBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

    virtual ~StateBehaviour() = default;

    /// Reads the entry's "fields". False, with the reason, rejects the entry
    /// (the Animator logs it and runs the state without this behaviour).
    virtual bool Load(const nlohmann::json& fields, std::string& error) {
        (void)fields;
        (void)error;
        return true;
    }
    /// The state became current (or the destination of a cross-fade).
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    /// Each frame after the state's time advanced, from the frame after entry.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    /// The state was left (by a transition, Play, or the end of a cross-fade).
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }

    template <class T>
    static void Register(const std::string& name) {
        Add(name, [] { return std::unique_ptr<StateBehaviour>(new T()); });
    }
    static void Add(const std::string& name, Factory factory);
    /// A new behaviour of the named type; null when the name is unknown.
    static std::unique_ptr<StateBehaviour> Create(const std::string& name);
    static bool Contains(const std::string& name);

private:
    static std::map<std::string, Factory>& Table();
};

} // namespace wh
