/*
 * Turns the JSON sections of a scene into checked shapes and build settings, offers ready-made
 * shapes to code, and writes a whole input as an exact text key. FromSceneData drives the parsing:
 * it hands each list to ReadList, which calls ReadShape per entry, and that reads single values
 * through ReadFloat and ReadVec. An absent value keeps its default, while a malformed one stops
 * the parse with a reason that gains its section and index on the way up.
 */
#include "engine/nav/NavBuildInput.h"

#include <cmath>
#include <cstdio>

namespace wh {

namespace {

using json = nlohmann::json;

// An absent key counts as success and leaves out untouched, so the value the caller put there is
// the default.
bool ReadFloat(const json& node, const char* key, float& out, std::string& error) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_number()) {
        error = std::string("'") + key + "' must be a number";
        return false;
    }
    // Checked as a double first: 1e300 does not fit a float, so it has to be refused before the
    // narrowing below.
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > NavBuildInput::MaxCoordinate) {
        error = std::string("'") + key + "' is out of range";
        return false;
    }
    out = float(v);
    return true;
}

/// Reads [a, b] or [a, b, c]; a two-number form fills x and z.
bool ReadVec(const json& node, const char* key, glm::vec3& out, bool allowTwo, std::string& error) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_array() || !(it->size() == 3 || (allowTwo && it->size() == 2))) {
        error = std::string("'") + key + (allowTwo ? "' must be two or three numbers" : "' must be three numbers");
        return false;
    }
    float v[3] = {0, 0, 0};
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& e = (*it)[i];
        if (!e.is_number() || !std::isfinite(e.get<double>()) || std::fabs(e.get<double>()) > NavBuildInput::MaxCoordinate) {
            error = std::string("'") + key + "' holds a bad number";
            return false;
        }
        v[i] = e.get<float>();
    }
    // A pair keeps the y already in out: [4, 6] over the default size (1, 1, 1) gives (4, 1, 6).
    out = it->size() == 2 ? glm::vec3(v[0], out.y, v[1]) : glm::vec3(v[0], v[1], v[2]);
    return true;
}

bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// On failure out may already hold the earlier shapes; FromSceneData passes a local input, so they
// do not reach its caller.
bool ReadList(const json& data, const char* section, bool ground, std::vector<NavShape>& out, std::string& error) {
    auto it = data.find(section);
    if (it == data.end() || it->is_null()) return true;
    const json* items = &*it;
    json wrapped;
    // A lone object is copied into a one-element array so the loop below handles both forms. The
    // array must outlive items, which points at it.
    if (it->is_object()) {
        wrapped = json::array({*it});
        items = &wrapped;
    }
    if (!items->is_array()) {
        error = std::string(section) + ": must be an array of shapes";
        return false;
    }
    // The count is checked before any shape is parsed, which bounds the work a huge list can
    // cause.
    if (items->size() > NavBuildInput::MaxShapes) {
        error = std::string(section) + ": more than " + std::to_string(NavBuildInput::MaxShapes) + " shapes";
        return false;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        NavShape shape;
        std::string why;
        if (!NavBuildInput::ReadShape((*items)[i], ground, shape, why)) {
            error = std::string(section) + "[" + std::to_string(i) + "]: " + why;
            return false;
        }
        out.push_back(shape);
    }
    return true;
}

} // namespace

NavShape NavShape::Box(glm::vec3 baseCenter, glm::vec3 size, float yaw) {
    return {NavShapeKind::Box, baseCenter, size, yaw};
}

// The second component of size is the extent in z, not in y.
NavShape NavShape::Quad(glm::vec3 center, glm::vec2 size, float yaw) {
    return {NavShapeKind::Quad, center, glm::vec3(size.x, 0.0f, size.y), yaw};
}

// Size holds the diameter in x and z; Radius() halves it again.
NavShape NavShape::Cylinder(glm::vec3 baseCenter, float radius, float height) {
    return {NavShapeKind::Cylinder, baseCenter, glm::vec3(radius * 2.0f, height, radius * 2.0f), 0.0f};
}

void NavShape::Footprint(glm::vec3 out[4]) const {
    const float yaw = glm::radians(Yaw);
    const float c = std::cos(yaw), s = std::sin(yaw);
    const float hx = Size.x * 0.5f, hz = Size.z * 0.5f;
    // Counter-clockwise seen from above (+Y), the winding Recast expects.
    const float local[4][2] = {{-hx, -hz}, {-hx, hz}, {hx, hz}, {hx, -hz}};
    for (int i = 0; i < 4; ++i) {
        const float x = local[i][0], z = local[i][1];
        // With Size x = 4, z = 2 and a yaw of 90, the corner (-2, -1) lands at (-1, 2) from the
        // center.
        out[i] = glm::vec3(Center.x + x * c + z * s, Center.y, Center.z - x * s + z * c);
    }
}

