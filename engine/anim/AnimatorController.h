#pragma once
// An animation controller: parameters and layers of states, each state a
// clip (length, loop, speed) with timed events, state behaviours and
// transitions. Immutable once loaded; every Animator that uses it shares it.
//
// JSON form ("Animator/<name>"):
//   {
//     "parameters": [ {"name": "Speed", "type": "float", "default": 0},
//                     {"name": "Action", "type": "int"}, {"name": "Dead", "type": "bool"},
//                     {"name": "Hit", "type": "trigger"} ],
//     "layers": [ {
//       "name": "Base Layer",                       default "Base Layer"
//       "defaultState": "Ground",                   default: the first state
//       "states": [ {
//         "name": "Attack", "length": 0.8,          seconds of one play, > 0 (default 1)
//         "loop": false, "speed": 1,                speed >= 0
//         "speedParameter": "AttackSpeed",          optional float parameter multiplying speed
//         "tag": "Action",
//         "events": [ {"time": 0.4, "function": "OnHit", "parameter": "text"} ],   time in clip seconds
//         "behaviours": [ {"type": "PlayEvent", "fields": { ... }} ],
//         "curves": [ ... ]  or  "blend": {"parameter": "Speed", "motions": [ ... ]}   (AnimationCurve.h)
//         "transitions": [ {"to": "Ground", "exitTime": 1.0, "duration": 0,
//                           "offset": 0, "conditions": [ ... ]} ]
//       } ],
//       "anyState": [ {"to": "Dead", "conditions": [ {"parameter": "Dead", "mode": "if"} ],
//                      "canTransitionToSelf": false} ]
//     } ]
//   }
// A file without "layers" is read as one layer from its own "states",
// "defaultState" and "anyState". Condition modes: "if", "ifNot" (bool or
// trigger), "greater", "less" (float or int), "equals", "notEqual" (int),
// each with a "threshold". A transition fires when all its conditions hold
// and, with an "exitTime" (normalized), once the state reaches it; one
// without either is rejected. "duration" is seconds of cross-fade; "offset"
// the normalized time the destination starts at.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

namespace wh {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultFloat = 0.0f;
    int DefaultInt = 0;
    bool DefaultBool = false;
};

enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int Parameter = -1; ///< index into the controller's parameters
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;
};

struct AnimatorTransition {
    int Destination = -1;       ///< state index in the same layer
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;      ///< normalized time of the source state, >= 0
    float Duration = 0.0f;      ///< seconds of cross-fade, >= 0
    float Offset = 0.0f;        ///< normalized start time of the destination, 0..1
    bool CanTransitionToSelf = false; ///< any-state transitions only
};

struct AnimationEventDef {
    float Time = 0.0f;     ///< seconds into the clip, 0..length
    std::string Function;  ///< message name sent to the object's behaviours
    std::string Parameter; ///< text handed to the handler
};

struct StateBehaviourDef {
    std::string Type;      ///< registered StateBehaviour name
    nlohmann::json Fields; ///< handed to StateBehaviour::Load
};

struct AnimatorStateDef {
    std::string Name;
    std::string Tag;
    int ShortNameHash = 0; ///< StringToHash(Name)
    int FullPathHash = 0;  ///< StringToHash("<layer>.<Name>")
    float Length = 1.0f;   ///< seconds of one play, > 0
    bool Loop = false;
    float Speed = 1.0f;    ///< >= 0
    int SpeedParameter = -1; ///< float parameter multiplying Speed, -1 for none
    std::vector<AnimationEventDef> Events; ///< sorted by time
    std::vector<StateBehaviourDef> Behaviours;
    std::vector<AnimatorTransition> Transitions;
    /// What the state does to the object's parts: one motion, or several
    /// blended by BlendParameter at their thresholds (sorted by threshold).
    std::vector<AnimationMotion> Motions;
    int BlendParameter = -1; ///< float parameter, -1 for none (then at most one motion)
};

struct AnimatorLayerDef {
    std::string Name;
    int DefaultState = 0;
    std::vector<AnimatorStateDef> States;
    std::vector<AnimatorTransition> AnyState;

    int FindState(std::string_view name) const;
};

class AnimatorController {
public:
    static constexpr std::size_t MaxParameters = 128;
    static constexpr std::size_t MaxLayers = 8;
    static constexpr std::size_t MaxStates = 512;      ///< per layer
    static constexpr std::size_t MaxTransitions = 64;  ///< per state, and any-state per layer
    static constexpr std::size_t MaxConditions = 16;   ///< per transition
    static constexpr std::size_t MaxEvents = 256;      ///< per state
    static constexpr std::size_t MaxBehaviours = 16;   ///< per state
    static constexpr std::size_t MaxNameLength = 128;  ///< characters
    static constexpr float MaxLength = 3600.0f;        ///< seconds of a clip

    /// Parses a controller. Null, with "<where>: <path in file>: <reason>"
    /// in `error`, when the data is malformed.
    static std::shared_ptr<const AnimatorController> Load(const nlohmann::json& data, const std::string& where,
                                                           std::string& error);
    /// Stable 32-bit hash of a state name or path (FNV-1a).
    static int StringToHash(std::string_view text);

    const std::string& Name() const { return Name_; }
    const std::vector<AnimatorParameter>& Parameters() const { return Parameters_; }
    const std::vector<AnimatorLayerDef>& Layers() const { return Layers_; }
    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    /// Every (part, property) any state's curves animate, in first-mention order.
    const std::vector<CurveChannel>& Channels() const { return Channels_; }

private:
    std::string Name_;
    std::vector<AnimatorParameter> Parameters_;
    std::vector<AnimatorLayerDef> Layers_;
    std::vector<CurveChannel> Channels_;
};

/// Parses a controller and logs the reason when it is malformed.
std::shared_ptr<const AnimatorController> LoadController(const nlohmann::json& data, const std::string& where = "Animator");

} // namespace wh
