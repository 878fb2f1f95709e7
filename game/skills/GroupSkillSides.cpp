/*
 * Builds the aim of a group skill, answers where that aim is now, and holds the one pointer
 * through which skills reach the registry. Handles are resolved again at each question, so an aim
 * that existed a moment ago can be gone at the next call.
 */
#include "game/skills/GroupSkillSides.h"

#include "engine/core/Transform.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/Unit.h"

namespace game {

namespace {
GroupSkillSides* CurrentSides = nullptr;
}

GroupSkillTarget GroupSkillTarget::OfUnit(game::Unit* unit) {
    GroupSkillTarget t;
    t.TargetUnit = UnitHandle(unit);
    return t;
}

GroupSkillTarget GroupSkillTarget::OfGroup(PlayerGroup* group) {
    GroupSkillTarget t;
    t.TargetGroup = GroupHandle(group);
    return t;
}

bool GroupSkillTarget::Exists() const {
    return TargetUnit.Get() != nullptr || TargetGroup.Get() != nullptr;
}

glm::vec3 GroupSkillTarget::Position() const {
    if (game::Unit* u = TargetUnit.Get()) return u->GetTransform().Position();
    if (PlayerGroup* g = TargetGroup.Get()) return g->GetTransform().Position();
    return glm::vec3(0.0f);
}

glm::quat GroupSkillTarget::Rotation() const {
    if (game::Unit* u = TargetUnit.Get()) return u->GetTransform().Rotation();
    if (PlayerGroup* g = TargetGroup.Get()) return g->GetTransform().Rotation();
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

GroupSkillSides* GroupSkillSides::Current() {
    return CurrentSides;
}

void GroupSkillSides::SetCurrent(GroupSkillSides* sides) {
    // Only the pointer is kept, so whoever sets a registry must clear it with null before that
    // registry is destroyed.
    CurrentSides = sides;
}

} // namespace game
