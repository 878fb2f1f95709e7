#pragma once
// A scene file, "Scenes/<Name>.json":
//
//   {
//     "objects": [                                   root objects, built in order
//       {"name": "Main", "components": [{"type": "Main", "TestLevel": false}]},
//       {"template": "Prefabs/UIRoot", "name": "UIRoot"}
//     ],
//     "points": [                                    named points (spawn points)
//       {"name": "Spawn_Red", "position": [0, 0, -20], "rotation": [0, 180, 0]}
//     ],
//     "ground": {...}, "obstacles": [...], "lights": [...], "cameras": [...]
//   }
//
// Objects are template nodes (TemplateDocument.h); their ids are shared by
// every object of the file, so one root object may reference another.
// Point rotations are Euler degrees and optional. Every other top-level
// section is kept as it is on Scene::Data() for the systems that read it
// (navigation: "ground", "obstacles"; rendering: "lights", "cameras").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateDocument.h"
#include "engine/core/Scene.h"

namespace wh {

class AssetDatabase;

class SceneAsset : public Asset {
public:
    static constexpr const char* Kind = "Scene";
    static constexpr std::size_t MaxPoints = 10000; ///< named points per scene

    /// Parses and validates a scene file; null with `reason` when malformed.
    static std::shared_ptr<SceneAsset> Parse(const std::string& path, std::string_view text,
                                             AssetDatabase& db, std::string& reason);

    const TemplateDocument& Objects() const { return *Objects_; }
    const std::vector<NamedPoint>& Points() const { return Points_; }
    /// The sections other than "objects" and "points".
    const nlohmann::json& Data() const { return Data_; }

private:
    std::shared_ptr<const TemplateDocument> Objects_;
    std::vector<NamedPoint> Points_;
    nlohmann::json Data_ = nlohmann::json::object();
};

} // namespace wh
