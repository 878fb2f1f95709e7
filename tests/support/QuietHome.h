#pragma once
// Harness options for tests that open a screen themselves over the home.
#include "game/ui/home/BottomBarUI.h"
#include "support/GameHarness.h"

namespace game::test {

/// Harness options for a test that opens a screen itself: the home does
/// not offer the day's sign-in on its own first, so the screen starts from
/// the test's state.
inline GameHarnessOptions QuietHome(GameHarnessOptions options = {}) {
    auto setup = options.setup;
    options.setup = [setup] {
        if (setup) setup();
        BottomBarUI::CanOpenSign = false;
    };
    return options;
}

} // namespace game::test
