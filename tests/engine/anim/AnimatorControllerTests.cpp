// Reading controller files: parameters, layers, states, events, transitions.
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"

namespace wh {
namespace {

using json = nlohmann::json;

// Shared input for the load test below, with the order of its entries chosen on purpose. Attack
// lists its events as 0.6 then 0.2, so the loader has to reorder them. Attack also leads to
// Ground, which is declared after it, so a target name can refer to a state further down the
// array. Ground is the default although it stands second, so a loader that simply took the first
// state would fail. Dead names both a parameter and a state; the two are looked up separately.
const char* kUnit = R"({
  "name": "Unit",
  "parameters": [{"name": "Speed", "type": "float", "default": 1.5}, {"name": "Action", "type": "int", "default": 2},
                 {"name": "Dead", "type": "bool"}, {"name": "Hit", "type": "trigger"}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Ground",
    "states": [
      {"name": "Attack", "length": 0.8, "speedParameter": "Speed", "tag": "Action",
       "events": [{"time": 0.6, "function": "B"}, {"time": 0.2, "function": "A", "parameter": "x"}],
       "behaviours": [{"type": "Probe", "fields": {"k": 1}}],
       "transitions": [{"to": "Ground", "exitTime": 1.0}]},
      {"name": "Ground", "loop": true,
       "transitions": [{"to": "Attack", "duration": 0.1, "conditions": [{"parameter": "Action", "mode": "equals", "threshold": 1}]}]},
      {"name": "Dead", "length": 2}
    ],
    "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]}]
  }]
})";

TEST(AnimatorController, LoadsParametersStatesEventsAndTransitions) {
    std::string error;
    auto c = AnimatorController::Load(json::parse(kUnit), "Animator/Unit", error);
    // Load reports failure through an empty result plus the text in error, so the text is streamed
    // here to show why the fixture was refused.
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->Name(), "Unit");
    ASSERT_EQ(c->Parameters().size(), 4u);
    EXPECT_FLOAT_EQ(c->Parameters()[0].DefaultFloat, 1.5f);
    EXPECT_EQ(c->Parameters()[1].DefaultInt, 2);
    EXPECT_EQ(c->Parameters()[3].Type, AnimatorParameterType::Trigger);
    ASSERT_EQ(c->Layers().size(), 1u);
    const AnimatorLayerDef& layer = c->Layers()[0];
    EXPECT_EQ(layer.DefaultState, layer.FindState("Ground"));
    // FindState gives a signed position in States, hence the cast before indexing. The reference
    // points into the controller, so it must not outlive c.
    const AnimatorStateDef& attack = layer.States[std::size_t(layer.FindState("Attack"))];
    EXPECT_FLOAT_EQ(attack.Length, 0.8f);
    EXPECT_FALSE(attack.Loop);
    // The parameter's name has been resolved to its position in Parameters(): Speed is declared
    // first, so 0.
    EXPECT_EQ(attack.SpeedParameter, 0);
    EXPECT_EQ(attack.Tag, "Action");
    ASSERT_EQ(attack.Events.size(), 2u);
    EXPECT_EQ(attack.Events[0].Function, "A"); // sorted by time
    EXPECT_EQ(attack.Events[0].Parameter, "x");
    ASSERT_EQ(attack.Behaviours.size(), 1u);
    EXPECT_EQ(attack.Behaviours[0].Fields["k"], 1);
    ASSERT_EQ(attack.Transitions.size(), 1u);
    EXPECT_TRUE(attack.Transitions[0].HasExitTime);
    // The full path is the layer's name, a dot and the state's name, while the short hash covers
    // the state's name alone. Renaming the layer in the fixture would therefore break this line
    // but not the next.
    EXPECT_EQ(attack.FullPathHash, AnimatorController::StringToHash("Base Layer.Attack"));
    EXPECT_EQ(attack.ShortNameHash, AnimatorController::StringToHash("Attack"));
    EXPECT_NE(attack.FullPathHash, layer.States[std::size_t(layer.FindState("Ground"))].FullPathHash);
    const AnimatorTransition& toAttack = layer.States[std::size_t(layer.FindState("Ground"))].Transitions[0];
    EXPECT_EQ(toAttack.Destination, layer.FindState("Attack"));
    EXPECT_FLOAT_EQ(toAttack.Duration, 0.1f);
    ASSERT_EQ(toAttack.Conditions.size(), 1u);
    EXPECT_EQ(toAttack.Conditions[0].Mode, AnimatorConditionMode::Equals);
    ASSERT_EQ(layer.AnyState.size(), 1u);
    // The fixture gives no value for this, so the default is what is checked. It matters for Dead:
    // its bool condition stays true after the state is entered, and a self transition would let
    // the state be entered again.
    EXPECT_FALSE(layer.AnyState[0].CanTransitionToSelf);
}

