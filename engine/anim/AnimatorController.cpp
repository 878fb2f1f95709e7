/*
 * Turns the JSON of an animation controller into range-checked tables whose cross-references are
 * plain indices, or into a null pointer and one reason. Load reads parameters first, because
 * conditions, blends and speed parameters are stored as positions in that list; ParseLayer then
 * fills each layer and passes motions and transitions on to ParseMotions and ParseTransition. A
 * single Reader travels through the whole parse, and its Error string is the shared failure flag.
 * The curve channels of the different states gather in one list on the controller, handed down by
 * reference. A half-filled controller is dropped on failure, so a caller never receives one.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace wh {

namespace {

using json = nlohmann::json;

/// Collects the first reason a controller is rejected, with where it was found.
struct Reader {
    // Empty means nothing has failed so far. Callers test this to tell a missing list from a
    // malformed one.
    std::string Error;

    // Always returns false, so a parser can record the reason and leave in one statement. Later
    // reasons are ignored, which keeps the message on the original cause while callers unwind.
    bool Fail(const std::string& at, const std::string& why) {
        if (Error.empty()) Error = at + ": " + why;
        return false;
    }
    /// Keeps a reason another reader wrote, already prefixed with where.
    bool Take(const std::string& error) {
        if (Error.empty()) Error = error;
        return false;
    }
    // An absent optional key leaves `out` alone, so whatever default the caller put there stands.
    // An optional key that is present but empty does overwrite it. The length limit counts bytes,
    // and exactly MaxNameLength bytes still passes. `out` is written before the length checks, so
    // it is not meaningful after a failure.
    bool Name(const json& node, const char* key, const std::string& at, std::string& out, bool required) {
        auto it = node.find(key);
        if (it == node.end()) return required ? Fail(at, std::string("'") + key + "' is missing") : true;
        if (!it->is_string()) return Fail(at, std::string("'") + key + "' must be a string");
        out = it->get<std::string>();
        if (out.size() > AnimatorController::MaxNameLength) return Fail(at, std::string("'") + key + "' is too long");
        if (required && out.empty()) return Fail(at, std::string("'") + key + "' is empty");
        return true;
    }
    // An absent key succeeds and keeps the caller's default, so a caller that needs the key must
    // check for it separately. Both bounds are inclusive, and `out` changes only on success.
    bool Number(const json& node, const char* key, const std::string& at, float& out, float lo, float hi) {
        auto it = node.find(key);
        if (it == node.end()) return true;
        if (!it->is_number()) return Fail(at, std::string("'") + key + "' must be a number");
        const double v = it->get<double>();
        // The test runs on the double, before narrowing, so a value too large for a float is
        // refused instead of being converted. NaN needs the explicit isfinite check because it
        // compares false against both bounds.
        if (!std::isfinite(v) || v < double(lo) || v > double(hi))
            return Fail(at, std::string("'") + key + "' is out of range");
        out = float(v);
        return true;
    }
    bool Flag(const json& node, const char* key, const std::string& at, bool& out) {
        auto it = node.find(key);
        if (it == node.end()) return true;
        if (!it->is_boolean()) return Fail(at, std::string("'") + key + "' must be true or false");
        out = it->get<bool>();
        return true;
    }
    // Null has two meanings: the key is absent or JSON null, or it was malformed and Error is now
    // set. A caller that treats the list as optional must look at Error afterwards, or a bad list
    // would pass as no list. The pointer refers into `node` and lives only as long as that JSON.
    const json* List(const json& node, const char* key, const std::string& at, std::size_t max) {
        auto it = node.find(key);
        if (it == node.end() || it->is_null()) return nullptr;
        if (!it->is_array()) {
            Fail(at, std::string("'") + key + "' must be an array");
            return nullptr;
        }
        if (it->size() > max) {
            Fail(at, std::string("'") + key + "' has more than " + std::to_string(max) + " entries");
            return nullptr;
        }
        return &*it;
    }
};

bool ParseParameter(Reader& r, const json& node, const std::string& at, AnimatorParameter& p) {
    if (!node.is_object()) return r.Fail(at, "must be an object");
    // Stays in force when 'type' is left out, so an untyped parameter is a float.
    std::string type = "float";
    if (!r.Name(node, "name", at, p.Name, true) || !r.Name(node, "type", at, type, false)) return false;
    if (type == "float") p.Type = AnimatorParameterType::Float;
    else if (type == "int") p.Type = AnimatorParameterType::Int;
    else if (type == "bool") p.Type = AnimatorParameterType::Bool;
    else if (type == "trigger") p.Type = AnimatorParameterType::Trigger;
    else return r.Fail(at, "unknown type '" + type + "'");
    auto it = node.find("default");
    // Without a 'default' the zero or false from AnimatorParameter remains. An explicit null is
    // not the same as leaving it out: it goes on to the type checks below and is rejected.
    if (it == node.end()) return true;
    switch (p.Type) {
    case AnimatorParameterType::Float:
        return r.Number(node, "default", at, p.DefaultFloat, -1e9f, 1e9f);
    case AnimatorParameterType::Int:
        if (!it->is_number_integer()) return r.Fail(at, "'default' must be an integer");
        // Out-of-range integers are pulled to the limit, not rejected: 5000000000 becomes
        // 2147483647. The lower limit is symmetric, so -2147483648 is stored as -2147483647.
        p.DefaultInt = int(std::clamp<long long>(it->get<long long>(), -2147483647LL, 2147483647LL));
        return true;
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        return r.Flag(node, "default", at, p.DefaultBool);
    }
    return true;
}

// Resolves names to indices, so `layer` must already hold the names of its states and `params`
// must be complete. `anyState` only decides whether 'canTransitionToSelf' is read; on an ordinary
// transition that key is ignored without an error.
bool ParseTransition(Reader& r, const json& node, const std::string& at, const AnimatorController& c,
                     const std::vector<AnimatorParameter>& params, const AnimatorLayerDef& layer, bool anyState,
                     AnimatorTransition& t) {
    (void)c;
    if (!node.is_object()) return r.Fail(at, "must be an object");
    std::string to;
    if (!r.Name(node, "to", at, to, true)) return false;
    t.Destination = layer.FindState(to);
    if (t.Destination < 0) return r.Fail(at, "no state named '" + to + "'");
    // Presence of the key is what switches the exit time on, so 0 is a real exit time and differs
    // from having none. Values above 1 are accepted. A null counts as present and then fails in
    // Number.
    if (node.contains("exitTime")) {
        t.HasExitTime = true;
        if (!r.Number(node, "exitTime", at, t.ExitTime, 0.0f, 1e6f)) return false;
    }
    if (!r.Number(node, "duration", at, t.Duration, 0.0f, AnimatorController::MaxLength) ||
        !r.Number(node, "offset", at, t.Offset, 0.0f, 1.0f))
        return false;
    if (anyState && !r.Flag(node, "canTransitionToSelf", at, t.CanTransitionToSelf)) return false;
    if (const json* conds = r.List(node, "conditions", at, AnimatorController::MaxConditions)) {
        for (std::size_t i = 0; i < conds->size(); ++i) {
            const std::string cat = at + ".conditions[" + std::to_string(i) + "]";
            const json& cn = (*conds)[i];
            if (!cn.is_object()) return r.Fail(cat, "must be an object");
            AnimatorCondition cond;
            std::string name, mode;
            if (!r.Name(cn, "parameter", cat, name, true) || !r.Name(cn, "mode", cat, mode, true)) return false;
            auto pit = std::find_if(params.begin(), params.end(), [&](const AnimatorParameter& p) { return p.Name == name; });
            if (pit == params.end()) return r.Fail(cat, "no parameter named '" + name + "'");
            // An index stays valid because the parameter list is finished before any layer is
            // parsed. Reordering that list afterwards would silently retarget conditions.
            cond.Parameter = int(pit - params.begin());
            const AnimatorParameterType type = pit->Type;
            const bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            if (mode == "if") cond.Mode = AnimatorConditionMode::If;
            else if (mode == "ifNot") cond.Mode = AnimatorConditionMode::IfNot;
            else if (mode == "greater") cond.Mode = AnimatorConditionMode::Greater;
            else if (mode == "less") cond.Mode = AnimatorConditionMode::Less;
            else if (mode == "equals") cond.Mode = AnimatorConditionMode::Equals;
            else if (mode == "notEqual") cond.Mode = AnimatorConditionMode::NotEqual;
            else return r.Fail(cat, "unknown mode '" + mode + "'");
            const bool wantsBool = cond.Mode == AnimatorConditionMode::If || cond.Mode == AnimatorConditionMode::IfNot;
            const bool intOnly = cond.Mode == AnimatorConditionMode::Equals || cond.Mode == AnimatorConditionMode::NotEqual;
            // Two rules in one test. Bool and trigger parameters go with if/ifNot and numeric ones
            // with the rest, so 'greater' on a bool fails as false != true. Equals and notEqual
            // further demand an int, so 'equals' on a float passes the first half and fails the
            // second.
            if (wantsBool != boolish || (intOnly && type != AnimatorParameterType::Int))
                return r.Fail(cat, "mode '" + mode + "' does not suit parameter '" + name + "'");
            if (!r.Number(cn, "threshold", cat, cond.Threshold, -1e9f, 1e9f)) return false;
            t.Conditions.push_back(cond);
        }
    }
    // List returns null for a malformed 'conditions' too. Without this check, a transition that
    // has an exit time would be accepted with its conditions lost.
    if (!r.Error.empty()) return false;
    if (t.Conditions.empty() && !t.HasExitTime) return r.Fail(at, "needs a condition or an exit time");
    return true;
}

// Fills s.Motions from either 'curves' (one motion) or 'blend' (one or more). With neither key the
// state is valid and has no motions. s.Length is passed to the curve reader, so it must be read
// and checked before this runs.
bool ParseMotions(Reader& r, const json& sn, const std::string& sat, const std::vector<AnimatorParameter>& params,
                  std::vector<CurveChannel>& channels, AnimatorStateDef& s) {
    CurveReader curves(channels);
    std::string error;
    const auto cit = sn.find("curves"), bit = sn.find("blend");
    if (cit != sn.end() && bit != sn.end()) return r.Fail(sat, "has both 'curves' and 'blend'");
    if (cit != sn.end()) {
        AnimationMotion m;
        // The curve reader reports through its own string, already carrying the location, so it
        // goes to Take and not Fail, which would prefix it again.
        if (!curves.ReadMotion(*cit, sat, s.Length, m, error)) return r.Take(error);
        s.Motions.push_back(std::move(m));
        return true;
    }
    if (bit == sn.end()) return true;
    const std::string bat = sat + ".blend";
    if (!bit->is_object()) return r.Fail(bat, "must be an object");
    std::string name;
    if (!r.Name(*bit, "parameter", bat, name, true)) return false;
    const auto pit = std::find_if(params.begin(), params.end(), [&](const AnimatorParameter& p) { return p.Name == name; });
    if (pit == params.end() || pit->Type != AnimatorParameterType::Float)
        return r.Fail(bat, "'parameter' must name a float parameter");
    s.BlendParameter = int(pit - params.begin());
    const json* motions = r.List(*bit, "motions", bat, CurveReader::MaxMotions);
    // Here the list is mandatory, so null without a recorded error means it was absent or null.
    // When List has already given a reason, that one is kept.
    if (!motions) return r.Error.empty() ? r.Fail(bat, "'motions' is missing") : false;
    if (motions->empty()) return r.Fail(bat, "has no motions");
    for (std::size_t i = 0; i < motions->size(); ++i) {
        const std::string mat = bat + ".motions[" + std::to_string(i) + "]";
        const json& mn = (*motions)[i];
        if (!mn.is_object()) return r.Fail(mat, "must be an object");
        AnimationMotion m;
        if (!r.Number(mn, "threshold", mat, m.Threshold, -1e6f, 1e6f)) return false;
        // Number accepts an absent key, so the requirement is enforced here; otherwise the motion
        // would quietly keep its default threshold.
        if (!mn.contains("threshold")) return r.Fail(mat, "'threshold' is missing");
        if (!curves.ReadMotion(mn.value("curves", json::array()), mat, s.Length, m, error))
            return r.Take(error);
        // Strictly rising, compared after narrowing to float: 0, 2, 5 is accepted, while 0, 2, 2
        // fails at the third motion. This is what keeps Motions sorted without a sort step.
        if (!s.Motions.empty() && !(m.Threshold > s.Motions.back().Threshold))
            return r.Fail(mat, "thresholds must rise from one motion to the next");
        s.Motions.push_back(std::move(m));
    }
    return true;
}

// Makes two passes over 'states'. The first creates one entry per JSON state with its name and
// hashes; the second fills in the rest, including transitions, which need the complete set of
// names.
bool ParseLayer(Reader& r, const json& node, const std::string& at, const AnimatorController& c,
                const std::vector<AnimatorParameter>& params, std::vector<CurveChannel>& channels,
                AnimatorLayerDef& layer) {
    if (!node.is_object()) return r.Fail(at, "must be an object");
    layer.Name = "Base Layer";
    if (!r.Name(node, "name", at, layer.Name, false)) return false;
    const json* states = r.List(node, "states", at, AnimatorController::MaxStates);
    if (!states) return r.Error.empty() ? r.Fail(at, "'states' is missing") : false;
    if (states->empty()) return r.Fail(at, "has no states");
    // Names first, so transitions may point forward.
    for (std::size_t i = 0; i < states->size(); ++i) {
        const std::string sat = at + ".states[" + std::to_string(i) + "]";
        if (!(*states)[i].is_object()) return r.Fail(sat, "must be an object");
        AnimatorStateDef s;
        if (!r.Name((*states)[i], "name", sat, s.Name, true)) return false;
        // Checked before the push, so a state cannot match itself. Unique names make each later
        // lookup by name unambiguous.
        if (layer.FindState(s.Name) >= 0) return r.Fail(sat, "a second state named '" + s.Name + "'");
        s.ShortNameHash = AnimatorController::StringToHash(s.Name);
        // Depends on the layer name having been read already. State "Attack" in the default layer
        // hashes "Base Layer.Attack".
        s.FullPathHash = AnimatorController::StringToHash(layer.Name + "." + s.Name);
        layer.States.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < states->size(); ++i) {
        const std::string sat = at + ".states[" + std::to_string(i) + "]";
        const json& sn = (*states)[i];
        // Matches states[i] because the first pass pushed exactly one entry per element. The
        // reference holds only while layer.States does not grow, so nothing may be added to it in
        // this loop.
        AnimatorStateDef& s = layer.States[i];
        if (!r.Name(sn, "tag", sat, s.Tag, false) || !r.Number(sn, "length", sat, s.Length, 0.0f, AnimatorController::MaxLength) ||
            !r.Flag(sn, "loop", sat, s.Loop) || !r.Number(sn, "speed", sat, s.Speed, 0.0f, 100.0f))
            return false;
        // Number's range includes 0, so zero is caught here, as is a positive value so small that
        // it becomes 0 as a float. Event times and motions below rely on the checked length.
        if (!(s.Length > 0.0f)) return r.Fail(sat, "'length' must be above 0");
        std::string speedParam;
        if (!r.Name(sn, "speedParameter", sat, speedParam, false)) return false;
        if (!speedParam.empty()) {
            auto pit = std::find_if(params.begin(), params.end(), [&](const AnimatorParameter& p) { return p.Name == speedParam; });
            if (pit == params.end() || pit->Type != AnimatorParameterType::Float)
                return r.Fail(sat, "'speedParameter' must name a float parameter");
            s.SpeedParameter = int(pit - params.begin());
        }
        if (const json* events = r.List(sn, "events", sat, AnimatorController::MaxEvents)) {
            for (std::size_t k = 0; k < events->size(); ++k) {
                const std::string eat = sat + ".events[" + std::to_string(k) + "]";
                const json& en = (*events)[k];
                if (!en.is_object()) return r.Fail(eat, "must be an object");
                AnimationEventDef e;
                if (!r.Name(en, "function", eat, e.Function, true) ||
                    !r.Number(en, "time", eat, e.Time, 0.0f, s.Length))
                    return false;
                if (auto pit = en.find("parameter"); pit != en.end()) {
                    if (!pit->is_string()) return r.Fail(eat, "'parameter' must be a string");
                    // Longer text is cut to its first 4096 bytes without an error, unlike names,
                    // which are rejected when too long.
                    e.Parameter = pit->get<std::string>().substr(0, 4096);
                }
                s.Events.push_back(std::move(e));
            }
            // The file may list events in any order. Stability keeps events with equal times in
            // file order: times 0.4, 0.1, 0.4 become 0.1, then the first 0.4, then the second.
            std::stable_sort(s.Events.begin(), s.Events.end(),
                             [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.Time < b.Time; });
        }
        if (const json* behaviours = r.List(sn, "behaviours", sat, AnimatorController::MaxBehaviours)) {
            for (std::size_t k = 0; k < behaviours->size(); ++k) {
                const std::string bat = sat + ".behaviours[" + std::to_string(k) + "]";
                const json& bn = (*behaviours)[k];
                if (!bn.is_object()) return r.Fail(bat, "must be an object");
                StateBehaviourDef b;
                if (!r.Name(bn, "type", bat, b.Type, true)) return false;
                // A missing 'fields' becomes an empty object, so a stored behaviour always carries
                // an object. The type name is stored as written, with no check here that it is
                // registered.
                b.Fields = bn.value("fields", json::object());
                if (!b.Fields.is_object()) return r.Fail(bat, "'fields' must be an object");
                s.Behaviours.push_back(std::move(b));
            }
        }
        if (!ParseMotions(r, sn, sat, params, channels, s)) return false;
        if (const json* ts = r.List(sn, "transitions", sat, AnimatorController::MaxTransitions)) {
            for (std::size_t k = 0; k < ts->size(); ++k) {
                AnimatorTransition t;
                if (!ParseTransition(r, (*ts)[k], sat + ".transitions[" + std::to_string(k) + "]", c, params, layer,
                                     false, t))
                    return false;
                s.Transitions.push_back(std::move(t));
            }
        }
        // Catches a malformed 'events', 'behaviours' or 'transitions' list, for which List
        // returned null and the block was merely skipped.
        if (!r.Error.empty()) return false;
    }
    if (const json* any = r.List(node, "anyState", at, AnimatorController::MaxTransitions)) {
        for (std::size_t k = 0; k < any->size(); ++k) {
            AnimatorTransition t;
            if (!ParseTransition(r, (*any)[k], at + ".anyState[" + std::to_string(k) + "]", c, params, layer, true, t))
                return false;
            layer.AnyState.push_back(std::move(t));
        }
    }
    std::string def;
    if (!r.Name(node, "defaultState", at, def, false)) return false;
    // With no name given, DefaultState keeps its initial 0, which is a valid index because an
    // empty state list was refused above.
    if (!def.empty()) {
        layer.DefaultState = layer.FindState(def);
        if (layer.DefaultState < 0) return r.Fail(at, "no state named '" + def + "' for 'defaultState'");
    }
    // Not simply true: a malformed 'anyState' list skips its loop and shows up only in Error.
    return r.Error.empty();
}

} // namespace

// Exact, case-sensitive match by linear scan; -1 when nothing matches. During parsing it also
// serves as the duplicate test, so it must work on a partly filled list.
int AnimatorLayerDef::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name) return int(i);
    return -1;
}

int AnimatorController::StringToHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned matters: a sign-extended byte of 0x80 or above would flip the
    // upper bits too and give a different hash. The multiplication wraps modulo 2^32 by design.
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 16777619u;
    }
    // The bits are kept and reinterpreted as signed, so negative hashes are normal: "a" gives
    // 0xE40C292C, returned as -468965076.
    return static_cast<int>(h);
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < Parameters_.size(); ++i)
        if (Parameters_[i].Name == name) return int(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < Layers_.size(); ++i)
        if (Layers_[i].Name == name) return int(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const nlohmann::json& data, const std::string& where,
                                                                   std::string& error) {
    Reader r;
    auto c = std::make_shared<AnimatorController>();
    // Fallback name, replaced when the data has its own 'name'.
    c->Name_ = where;
    if (!data.is_object()) {
        error = where + ": a controller must be a JSON object";
        return nullptr;
    }
    if (!r.Name(data, "name", where, c->Name_, false)) {
        error = where + ": " + r.Error;
        return nullptr;
    }
    if (const json* params = r.List(data, "parameters", "parameters", MaxParameters)) {
        for (std::size_t i = 0; i < params->size(); ++i) {
            AnimatorParameter p;
            const std::string at = "parameters[" + std::to_string(i) + "]";
            if (!ParseParameter(r, (*params)[i], at, p)) break;
            // Tested before the push, for otherwise the new parameter would find itself. Failures
            // in this loop only break out; the check at the end turns them into a null result.
            if (c->FindParameter(p.Name) >= 0) {
                r.Fail(at, "a second parameter named '" + p.Name + "'");
                break;
            }
            c->Parameters_.push_back(std::move(p));
        }
    }
    if (r.Error.empty()) {
        // Only a truly absent key selects the single-layer form. A 'layers' that is null makes
        // List return null without an error, and is then reported as not being an array.
        if (auto it = data.find("layers"); it != data.end()) {
            if (const json* layers = r.List(data, "layers", "layers", MaxLayers)) {
                if (layers->empty()) r.Fail("layers", "has no layers");
                for (std::size_t i = 0; i < layers->size() && r.Error.empty(); ++i) {
                    AnimatorLayerDef layer;
                    if (!ParseLayer(r, (*layers)[i], "layers[" + std::to_string(i) + "]", *c, c->Parameters_, c->Channels_,
                                    layer))
                        break;
                    if (c->FindLayer(layer.Name) >= 0) {
                        r.Fail("layers[" + std::to_string(i) + "]", "a second layer named '" + layer.Name + "'");
                        break;
                    }
                    c->Layers_.push_back(std::move(layer));
                }
            } else if (r.Error.empty()) {
                r.Fail("layers", "must be an array");
            }
        } else {
            AnimatorLayerDef layer;
            // The root object doubles as the layer, so its 'name' names both the controller and
            // the layer, and enters the full path hashes. "Base Layer" applies only if the root
            // has no 'name'. Error locations start with "controller", as in
            // "controller.states[2]".
            if (ParseLayer(r, data, "controller", *c, c->Parameters_, c->Channels_, layer)) c->Layers_.push_back(std::move(layer));
        }
    }
    if (!r.Error.empty()) {
        error = where + ": " + r.Error;
        return nullptr;
    }
    return c;
}

// The result is null after a failure even though the reason has been logged, so callers still have
// to check it.
std::shared_ptr<const AnimatorController> LoadController(const nlohmann::json& data, const std::string& where) {
    std::string error;
    auto c = AnimatorController::Load(data, where, error);
    if (!c) Log::Error(error);
    return c;
}

} // namespace wh
