#pragma once
// The label over an army on the battle screen: its name on a background of
// its colour, or the "own army" marker instead of the name on the player's.
// Parts (children by name): "Text_Name", "Text_Combat", "BG", "Self", and
// the corner markers "BottomLeft" and "TopRight" that give its size.
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class GroupStateItem : public wh::Behaviour {
public:
    wh::Ref<wh::Text> PlayerName, Combat;
    wh::Ref<wh::Image> backGround;
    wh::Ref<wh::SceneObject> obj_self;
    wh::Ref<wh::Transform> left_bottom, right_top;

    void SetBaseValue(const std::string& name, const glm::vec4& color, bool isself);

    void Awake() override { Bind(); }

private:
    void Bind();
    bool Bound_ = false;
};

} // namespace game
