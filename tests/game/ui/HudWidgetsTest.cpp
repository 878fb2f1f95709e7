#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../battle/PastTheTutorial.h"
#include "BattleScreenSupport.h"
#include "game/battle/HP.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/UnitManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenProjection.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/skills/BuffBase.h"
#include "game/ui/hud/ArrowItem.h"
#include "game/ui/hud/BuffIconList.h"
#include "game/ui/hud/BuffItem.h"
#include "game/ui/hud/HPUI.h"
#include "game/ui/hud/PlayerHPItem.h"
#include "game/ui/hud/ScreenAnchor.h"
#include "game/ui/hud/TextFit.h"
#include "support/GameHarness.h"

using game::HPUI;
using game::PlayerHPItem;

namespace {

/// Doubles x and y and keeps the depth: easy to read expectations.
struct DoublingProjection : wh::ScreenProjection {
    glm::vec3 WorldToScreenPoint(const glm::vec3& w) const override { return {2 * w.x, 2 * w.y, w.z}; }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& s) const override { return s; }
    wh::Ray ScreenPointToRay(const glm::vec2& s) const override { return {glm::vec3(s, 0.0f), {0, 0, 1}}; }
};

std::vector<PlayerHPItem*> Numbers() {
    wh::SceneObject* view = game::UIManager::Instance().GetView(HPUI::NAME);
    return view ? view->GetComponentsInChildren<PlayerHPItem>(true) : std::vector<PlayerHPItem*>{};
}

PlayerHPItem* Running() {
    for (PlayerHPItem* n : Numbers())
        if (n->Running()) return n;
    return nullptr;
}

} // namespace

// A point behind the camera is mirrored (the whole screen point times -1);
// one in front is kept. The widget lands on the UI point of the result.
TEST(ScreenAnchor, BehindTheCameraIsMirrored) {
    const DoublingProjection camera;
    const struct {
        glm::vec3 world, screen;
    } cases[] = {{{10, 20, 5}, {20, 40, 5}}, {{10, 20, -5}, {-20, -40, 5}}, {{-3, 4, 0}, {-6, 8, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(game::ScreenAnchor::ToScreen(camera, c.world), c.screen) << c.world.z;

    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    wh::SceneObject& widget = game.World().CreateObject("Widget");
    game::ScreenAnchor::Place(widget.GetTransform(), camera, {10, 20, -5});
    const glm::vec3 expected = game::ScreenAnchor::UIWorldPoint({-20, -40, 5}, 0);
    EXPECT_FLOAT_EQ(widget.GetTransform().Position().x, expected.x);
    EXPECT_FLOAT_EQ(widget.GetTransform().Position().y, expected.y);
    EXPECT_FLOAT_EQ(widget.GetTransform().LocalPosition().z, 0.0f);
}

// The 2D layer keeps 20 numbers: the 21st change in flight shows nothing.
// A gain reads "+n" in green, a loss (and a change of 0) the loss form in
// red; a number fades over the end of its rise and comes back after 0.5 s.
TEST(HPUI, TwentyNumbersGainAndLossForms) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    ASSERT_NE(wh::Camera::Main(game.World()), nullptr);
    HPUI::ShowHP({0, 0, 10}, 5); // not shown: nothing happens
    game.Show(HPUI::NAME);
    auto* layer = game::UIManager::Instance().GetGameUIBase<HPUI>(HPUI::NAME);
    ASSERT_EQ(layer->FreeCount(), 20u);
    EXPECT_EQ(Numbers().size(), 21u) << "the template and its 20 copies";

    HPUI::ShowHP({0, 0, 10}, 12);
    PlayerHPItem* gain = Running();
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->Shown(), "+12");
    EXPECT_EQ(gain->Color(), glm::vec4(0, 1, 0, 1));
    game.StepSeconds(0.35);
    EXPECT_NEAR(gain->Alpha(), 0.75f, 0.1f) << "the fade starts 0.2 s before the rise ends";
    game.StepSeconds(0.2);
    EXPECT_FALSE(gain->Running());
    EXPECT_EQ(layer->FreeCount(), 20u) << "back in the queue";

    for (float change : {-7.0f, 0.0f}) {
        HPUI::ShowHP({0, 0, 10}, change);
        PlayerHPItem* loss = Running();
        ASSERT_NE(loss, nullptr);
        EXPECT_EQ(loss->Shown(), change == 0 ? "-0" : "-7");
        EXPECT_EQ(glm::vec3(loss->Color()), glm::vec3(1, 0, 0));
        game.StepSeconds(0.6);
    }

    for (int i = 0; i < 20; ++i) HPUI::ShowHP({0, 0, 10}, -1);
    EXPECT_EQ(layer->FreeCount(), 0u);
    HPUI::ShowHP({0, 0, 10}, -1);
    int running = 0;
    for (PlayerHPItem* n : Numbers()) running += n->Running();
    EXPECT_EQ(running, 20) << "the 21st shows nothing";
    game.StepSeconds(0.6);
    EXPECT_EQ(layer->FreeCount(), 20u);
}

// At most four buff icons, oldest first: a fifth buff evicts the oldest, a
// buff shown already is not shown twice, and icons are reused.
TEST(BuffIconList, FifthBuffEvictsTheOldest) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    wh::World& world = game.World();
    wh::SceneObject& bar = world.CreateObject("Bar");
    wh::SceneObject& parent = world.CreateObject("BuffParent", &bar.GetTransform());
    wh::SceneObject& tpl = world.CreateObject("BuffItem", &parent.GetTransform());
    tpl.AddComponent<wh::Image>();
    tpl.AddComponent<game::BuffItem>();
    auto* icons = bar.AddComponent<game::BuffIconList>();

    const auto& rows = wh::ConfigManager::Instance().BuffData->GetDataList();
    ASSERT_FALSE(rows.empty());
    game::BuffBase buffs[6];
    for (auto& b : buffs) b.mBuffData = rows.front();
    for (int i = 0; i < 5; ++i) icons->AddBuff(buffs[i]);
    icons->AddBuff(buffs[4]);
    const std::vector<const game::BuffBase*> expected{&buffs[1], &buffs[2], &buffs[3], &buffs[4]};
    EXPECT_EQ(icons->Shown(), expected);
    EXPECT_EQ(icons->IconOf(buffs[0]), nullptr);
    ASSERT_NE(icons->IconOf(buffs[4]), nullptr);
    EXPECT_EQ(icons->IconOf(buffs[4])->IconName(), rows.front()->Icon);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 5) << "the evicted icon was reused";

    icons->RemoveBuff(buffs[2]);
    icons->AddBuff(buffs[5]);
    EXPECT_EQ(icons->Shown().back(), &buffs[5]);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 5);

    bar.SetActive(false); // a disabled bar gives all its icons back
    EXPECT_TRUE(icons->Shown().empty());
    EXPECT_EQ(icons->IconOf(buffs[5]), nullptr);
}