// A small controller may put states and defaultState at the top level. The loader wraps them in
// one layer and fills in what was left out: the layer's name and a length of 1 second for Idle.
// Open is second in the array, so the default state is 1.
TEST(AnimatorController, OneLayerMayBeWrittenWithoutLayers) {
    std::string error;
    auto c = AnimatorController::Load(
        json::parse(R"({"states": [{"name": "Idle", "loop": true}, {"name": "Open"}], "defaultState": "Open"})"),
        "Animator/Door", error);
    ASSERT_TRUE(c) << error;
    ASSERT_EQ(c->Layers().size(), 1u);
    EXPECT_EQ(c->Layers()[0].Name, "Base Layer");
    EXPECT_EQ(c->Layers()[0].DefaultState, 1);
    EXPECT_FLOAT_EQ(c->Layers()[0].States[0].Length, 1.0f);
}

TEST(AnimatorController, RejectsMalformedFilesWithThePlace) {
    // Data is well-formed JSON with a fault in its content. Fragment is only a part of the
    // expected message, enough to tell the reason and, where given, the place.
    struct Case {
        const char* Data;
        const char* Fragment;
    };
    // Each entry is meant to fail for one reason, so the rest of it stays acceptable. Lengths 0
    // and -1 are told apart: 0 passes the range check and is refused by a separate rule, while -1
    // is already out of range. The two unnamed layers clash because both receive the default name.
    const Case cases[] = {
        {R"([1])", "must be a JSON object"},
        {R"({"states": []})", "has no states"},
        {R"({})", "'states' is missing"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1]: a second state named 'A'"},
        {R"({"states": [{"name": "A", "length": 0}]})", "states[0]: 'length' must be above 0"},
        {R"({"states": [{"name": "A", "length": -1}]})", "'length' is out of range"},
        {R"({"states": [{"name": "A", "speed": -1}]})", "'speed' is out of range"},
        {R"({"states": [{"name": "A", "events": [{"time": 2, "function": "F"}]}]})", "events[0]: 'time' is out of range"},
        {R"({"states": [{"name": "A", "events": [{"time": 0.5}]}]})", "events[0]: 'function' is missing"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})", "no state named 'B'"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})", "needs a condition or an exit time"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "X", "mode": "if"}]}]}]})",
         "no parameter named 'X'"},
        {R"({"parameters": [{"name": "F", "type": "float"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "if"}]}]}]})",
         "does not suit parameter 'F'"},
        {R"({"parameters": [{"name": "F", "type": "float"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "equals"}]}]}]})",
         "does not suit parameter 'F'"},
        {R"({"parameters": [{"name": "P", "type": "vector"}], "states": [{"name": "A"}]})", "parameters[0]: unknown type"},
        {R"({"parameters": [{"name": "P"}, {"name": "P"}], "states": [{"name": "A"}]})", "a second parameter named 'P'"},
        {R"({"states": [{"name": "A", "speedParameter": "Nope"}]})", "'speedParameter' must name a float parameter"},
        {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "no state named 'Z' for 'defaultState'"},
        {R"({"layers": []})", "layers: has no layers"},
        {R"({"layers": [{"states": [{"name": "A"}]}, {"states": [{"name": "B"}]}]})", "a second layer named 'Base Layer'"},
        {R"({"states": [{"name": "A", "behaviours": [{"fields": {}}]}]})", "behaviours[0]: 'type' is missing"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left from the previous case cannot satisfy
        // the search.
        std::string error;
        EXPECT_FALSE(AnimatorController::Load(json::parse(c.Data), "Animator/Bad", error)) << c.Data;
        EXPECT_NE(error.find(c.Fragment), std::string::npos) << c.Data << " gave: " << error;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the controller's path.
        EXPECT_EQ(error.rfind("Animator/Bad: ", 0), 0u) << error;
    }
}

TEST(AnimatorController, BoundsCountsAndNames) {
    // The loop runs up to and including MaxStates, which makes one state too many. The numbered
    // names S0, S1 and so on are all different, so the duplicate-name rule cannot be the one that
    // refuses the file.
    json many = {{"states", json::array()}};
    // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
    for (std::size_t i = 0; i <= AnimatorController::MaxStates; ++i) many["states"].push_back({{"name", std::string("S").append(std::to_string(i))}});
    std::string error;
    EXPECT_FALSE(AnimatorController::Load(many, "Animator/Many", error));
    EXPECT_NE(error.find("more than"), std::string::npos);
    // One character over the limit, in a single state. The error string is reused from the check
    // above, but the two expected fragments differ, so the old text would not pass for the new
    // one.
    json longName = {{"states", {{{"name", std::string(AnimatorController::MaxNameLength + 1, 'x')}}}}};
    EXPECT_FALSE(AnimatorController::Load(longName, "Animator/Long", error));
    EXPECT_NE(error.find("too long"), std::string::npos);
}

TEST(AnimatorController, LoadControllerLogsTheReason) {
    // The capture has to exist before the call, since LoadController hands back no error text and
    // its reason can be seen only in the log.
    LogCapture log(LogLevel::Error);
    EXPECT_FALSE(LoadController(json::parse(R"({"states": []})"), "Animator/Empty"));
    EXPECT_TRUE(log.Contains("Animator/Empty: controller: has no states"));
    // The path may be omitted, and a lone state needs no defaultState.
    EXPECT_TRUE(LoadController(json::parse(R"({"states": [{"name": "A"}]})")));
}

} // namespace
} // namespace wh
