#pragma once
// A loaded scene: its root objects, its named points and the raw data other
// engine systems read from it (walkable ground and obstacles for navigation,
// lights, cameras).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace wh {

class SceneObject;

struct NamedPoint {
    std::string Name;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Scene {
public:
    std::uint32_t Id() const { return Id_; }
    const std::string& Name() const { return Name_; }
    const std::string& Path() const { return Path_; }
    bool IsLoaded() const { return Loaded_; }
    const std::vector<SceneObject*>& RootObjects() const { return Roots_; }

    const std::vector<NamedPoint>& Points() const { return Points_; }
    const NamedPoint* FindPoint(std::string_view name) const;
    void AddPoint(NamedPoint p) { Points_.push_back(std::move(p)); }

    /// The scene file's sections other systems read ("ground", "obstacles", ...).
    nlohmann::json& Data() { return Data_; }
    const nlohmann::json& Data() const { return Data_; }

private:
    friend class World;
    friend class SceneObject;
    std::uint32_t Id_ = 0;
    std::string Name_;
    std::string Path_;
    bool Loaded_ = false;
    std::vector<SceneObject*> Roots_;
    std::vector<NamedPoint> Points_;
    nlohmann::json Data_ = nlohmann::json::object();
};

} // namespace wh
