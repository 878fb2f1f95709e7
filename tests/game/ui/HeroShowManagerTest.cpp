#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "ProgressionScreenSupport.h"
#include "engine/ui/PointerHandlers.h"
#include "game/battle/UnitCharacter.h"
#include "game/ui/progression/HeroShowManager.h"
#include "game/ui/progression/ShowHeroDrag.h"

using game::HeroShowManager;
using game::HeroShowType;
using namespace game::test;

namespace {

/// The model's turn about the vertical axis, in degrees (-180, 180].
float Yaw(const wh::SceneObject& model) {
    const glm::vec3 f = model.GetTransform().Rotation() * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

std::uint32_t HeroId(int i) {
    return wh::ConfigManager::Instance().NPCData->GetAllHeroInlist()[std::size_t(i)]->ID;
}

} // namespace

// Hero A, then B, then A again makes two models and reuses A's, which comes
// back unturned and with the new tint; closing the hero viewport keeps the
// cache, closing the dialogue viewport destroys it.
TEST(HeroShowManager, HeroViewportCachesModelsDialogueViewportDropsThem) {
    GameHarness game;
    Started(game);
    HeroShowManager& show = *HeroShowManager::Instance();
    game::HeroShowBase& hero = *show.Viewport(HeroShowType::Hero);
    show.Open(HeroShowType::Hero);
    EXPECT_TRUE(hero.IsOpen());

    wh::SceneObject* a = show.ShowHero(HeroShowType::Hero, HeroId(0), glm::vec4(1, 0, 0, 1), {});
    ASSERT_NE(a, nullptr);
    a->GetTransform().SetLocalEulerAngles({0, 45, 0});
    wh::SceneObject* b = show.ShowHero(HeroShowType::Hero, HeroId(1), glm::vec4(0, 1, 0, 1), {});
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->ActiveSelf()) << "the model of A is hidden while B shows";
    wh::SceneObject* again = show.ShowHero(HeroShowType::Hero, HeroId(0), glm::vec4(0, 0, 1, 1), {});
    EXPECT_EQ(again, a);
    EXPECT_EQ(hero.CreatedCount(), 2);
    EXPECT_EQ(hero.CachedCount(), 2u);
    EXPECT_NEAR(Yaw(*a), 0.0f, 1e-3f);
    EXPECT_EQ(hero.CurShow()->Character->Tint(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(a->Layer(), show.ShowLayer);
    EXPECT_EQ(show.GetCurShowHero(HeroShowType::Hero), a);

    show.Close(HeroShowType::Hero);
    EXPECT_FALSE(hero.IsOpen());
    show.Open(HeroShowType::Hero);
    EXPECT_EQ(show.ShowHero(HeroShowType::Hero, HeroId(1), glm::vec4(1), {}), b);
    EXPECT_EQ(hero.CreatedCount(), 2) << "reopened from the cache";

    game::HeroShowBase& dialogue = *show.Viewport(HeroShowType::Dialogue);
    show.Open(HeroShowType::Dialogue);
    ASSERT_NE(show.ShowHero(HeroShowType::Dialogue, HeroId(0), glm::vec4(1), {}), nullptr);
    show.Close(HeroShowType::Dialogue);
    EXPECT_EQ(dialogue.CachedCount(), 0u);
    show.Open(HeroShowType::Dialogue);
    show.ShowHero(HeroShowType::Dialogue, HeroId(0), glm::vec4(1), {});
    EXPECT_EQ(dialogue.CreatedCount(), 2) << "made anew after the close";

    EXPECT_EQ(show.ShowHero(HeroShowType::Hero, 999999, glm::vec4(1), {}), nullptr);
    EXPECT_TRUE(game.LogContains("没有找到模型， npcid = 999999", wh::LogLevel::Error));
}

// A drag of 90 pixels to the right turns the model 90 degrees about the
// world's downward axis; dragging back turns it back.
TEST(HeroShowManager, DragTurnsOneDegreePerPixel) {
    GameHarness game;
    Started(game);
    HeroShowManager& show = *HeroShowManager::Instance();
    show.Open(HeroShowType::Hero);
    wh::SceneObject* model = show.ShowHero(HeroShowType::Hero, HeroId(0), glm::vec4(1), {});
    ASSERT_NE(model, nullptr);
    wh::SceneObject& holder = game.World().CreateObject("DragHolder");
    game::ShowHeroDrag* drag = holder.AddComponent<game::ShowHeroDrag>();

    wh::PointerEventData e;
    e.Position = {100, 500};
    drag->OnBeginDrag(e);
    for (float x : {130.0f, 160.0f, 190.0f}) {
        e.Position = {x, 500};
        drag->OnDrag(e);
    }
    // Turning about -Y by +90: the model's forward goes from +Z to -X.
    EXPECT_NEAR(Yaw(*model), -90.0f, 1e-2f);
    e.Position = {100, 520};
    drag->OnDrag(e);
    EXPECT_NEAR(Yaw(*model), 0.0f, 1e-2f);
}

// Three actions are played in order by three manual changes; the fourth
// starts again with the first.
TEST(HeroShowManager, ActionChangesCycleThroughTheList) {
    GameHarness game;
    Started(game);
    HeroShowManager& show = *HeroShowManager::Instance();
    show.Open(HeroShowType::Hero);
    ASSERT_NE(show.ShowHero(HeroShowType::Hero, HeroId(0), glm::vec4(1), {4, 5, 6}), nullptr);
    const game::HeroShowBase& hero = *show.Viewport(HeroShowType::Hero);
    EXPECT_EQ(hero.CurActionIdx(), 0);
    for (int expected : {1, 2, 0, 1}) {
        show.ChangeAction(HeroShowType::Hero);
        EXPECT_EQ(hero.CurActionIdx(), expected);
    }
    game.StepSeconds(5.5);
    EXPECT_EQ(hero.CurActionIdx(), 1) << "a manual change cancels the automatic one";
    show.ShowHero(HeroShowType::Hero, HeroId(0), glm::vec4(1), {4, 5, 6});
    game.StepSeconds(5.2);
    EXPECT_EQ(hero.CurActionIdx(), 1) << "one automatic change 5 s after the showing";
}
