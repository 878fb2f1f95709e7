// The menu battle in the running game: the home scene carries it, the home
// state prepares it hidden, and shown it runs bout after bout on its own.
#include <gtest/gtest.h>

#include "game/battle/WarExerciseGroup.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/battle/WarExerciseUnit.h"
#include "game/framework/Main.h"
#include "game/framework/StateMachine.h"
#include "PastTheTutorial.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(WarExerciseHome, RunsBoutAfterBoutOnItsOwn) {
    // A player past the tutorial: the home opens, not the first battle.
    GameHarness game{::game::test::PastTheTutorial(3)};
    game.StepFrames(2);
    ASSERT_STREQ(game.Main()->GetStateMachine().CurrentState()->Name(), "MenuState");
    game::WarExerciseSystem* menu = game::WarExerciseSystem::Existing();
    ASSERT_NE(menu, nullptr) << "the home scene has no menu battle";
    ASSERT_TRUE(menu->mIsInitialize());
    EXPECT_FALSE(menu->LocalData.Soldiers.empty()) << "the player's army has no soldier kinds";
    // The home opens on its PVP tab, which shows the menu battle behind it.
    ASSERT_TRUE(menu->IsShow());
    int bouts = 0;
    game::EWarExerciseGroupState last = menu->State();
    // A fresh army beats a computer army of thirteen (20 HP a hit) in about 35 s.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        game.StepFrames(1);
        const game::EWarExerciseGroupState now = menu->State();
        if (last == game::EWarExerciseGroupState::BornTime && now == game::EWarExerciseGroupState::Born) ++bouts;
        last = now;
    }
    EXPECT_GE(bouts, 2) << "new computer armies in 90 s";
    // The player's army is never beaten.
    ASSERT_NE(menu->LocalGroup(), nullptr);
    EXPECT_FALSE(menu->LocalGroup()->Die());
    EXPECT_EQ(menu->LocalGroup()->ActivateUnits().size(), 13u);

    // Leaving the home hides it; all its units are down.
    menu->Pause(true);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_TRUE(menu->EnemyGroup()->Die());
}

} // namespace
