#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/assets/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIButton.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/DropItem.h"
#include "game/ui/home/PropMsgUI.h"
#include "support/GameHarness.h"

using game::PropMsgUI;
using game::UIManager;

namespace {

const wh::SpecialDropData& FirstSpecial() {
    return *wh::ConfigManager::Instance().SpecialDropData->GetDataList().front();
}

wh::DropPropData SpecialEntry() {
    return {wh::PropType::Special, FirstSpecial().ID - 1, 1};
}

PropMsgUI* Tooltip() {
    return UIManager::Instance().GetGameUIBase<PropMsgUI>(PropMsgUI::NAME);
}

} // namespace

// The block sits above the cell while it fits in half the canvas (with the
// gap), below it otherwise, and shifts inwards when it is too wide; the
// cell's own position does not enter the tests.
TEST(PropMsgUI, ShiftTable) {
    const glm::vec2 H{540.0f, 960.0f};
    const glm::vec2 o{0.0f, 20.0f};
    const struct {
        glm::vec2 h;
        glm::vec2 shift;
    } cases[] = {
        {{200.0f, 100.0f}, {0.0f, 120.0f}},            // fits: above, no sideways shift
        {{200.0f, 469.0f}, {0.0f, 489.0f}},            // 2h + 20 = 958 < 960: still above
        {{200.0f, 470.0f}, {0.0f, -490.0f}},           // 2h + 20 = 960: below
        {{270.0f, 100.0f}, {540.0f - 270.0f, 120.0f}}, // as wide as the canvas: shifted
    };
    for (const auto& c : cases) {
        const glm::vec2 s = PropMsgUI::Shift(c.h, H, o);
        EXPECT_FLOAT_EQ(s.x, c.shift.x) << c.h.x << "x" << c.h.y;
        EXPECT_FLOAT_EQ(s.y, c.shift.y) << c.h.x << "x" << c.h.y;
    }
}

// Opened from a cell's info click: the text of the special drop, and two
// frames later the block above the cell.
TEST(PropMsgUI, OpensFromTheCellAndSitsAboveIt) {
    GameHarness game;
    game.StepFrames(2);
    auto tpl = game::ResourceManager::Instance()->LoadUI("Items/PropItem");
    wh::SceneObject* cellObject = wh::Instantiate(*tpl, UIManager::Instance().MiddleCanvas());
    cellObject->GetTransform().SetLocalPosition({-100.0f, -300.0f, 0.0f});
    game.StepFrames(1);
    game::DropItem* drop = cellObject->GetComponent<game::DropItem>();
    drop->SetValue(SpecialEntry());
    game.StepFrames(1);
    const wh::TapResult tap = wh::UiTestDriver::Tap(game.World(), "MiddleCanvas/PropItem/Color");
    ASSERT_TRUE(tap) << tap.Reason;
    ASSERT_TRUE(game.IsShowing(PropMsgUI::NAME));
    EXPECT_EQ(game.Text("MiddleCanvas/PropMsgUI/Content/TextTitle"),
              game::CommonFunction::GetConstString(96));
    EXPECT_EQ(game.Text("MiddleCanvas/PropMsgUI/Content/TextContent"), FirstSpecial().Des());

    game.StepFrames(3);
    PropMsgUI* ui = Tooltip();
    const glm::vec2 h = ui->Content()->GetRect().Size() * 0.5f;
    const glm::vec3 at = ui->Content()->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, -100.0f, 1e-3f);
    EXPECT_NEAR(at.y, -300.0f + h.y + 20.0f, 1e-3f);

    // A gold cell has no info click: the touch goes to what lies behind.
    game::UIManager::Instance().CloseGameUI(PropMsgUI::NAME);
    drop->SetValue({wh::PropType::Gold, 0, 10});
    game.StepFrames(1);
    wh::UiTestDriver::Tap(game.World(), "MiddleCanvas/PropItem/Color");
    EXPECT_FALSE(game.IsShowing(PropMsgUI::NAME));
}

// A wrong or missing argument leaves the tooltip as it was.
TEST(PropMsgUI, WrongArgumentsAreRefused) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(PropMsgUI::NAME, wh::Args::Of(SpecialEntry(), glm::vec3(0.0f)));
    game.StepFrames(3);
    const std::string content = game.Text("MiddleCanvas/PropMsgUI/Content/TextContent");
    ASSERT_EQ(content, FirstSpecial().Des());
    for (const wh::Args& args :
         {wh::Args{}, wh::Args::Of(7, glm::vec3(0.0f)), wh::Args::Of(SpecialEntry())}) {
        game.Show(PropMsgUI::NAME, args);
        EXPECT_EQ(game.Text("MiddleCanvas/PropMsgUI/Content/TextContent"), content);
    }
    EXPECT_TRUE(game.LogContains("PropMsgUI: wants [DropPropData, world position]", wh::LogLevel::Error));
}

// A touch around the tooltip closes it and passes on once: the game's
// button under the touch is pressed exactly once (it ignores the submit
// pass), empty background only closes.
TEST(PropMsgUI, CloseTouchPassesThroughOnce) {
    GameHarness game;
    game.StepFrames(2);
    wh::SceneObject& button = game.World().CreateObject("Under", UIManager::Instance().BottomCanvas());
    button.SetLayer(UIManager::Instance().LayerShow());
    auto* rect = button.AddComponent<wh::RectTransform>();
    rect->SetSizeDelta({300.0f, 120.0f});
    button.AddComponent<wh::Image>();
    auto* ui = button.AddComponent<game::UIButton>();
    int presses = 0;
    ui->OnClick += wh::Delegate<void()>::Lambda([&] { ++presses; });
    game.StepFrames(1);

    game.Show(PropMsgUI::NAME, wh::Args::Of(SpecialEntry(), glm::vec3(0.0f, 800.0f, 0.0f)));
    game.StepFrames(3);
    ASSERT_TRUE(game.IsShowing(PropMsgUI::NAME));
    glm::vec2 centre{0.0f};
    ASSERT_TRUE(wh::UiTestDriver::ScreenCenter(button, centre));
    const wh::TapResult tap = wh::UiTestDriver::TapAt(game.World(), centre);
    ASSERT_TRUE(tap) << tap.Reason;
    EXPECT_FALSE(game.IsShowing(PropMsgUI::NAME));
    EXPECT_EQ(presses, 1);

    // Nothing under the touch: only the close.
    game.Show(PropMsgUI::NAME, wh::Args::Of(SpecialEntry(), glm::vec3(0.0f, 800.0f, 0.0f)));
    game.StepFrames(3);
    ASSERT_TRUE(game.IsShowing(PropMsgUI::NAME));
    ASSERT_TRUE(wh::UiTestDriver::TapAt(game.World(), {20.0f, 20.0f}));
    EXPECT_FALSE(game.IsShowing(PropMsgUI::NAME));
    EXPECT_EQ(presses, 1);
}