// Names are shortened by characters: a Chinese name keeps whole characters.
TEST(TextFit, CountsCharactersNotBytes) {
    const std::string chinese = "\u9577\u57ce\u5b88\u885b\u8ecd"; // five characters, fifteen bytes
    EXPECT_EQ(game::TextFit::CharacterCount(chinese), 5u);
    EXPECT_EQ(game::TextFit::FirstCharacters(chinese, 3), "\u9577\u57ce\u5b88");
    const struct {
        std::string name;
        float width;
        std::string shown;
    } cases[] = {{chinese, 120, "\u9577\u57ce\u5b88\u2026"},
                 {chinese, 105, chinese},
                 {"Alexander", 130, "Ale\u2026"},
                 {"Al", 130, "Al\u2026"},
                 {"Zo\u00eb Li", 110, "Zo\u00eb\u2026"}};
    for (const auto& c : cases) EXPECT_EQ(game::TextFit::Shorten(c.name, c.width, 105, 3), c.shown) << c.name;
}

// An arrow told to close hides itself a second later.
TEST(ArrowItem, CloseHidesAfterOneSecond) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    wh::SceneObject& arrow = game.World().CreateObject("Arrow");
    auto* item = arrow.AddComponent<game::ArrowItem>();
    item->Close();
    EXPECT_TRUE(item->Closing());
    game.StepSeconds(0.9);
    EXPECT_TRUE(arrow.ActiveSelf());
    game.StepSeconds(0.2);
    EXPECT_FALSE(arrow.ActiveSelf());
}

// In a running match the HUD's layer puts up the HP changes of the player's
// own army over the unit hit; another army's hits stay world numbers only.
TEST(HPUI, AHitOnThePlayersArmyShowsANumberOverTheUnit) {
    game::test::ArenaMatch match;
    ASSERT_TRUE(match.Play());
    ASSERT_TRUE(match.Game.IsShowing(HPUI::NAME));
    game::PlayerUnit* chief = game::UnitManager::Instance().LocalPlayer();
    ASSERT_TRUE(chief);
    game::NPCUnit* other = nullptr;
    for (const auto& h : game::UnitManager::Instance().mUnits())
        if (auto* u = dynamic_cast<game::NPCUnit*>(h.Get());
            u && u != chief && u->selfGroup && !u->selfGroup->IsLocalPlayer() && !u->IsDead())
            other = u;
    ASSERT_TRUE(other);

    other->Damage(4, wh::GlobalConst::LAYER_NO, nullptr, nullptr);
    EXPECT_EQ(Running(), nullptr) << "another army's hit";

    const glm::vec3 at = chief->HPPosition();
    chief->Damage(5, wh::GlobalConst::LAYER_NO, nullptr, nullptr);
    PlayerHPItem* number = Running();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Shown(), "-5");
    const wh::Camera* camera = wh::Camera::Main(match.Game.World());
    ASSERT_TRUE(camera);
    const wh::Camera* ui = game::UIManager::Instance().UICamera();
    const glm::vec3 expected =
        game::ScreenAnchor::UIWorldPoint(game::ScreenAnchor::ToScreen(*camera, at), ui ? ui->NearClipPlane() : 0.0f);
    EXPECT_NEAR(number->GetTransform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(number->GetTransform().Position().y, expected.y, 1e-3f);

    game::UIManager::Instance().CloseGameUI("GameUI");
    match.Game.StepFrames(2);
    EXPECT_FALSE(match.Game.IsShowing(HPUI::NAME));
    game::HP::ShowHP(at, -3, true, false);
    EXPECT_EQ(game::HP::HPChanged.Count(), 0u) << "the layer stops listening when the HUD closes it";
}

// The speed button has no row of its own among the group skills: its icon
// comes with the layout and is one of the shipped pictures.
TEST(GameUI, TheSpeedButtonShowsItsIcon) {
    game::test::ArenaMatch match;
    ASSERT_TRUE(match.Play());
    wh::SceneObject* view = game::UIManager::Instance().GetView("GameUI");
    ASSERT_TRUE(view);
    wh::Transform* icon = view->GetTransform().Find("SkillBar/Guide0_7/Icon");
    ASSERT_TRUE(icon);
    auto* image = icon->GetObject().GetComponent<wh::Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Sprite(), "Image/groupskill_1");
    ASSERT_TRUE(game::ResourceManager::Instance());
    EXPECT_TRUE(game::ResourceManager::Instance()->LoadSprite("groupskill_1")) << "the picture ships with the game";
}