// Builds the shape in a local and assigns out after the last check, so a refused node leaves out
// as it was.
bool NavBuildInput::ReadShape(const nlohmann::json& node, bool ground, NavShape& out, std::string& error) {
    if (!node.is_object()) {
        error = "a shape must be an object";
        return false;
    }
    std::string kind = "box";
    if (auto it = node.find("shape"); it != node.end()) {
        if (!it->is_string()) {
            error = "'shape' must be a string";
            return false;
        }
        kind = it->get<std::string>();
    }
    NavShape s;
    // A known kind in the wrong list, such as a cylinder as ground, is refused just like an
    // unknown one.
    if (kind == "box") s.Kind = NavShapeKind::Box;
    else if (kind == "quad" && ground) s.Kind = NavShapeKind::Quad;
    else if (kind == "cylinder" && !ground) s.Kind = NavShapeKind::Cylinder;
    else {
        // Cut to 32 characters so a long string in the file cannot swell the message.
        error = "unknown shape '" + kind.substr(0, 32) + "'";
        return false;
    }
    if (!ReadVec(node, "center", s.Center, false, error)) return false;
    if (!ReadFloat(node, "yaw", s.Yaw, error)) return false;
    if (s.Kind == NavShapeKind::Cylinder) {
        float r = 0.5f, h = 1.0f;
        if (!ReadFloat(node, "radius", r, error) || !ReadFloat(node, "height", h, error)) return false;
        // A negative radius becomes a negative size here and is caught by the range check below.
        s.Size = glm::vec3(r * 2.0f, h, r * 2.0f);
        s.Yaw = 0.0f;
    } else {
        if (!ReadVec(node, "size", s.Size, s.Kind == NavShapeKind::Quad, error)) return false;
        if (s.Kind == NavShapeKind::Quad) s.Size.y = 0.0f;
    }
    const bool flat = s.Kind == NavShapeKind::Quad;
    // Cylinders are checked by diameter, so their radius may be at most half of MaxExtent, 10000
    // units.
    if (!InRange(s.Size.x, 1e-3f, MaxExtent) || !InRange(s.Size.z, 1e-3f, MaxExtent) ||
        !(flat || InRange(s.Size.y, 1e-3f, MaxExtent))) {
        error = std::string("size must be positive and at most ") + std::to_string(int(MaxExtent));
        return false;
    }
    out = s;
    return true;
}

bool NavBuildInput::FromSceneData(const nlohmann::json& data, NavBuildInput& out, std::string& error) {
    // Cleared first and filled only by the final move, which is what keeps it empty on every
    // failure.
    out = NavBuildInput{};
    // Data that is not an object has no sections and yields an empty input, not an error.
    if (!data.is_object()) return true;
    NavBuildInput in;
    if (!ReadList(data, "ground", true, in.Ground, error) || !ReadList(data, "obstacles", false, in.Obstacles, error))
        return false;
    if (auto it = data.find("navigation"); it != data.end() && !it->is_null()) {
        if (!it->is_object()) {
            error = "navigation: must be an object";
            return false;
        }
        NavBuildSettings& st = in.Settings;
        std::string why;
        if (!ReadFloat(*it, "cellSize", st.CellSize, why) || !ReadFloat(*it, "cellHeight", st.CellHeight, why) ||
            !ReadFloat(*it, "agentRadius", st.AgentRadius, why) || !ReadFloat(*it, "agentHeight", st.AgentHeight, why) ||
            !ReadFloat(*it, "agentClimb", st.AgentClimb, why) || !ReadFloat(*it, "agentSlope", st.AgentSlope, why)) {
            error = "navigation: " + why;
            return false;
        }
        // Checked once all six are read, so defaults and file values pass the same limits.
        if (!InRange(st.CellSize, 0.05f, 5.0f) || !InRange(st.CellHeight, 0.05f, 5.0f) ||
            !InRange(st.AgentRadius, 0.0f, 10.0f) || !InRange(st.AgentHeight, 0.05f, 50.0f) ||
            !InRange(st.AgentClimb, 0.0f, 10.0f) || !InRange(st.AgentSlope, 0.0f, 89.0f)) {
            error = "navigation: a setting is out of range";
            return false;
        }
    }
    out = std::move(in);
    return true;
}

// Hexadecimal floats print the exact value, so a difference in the last bit gives another key. The
// order of shapes counts as well: the same boxes listed in another order do not match.
std::string NavBuildInput::Key() const {
    std::string key;
    char buf[160];
    auto add = [&](const NavShape& s) {
        std::snprintf(buf, sizeof buf, "%d:%a,%a,%a:%a,%a,%a:%a;", int(s.Kind), double(s.Center.x), double(s.Center.y),
                      double(s.Center.z), double(s.Size.x), double(s.Size.y), double(s.Size.z), double(s.Yaw));
        key += buf;
    };
    const NavBuildSettings& st = Settings;
    std::snprintf(buf, sizeof buf, "S%a,%a,%a,%a,%a,%a|", double(st.CellSize), double(st.CellHeight),
                  double(st.AgentRadius), double(st.AgentHeight), double(st.AgentClimb), double(st.AgentSlope));
    key += buf;
    for (const auto& s : Ground) add(s);
    // Divides the lists, so a box moved from ground to obstacles changes the key.
    key += '|';
    for (const auto& s : Obstacles) add(s);
    return key;
}

} // namespace wh
