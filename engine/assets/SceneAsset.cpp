/*
 * Turns the text of a scene file into a SceneAsset: named points, the node document for its
 * objects, and the remaining sections as plain JSON. Parse runs these steps in sequence and
 * returns null at the first failure, so a half-read scene never reaches the caller. The node
 * document takes over the parsed JSON, so everything else has to be read out first.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/JsonText.h"
#include "engine/core/Transform.h"

namespace wh {

namespace {

// Exactly three numbers are accepted. On failure `out` may already hold the first components, so
// callers give up on the point.
bool ReadVec3(const nlohmann::ordered_json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
        out[int(i)] = v[i].get<float>();
    }
    return true;
}

// Stops at the first bad point, leaving the earlier ones in `out`; Parse then discards the whole
// asset. Names must be non-empty, but duplicates are not rejected here.
bool ReadPoints(const nlohmann::ordered_json& points, std::vector<NamedPoint>& out, std::string& reason) {
    if (!points.is_array()) {
        reason = "'points' is not an array";
        return false;
    }
    if (points.size() > SceneAsset::MaxPoints) {
        reason = "more than " + std::to_string(SceneAsset::MaxPoints) + " points";
        return false;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        const std::string which = "point " + std::to_string(i);
        if (!p.is_object()) {
            reason = which + " is not an object";
            return false;
        }
        NamedPoint np;
        auto name = p.find("name");
        if (name == p.end() || !name->is_string() || name->get<std::string>().empty()) {
            reason = which + " has no name";
            return false;
        }
        np.Name = name->get<std::string>();
        auto pos = p.find("position");
        if (pos == p.end() || !ReadVec3(*pos, np.Position)) {
            reason = "point '" + np.Name + "': 'position' is not [x, y, z]";
            return false;
        }
        // A missing rotation keeps NamedPoint's default, while one that is present but malformed
        // fails the scene.
        if (auto rot = p.find("rotation"); rot != p.end()) {
            glm::vec3 euler;
            if (!ReadVec3(*rot, euler)) {
                reason = "point '" + np.Name + "': 'rotation' is not [x, y, z] degrees";
                return false;
            }
            np.Rotation = Transform::FromEuler(euler);
        }
        out.push_back(std::move(np));
    }
    return true;
}

} // namespace

std::shared_ptr<SceneAsset> SceneAsset::Parse(const std::string& path, std::string_view text,
                                              AssetDatabase& db, std::string& reason) {
    nlohmann::ordered_json json;
    if (!JsonText::Parse(text, json, reason)) return nullptr;
    if (!json.is_object()) {
        reason = std::string("a scene is an object, not ") + json.type_name();
        return nullptr;
    }
    auto scene = std::make_shared<SceneAsset>();
    if (auto points = json.find("points"); points != json.end())
        if (!ReadPoints(*points, scene->Points_, reason)) return nullptr;
    // Must run before `json` is moved into the document below. A file with "objects", "points" and
    // "ground" leaves only "ground" in Data_.
    for (const auto& [key, value] : json.items())
        if (key != "objects" && key != "points") scene->Data_[key] = nlohmann::json(value);
    scene->Objects_ = TemplateDocument::Create(path, std::move(json), "objects", db, reason);
    if (!scene->Objects_) return nullptr;
    return scene;
}

} // namespace wh
