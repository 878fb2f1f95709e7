/*
 * Runs the task screen inside a GameHarness and checks it from the outside. The tests put tasks,
 * liveness points or drop entries into the shared player and config data, show the screen, tap
 * buttons by their view path, then read back the screen's state, texts and visible nodes. Player,
 * screen and config tables are all reached through global accessors, so each test starts a harness
 * and steps two frames before touching them. Data is written before Show, because the checks read
 * what the screen builds from it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/services/GameADManager.h"
#include "game/ui/daily/LivenessItem.h"
#include "game/ui/daily/TaskItem.h"
#include "game/ui/daily/TaskUI.h"
#include "support/GameHarness.h"

using game::ETaskPage;
using game::ETaskState;
using game::ETaskType;
using game::TaskState;
using game::TaskUI;
using game::test::Shown;

namespace {

// Dereferences the pointer unchecked, so call it only once a harness is running and a player
// exists.
game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

// Looks the screen up afresh on each call and may be used only after Show, since callers
// dereference the result without a check.
TaskUI* Screen() {
    return game::UIManager::Instance().GetGameUIBase<TaskUI>(TaskUI::NAME);
}

// Tap and Text take the full path starting at the canvas, while Shown and ViewComponent take the
// screen's name and a path below it. Rows is of the second kind, so a tap on a row needs Root +
// RowPath(i).
const std::string Root = "MiddleCanvas/TaskUI/";
const std::string Rows = "Content/TaskList/Viewport/Content/";

/// The view path of list row `i` (rows are named by their index).
std::string RowPath(int i) {
    // Eight bytes hold seven characters and the terminator; row 3 becomes "00003".
    char name[8];
    std::snprintf(name, sizeof name, "%05d", i);
    return Rows + name;
}

// The id is both the map key and the task's own id, so the two cannot differ. Note that TaskState
// takes the target before the type, the reverse of the order here.
void Put(game::TaskMap& page, std::uint32_t id, ETaskState state, ETaskType type, int target = 5) {
    page.Set(id, std::make_shared<TaskState>(id, state, target, type));
}

/// A daily page with the four tasks of the sort example.
void SortExamplePage() {
    game::TaskMap& daily = Player().taskData->DailyTaskList;
    // Emptied first so that the page holds exactly these four tasks, added in neither id nor
    // display order; insertion order alone cannot satisfy the sort test.
    daily = {};
    Put(daily, 10001, ETaskState::Finished, ETaskType::Login, 1);
    Put(daily, 10003, ETaskState::Unlock, ETaskType::PVPNo1Num);
    Put(daily, 10005, ETaskState::Unclaimed, ETaskType::WatchAd);
    Put(daily, 10002, ETaskState::Unlock, ETaskType::PVPNumToday);
}

} // namespace

// The tab follows the id's range; ids past the achievements leave the tab.
TEST(TaskUI, TaskIdSelectsItsTab) {
    GameHarness game;
    game.StepFrames(2);
    // The ids sit on the edges of the ranges: 9999 and 10000, then 19999 and 20000. Id 0 has to
    // stay last, because the check after the loop expects the tab to be Main still.
    const struct {
        std::uint32_t id;
        ETaskPage page;
    } cases[] = {{15000, ETaskPage::Daily}, {20000, ETaskPage::Achievement}, {9999, ETaskPage::Main},
                 {10000, ETaskPage::Daily}, {19999, ETaskPage::Daily},       {29999, ETaskPage::Achievement},
                 {0, ETaskPage::Main}};
    for (const auto& c : cases) {
        EXPECT_EQ(TaskUI::PageOf(c.id), c.page) << c.id;
        game.Show(TaskUI::NAME, wh::Args::Of(c.id));
        EXPECT_EQ(Screen()->CurTaskPage(), c.page) << c.id;
        EXPECT_EQ(game::test::ViewComponent<wh::Toggle>(TaskUI::NAME, "Content/Tabs/ToggleDaily")->IsOn(),
                  c.page == ETaskPage::Daily);
        game.Tap(Root + "Content/BtnClose");
        // IsShowing is read only after 0.1 s of game time has passed since the tap on the close
        // button.
        game.StepSeconds(0.1);
        EXPECT_FALSE(game.IsShowing(TaskUI::NAME));
    }
    // Without an argument the last tab stays.
    game.Show(TaskUI::NAME);
    EXPECT_EQ(Screen()->CurTaskPage(), ETaskPage::Main);
    game.Tap(Root + "Content/Tabs/ToggleAchievement");
    EXPECT_EQ(Screen()->CurTaskPage(), ETaskPage::Achievement);
    game.Tap(Root + "Content/BtnClose");
    game.StepSeconds(0.1);
    game.Show(TaskUI::NAME);
    EXPECT_EQ(Screen()->CurTaskPage(), ETaskPage::Achievement);
}

// Unclaimed first, then in progress, finished last; ids ascending within a
// state. The rows show their state's button.
TEST(TaskUI, SortExampleListsClaimableFirstAndFinishedLast) {
    GameHarness game;
    game.StepFrames(2);
    SortExamplePage();
    // The cast passes the id with the same unsigned type as in the tab test; a bare literal would
    // be an int.
    game.Show(TaskUI::NAME, wh::Args::Of(std::uint32_t(15000)));
    std::vector<std::uint32_t> ids;
    for (const auto& t : Screen()->CurPageTaskStateList()) ids.push_back(t->TaskID);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{10005, 10002, 10003, 10001}));
    // Row indexes follow the sorted list: row 0 is 10005 (unclaimed), row 1 is 10002 (in progress)
    // and row 3 is 10001 (finished).
    EXPECT_TRUE(Shown(TaskUI::NAME, RowPath(0) + "/BtnGetAward"));
    EXPECT_FALSE(Shown(TaskUI::NAME, RowPath(0) + "/BtnGoTo"));
    EXPECT_TRUE(Shown(TaskUI::NAME, RowPath(1) + "/BtnGoTo"));
    EXPECT_TRUE(Shown(TaskUI::NAME, RowPath(3) + "/BtnFinished"));
    EXPECT_FALSE(Shown(TaskUI::NAME, RowPath(3) + "/BtnGetAward"));
    EXPECT_TRUE(Shown(TaskUI::NAME, "Content/Tabs/ToggleDaily/RedPoint"));

    // Claiming the first row moves it, finished, to the bottom.
    ASSERT_TRUE(game.Tap(Root + RowPath(0) + "/BtnGetAward"));
    game.StepFrames(2);
    ids.clear();
    for (const auto& t : Screen()->CurPageTaskStateList()) ids.push_back(t->TaskID);
    // 10005 is now finished as well and comes after 10001 by id. No unclaimed task is left on the
    // page, so the tab's red point goes out too.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{10002, 10003, 10001, 10005}));
    EXPECT_TRUE(Shown(TaskUI::NAME, RowPath(3) + "/BtnFinished"));
    EXPECT_FALSE(Shown(TaskUI::NAME, "Content/Tabs/ToggleDaily/RedPoint"));
}

// A sure reward in gold, gems or stamina offers the doubled claim, whose
// video pays twice over once; an item reward shows its cell and no double.
TEST(TaskUI, DoubleOnlyForCurrencyRewards) {
    GameHarness game;
    game.StepFrames(2);
    auto& drops = *wh::ConfigManager::Instance().DropData;
    const wh::DailyTaskData* row = wh::ConfigManager::Instance().DailyTaskData->GetData(10005);
    ASSERT_NE(row, nullptr);
    wh::DropData* drop = drops.GetData(row->AwardID);
    ASSERT_NE(drop, nullptr);
    // The loop edits this row of the shared drop table in place, so its entries are copied here
    // and put back after the last case.
    const auto saved = drop->DropProp;
    const std::uint32_t item = wh::ConfigManager::Instance().PropData->GetDataList().front()->ID;
    struct Case {
        wh::DropPropData entry;
        bool doubled;
    };
    for (const Case& c : {Case{{wh::PropType::Gold, 0, 120}, true}, Case{{wh::PropType::Prop, item, 2}, false}}) {
        SCOPED_TRACE(int(c.entry.PropType));
        // Clearing all slots leaves one entry as the whole reward. The rate is set after the entry
        // is copied in, as the copy would overwrite it.
        drop->DropProp = {};
        drop->DropProp[0] = c.entry;
        drop->DropProp[0].PropRate = 10000;
        game::TaskMap& daily = Player().taskData->DailyTaskList;
        daily = {};
        Put(daily, 10005, ETaskState::Unclaimed, ETaskType::WatchAd);
        game.Show(TaskUI::NAME, wh::Args::Of(std::uint32_t(10005)));
        const std::string r = RowPath(0);
        EXPECT_TRUE(Shown(TaskUI::NAME, r + "/BtnGetAward"));
        EXPECT_EQ(Shown(TaskUI::NAME, r + "/BtnDoubleAward"), c.doubled);
        EXPECT_EQ(Shown(TaskUI::NAME, r + "/AwardDouble"), c.doubled);
        EXPECT_EQ(Shown(TaskUI::NAME, r + "/Award/AwardProp"), !c.doubled);
        EXPECT_EQ(Shown(TaskUI::NAME, r + "/Award/Gold"), c.doubled);
        if (c.doubled) {
            EXPECT_EQ(game.Text(Root + r + "/Award/Gold/Text"), "120");
            EXPECT_EQ(game.Text(Root + r + "/AwardDouble/Gold/Text"), "240");
            const double gold = Player().GoldNum();
            ASSERT_TRUE(game.Tap(Root + r + "/BtnDoubleAward"));
            // The tap only notes which task waits for its video; the gold comes with the callback.
            EXPECT_EQ(Screen()->DoubleAwardTaskID(), 10005u);
            game::GameADManager::eventAwardVideoCallBack.Invoke("multipWelfareDaily"); // another screen's
            EXPECT_EQ(Player().GoldNum(), gold);
            game::GameADManager::eventAwardVideoCallBack.Invoke("multipTask");
            // The second identical callback must pay nothing: 2 x 120 gives 240, while paying
            // again would give 480.
            game::GameADManager::eventAwardVideoCallBack.Invoke("multipTask");
            game.StepFrames(1);
            EXPECT_EQ(Player().GoldNum(), gold + 240) << "twice over, once";
        }
        game.Tap(Root + "Content/BtnClose");
        game.StepSeconds(0.1);
    }
    drop->DropProp = saved;
}

// With 45 points the bar reads 45/60 at 0.75; reached unclaimed chests glow
// with their red point and get button, unreached ones show the plain
// background, and a claimed chest keeps only its reached background.
TEST(TaskUI, LivenessChestsAtFortyFivePoints) {
    GameHarness game;
    game.StepFrames(2);
    Player().taskData->DailyLiveness = 45;
    Player().taskData->DailyLivenessGet = {1};
    game.Show(TaskUI::NAME);
    EXPECT_EQ(game.Text(Root + "Content/Liveness/TextLiveness"), "45/60");
    EXPECT_FLOAT_EQ(game::test::ViewComponent<wh::Slider>(TaskUI::NAME, "Content/Liveness/Slider")->Value(), 0.75f);

    const auto& chests = Screen()->AllLivenessItem();
    ASSERT_EQ(chests.size(), wh::ConfigManager::Instance().LivenessData->GetDataList().size());
    std::string below, reached;
    for (const auto& chest : chests) {
        const int points = chest->Data()->Liveness;
        const std::string path = "Content/Liveness/AllItem/Liveness" + std::to_string(chest->Data()->ID);
        const bool claimed = chest->Data()->ID == 1;
        // A chest at exactly 45 points counts as reached; chest 1 is the one marked as claimed
        // above.
        const bool claimable = points <= 45 && !claimed;
        SCOPED_TRACE(path);
        EXPECT_EQ(Shown(TaskUI::NAME, path + "/BGFalse"), points > 45);
        EXPECT_EQ(Shown(TaskUI::NAME, path + "/BGTrue"), points <= 45);
        EXPECT_EQ(Shown(TaskUI::NAME, path + "/RedPoint"), claimable);
        EXPECT_EQ(Shown(TaskUI::NAME, path + "/BtnGet"), claimable);
        EXPECT_EQ(game::test::ViewObject(TaskUI::NAME, path + "/Gold/Eff")->ActiveSelf(), claimable);
        // Keeps the first unreached chest and the last claimable one. The assertions after the
        // loop make sure the table really had both kinds, so neither branch goes untested.
        if (points > 45 && below.empty()) below = path;
        if (claimable) reached = path;
    }
    ASSERT_FALSE(below.empty());
    ASSERT_FALSE(reached.empty());
    ASSERT_TRUE(game.Tap(Root + reached + "/BtnGet"));
    game.StepFrames(1);
    EXPECT_TRUE(Shown(TaskUI::NAME, reached + "/BGTrue"));
    EXPECT_FALSE(Shown(TaskUI::NAME, reached + "/RedPoint"));
    EXPECT_FALSE(Shown(TaskUI::NAME, reached + "/BtnGet"));
    EXPECT_FALSE(game::test::ViewObject(TaskUI::NAME, reached + "/Gold/Eff")->ActiveSelf());
}
