/*
 * Turns the JSON curves of a state into checked, time-sorted keys and samples them during
 * playback. ReadMotion validates everything up front, so Evaluate can search the keys without
 * checking their order. Both reading and naming go through one property table, which fixes how
 * many numbers a key carries. Curves refer to their part and property by an index into a channel
 * list that the reader's owner supplies and that grows across ReadMotion calls.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace wh {

namespace {

struct PropertyName {
    const char* Name;
    CurveProperty Property;
    int Components;
};
// A new property needs a row here: without one ReadMotion rejects its name, CurveComponents falls
// back to 1 and CurvePropertyName to "?".
constexpr PropertyName kProperties[] = {
    {"position", CurveProperty::Position, 3}, {"rotation", CurveProperty::Rotation, 3},
    {"scale", CurveProperty::Scale, 3},       {"color", CurveProperty::Color, 4},
    {"alpha", CurveProperty::Alpha, 1},       {"groupAlpha", CurveProperty::GroupAlpha, 1},
    {"active", CurveProperty::Active, 1},
};

// Always returns false, so a caller can set the error and leave in one statement.
bool Fail(std::string& error, const std::string& at, const std::string& why) {
    error = at + ": " + why;
    return false;
}

} // namespace

int CurveComponents(CurveProperty property) {
    for (const PropertyName& p : kProperties)
        if (p.Property == property) return p.Components;
    return 1;
}

const char* CurvePropertyName(CurveProperty property) {
    for (const PropertyName& p : kProperties)
        if (p.Property == property) return p.Name;
    return "?";
}

// Relies on keys sorted by time. The two end checks also guarantee that the search below finds a
// key with another before it.
glm::vec4 AnimationCurve::Evaluate(float time) const {
    if (Keys.empty()) return glm::vec4(0.0f);
    // Written as a negated comparison so that a NaN time also ends here, with the first key's
    // value, and never reaches the search.
    if (!(time > Keys.front().Time)) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    // The first key after `time`; the one before it starts the segment.
    const auto next = std::upper_bound(Keys.begin(), Keys.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.Time; });
    // Here a.Time <= time < b.Time. Where two inner keys share a time, the later one starts the
    // segment, which makes the value jump at that moment.
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    if (Interpolation == CurveInterpolation::Step) return a.Value;
    const float span = b.Time - a.Time;
    float u = span > 0.0f ? (time - a.Time) / span : 1.0f;
    // Flattens the slope to zero at both keys. Between -70 at 0.3 s and 0 at 0.8 s, a time of 0.4
    // s gives u = 0.2, eased to 0.104: the value is -62.72 where linear gives -56.
    if (Interpolation == CurveInterpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
    return a.Value + (b.Value - a.Value) * u;
}

// Returns the index of an existing pair or appends a new one; -1 means the list is full. Entries
// are only appended, so indexes stored in earlier curves stay valid, and a full list still serves
// the pairs it already holds.
int CurveReader::ChannelOf(const std::string& path, CurveProperty property, const std::string& at,
                           std::string& error) {
    for (std::size_t i = 0; i < Channels_.size(); ++i)
        if (Channels_[i].Property == property && Channels_[i].Path == path) return int(i);
    if (Channels_.size() >= MaxChannels) {
        Fail(error, at,
             "more than " + std::to_string(MaxChannels) + " animated properties in one controller");
        return -1;
    }
    Channels_.push_back({path, property});
    return int(Channels_.size() - 1);
}

// Appends to the motion curve by curve and stops at the first error, so after a false return the
// motion and the channel list may hold the curves read before it.
bool CurveReader::ReadMotion(const nlohmann::json& curves, const std::string& at, float length,
                             AnimationMotion& motion, std::string& error) {
    if (!curves.is_array()) return Fail(error, at, "'curves' must be an array");
    if (curves.size() > MaxCurves)
        return Fail(error, at, "'curves' has more than " + std::to_string(MaxCurves) + " entries");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Builds nested locations such as "<at>.curves[2].keys[0]", so an error points at the
        // exact entry.
        const std::string cat = at + ".curves[" + std::to_string(i) + "]";
        const nlohmann::json& node = curves[i];
        if (!node.is_object()) return Fail(error, cat, "must be an object");
        AnimationCurve curve;
        std::string path;
        if (auto it = node.find("path"); it != node.end()) {
            if (!it->is_string()) return Fail(error, cat, "'path' must be a string");
            path = it->get<std::string>();
            if (path.size() > MaxPathLength) return Fail(error, cat, "'path' is too long");
        }
        auto pit = node.find("property");
        if (pit == node.end() || !pit->is_string())
            return Fail(error, cat, "'property' must name a property");
        const std::string name = pit->get<std::string>();
        const auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                        [&](const PropertyName& p) { return name == p.Name; });
        if (known == std::end(kProperties)) return Fail(error, cat, "unknown property '" + name + "'");
        const CurveProperty property = known->Property;
        const int components = known->Components;
        if (auto it = node.find("interpolation"); it != node.end()) {
            // A value that is not a string becomes an empty mode and so gets the same error as an
            // unknown word.
            const std::string mode = it->is_string() ? it->get<std::string>() : std::string();
            if (mode == "linear")
                curve.Interpolation = CurveInterpolation::Linear;
            else if (mode == "smooth")
                curve.Interpolation = CurveInterpolation::Smooth;
            else if (mode == "step")
                curve.Interpolation = CurveInterpolation::Step;
            else
                return Fail(error, cat, "'interpolation' must be \"linear\", \"smooth\" or \"step\"");
        }
        // An on/off switch has no in-between.
        if (property == CurveProperty::Active) curve.Interpolation = CurveInterpolation::Step;
        auto kit = node.find("keys");
        if (kit == node.end() || !kit->is_array() || kit->empty())
            return Fail(error, cat, "'keys' must be a non-empty array");
        if (kit->size() > MaxKeys)
            return Fail(error, cat, "'keys' has more than " + std::to_string(MaxKeys) + " entries");
        for (std::size_t k = 0; k < kit->size(); ++k) {
            const std::string kat = cat + ".keys[" + std::to_string(k) + "]";
            const nlohmann::json& key = (*kit)[k];
            // One more than the components, for the time: 4 numbers for a position, 5 for a color,
            // 2 for an alpha.
            if (!key.is_array() || key.size() != std::size_t(components + 1))
                return Fail(error, kat,
                            "a key of '" + name + "' is [time, " + std::to_string(components) +
                                (components == 1 ? " value]" : " values]"));
            CurveKey out;
            for (int c = 0; c <= components; ++c) {
                if (!key[std::size_t(c)].is_number()) return Fail(error, kat, "must hold numbers");
                const double v = key[std::size_t(c)].get<double>();
                // Checked as a double, before narrowing: 1e300 is refused here instead of turning
                // into a float infinity.
                if (!std::isfinite(v) || std::fabs(v) > 1e6)
                    return Fail(error, kat, "a number is out of range");
                if (c == 0)
                    out.Time = float(v);
                else
                    out.Value[c - 1] = float(v);
            }
            // Compares after rounding to float, like the length. As a double, a key at 0.7 would
            // lie just past a 0.7 s clip, whose float length is about 0.69999999.
            if (out.Time < 0.0f || out.Time > length) return Fail(error, kat, "time is outside the clip");
            // Equal times pass, which lets two keys form a sudden jump.
            if (!curve.Keys.empty() && out.Time < curve.Keys.back().Time)
                return Fail(error, kat, "keys must be in time order");
            curve.Keys.push_back(out);
        }
        // Comes after the keys are checked, so a curve with bad keys takes up no channel.
        curve.Channel = ChannelOf(path, property, cat, error);
        if (curve.Channel < 0) return false;
        // Equal pairs share an index, so comparing channels is enough to find a duplicate. Curves
        // for different properties of one part are accepted.
        for (const AnimationCurve& other : motion.Curves)
            if (other.Channel == curve.Channel)
                return Fail(error, cat, "a second curve for '" + path + "' " + name);
        motion.Curves.push_back(std::move(curve));
    }
    return true;
}

} // namespace wh
