/*
 * Shows three developer buttons with empty actions while the component is enabled, keeping the
 * handle from Add so that disabling can remove the same group.
 */
#include "game/framework/SkillTest.h"

#include "game/framework/DeveloperButtons.h"

namespace game {

void SkillTest::OnEnable() {
    const glm::vec2 side(ButtonSide);
    Buttons_ = DeveloperButtons::Add("SkillTest", {{"Attack", {100, 100}, side, {}},
                                                   {"LookAT", {100, 200}, side, {}},
                                                   {"Distence", {100, 300}, side, {}}});
}

void SkillTest::OnDisable() {
    DeveloperButtons::Remove(Buttons_);
    Buttons_ = 0;
}

} // namespace game
