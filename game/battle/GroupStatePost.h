#pragma once
// The labels that float over every army on the battle screen: name, colour
// and combat value, placed each fixed step where the army's label anchor
// projects on the screen. A label of an army behind the camera is mirrored
// to the other side, and every label is kept inside the screen, so armies
// off screen stick to the nearest edge.
//
// The label template's parts: "Text_Name" and "Text_Combat" (texts), "Self"
// (the marker shown instead of the name on the player's label), and the
// corner markers "TopRight" and "BottomLeft" that give the label's size.
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/battle/LifeHandle.h"
#include "game/framework/MonoSingleton.h"

namespace game {

class PlayerGroup;

class GroupStatePost : public MonoSingleton<GroupStatePost> {
public:
    wh::Ref<wh::SceneObject> Template;            ///< the label template
    float minX = 0, minY = 0, maxX = 0, maxY = 0; ///< screen pixels a label's centre stays in

    /// Where a label goes for an anchor projected to `screen` (x, y pixels,
    /// z depth): mirrored through the origin when behind the camera (negative
    /// depth), then clamped into [minX, maxX] x [minY, maxY].
    static glm::vec2 LabelPosition(glm::vec3 screen, float minX, float minY, float maxX, float maxY);

    using MonoSingleton<GroupStatePost>::Init;
    void Init(wh::Camera* uiCamera, wh::Camera* roleCamera);
    /// Labels for armies created since Init.
    void CreateAddGroupState();
    void Destroy();

    bool Tracking() const { return _init; }
    /// The label of `group`, null without one.
    wh::SceneObject* Label(const PlayerGroup& group) const;
    std::size_t LabelCount() const { return _roles.size(); }

protected:
    void FixedUpdate() override;

private:
    void AddLabel(PlayerGroup& group, bool self);
    void Measure(wh::SceneObject& label);
    void OnCombat(PlayerGroup& group);

    wh::Ref<wh::Camera> _uiCamera, _roleCamera;
    bool _init = false;
    glm::vec2 _halfItemSize{0.0f};
    std::vector<std::pair<GroupHandle, wh::Ref<wh::SceneObject>>> _roles; ///< in creation order
    glm::vec3 _screenPos{0.0f};
};

} // namespace game
