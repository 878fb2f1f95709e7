#pragma once
// Shared by the store, bag and pop-up tests: taps on a row's own widgets
// (rows made from one template share their names, so paths cannot tell them
// apart) and the rows of a shown screen.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "support/GameHarness.h"

namespace game::test {

/// A tap at the centre of `child` under `row` ("" for the row itself).
inline wh::TapResult TapIn(GameHarness& game, wh::SceneObject& row, const std::string& child = {}) {
    wh::Transform* t = child.empty() ? &row.GetTransform() : row.GetTransform().Find(child);
    if (!t) return {false, "no child '" + child + "'", nullptr};
    if (!t->GetObject().ActiveInHierarchy()) return {false, "'" + child + "' is hidden", nullptr};
    glm::vec2 at;
    if (!wh::UiTestDriver::ScreenCenter(t->GetObject(), at)) return {false, "no rect", nullptr};
    return wh::UiTestDriver::TapAt(game.World(), at);
}

inline bool ChildShown(wh::SceneObject& row, const std::string& child) {
    wh::Transform* t = row.GetTransform().Find(child);
    return t && t->GetObject().ActiveInHierarchy();
}

} // namespace game::test
