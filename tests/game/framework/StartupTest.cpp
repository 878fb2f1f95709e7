/*
 * Boots the game through GameHarness and checks what start-up leaves behind: the order of its
 * steps, where it stops on a failure, the state it ends in, and what the version check, the main
 * loop and the first scene do. Most tests that need to see inside the sequence rebind
 * StartupSequence entries in the harness's setup hook, which runs before the first scene.
 * FakeManagers collects the names of the entries it binds and the shows and closes of its screens
 * in one Calls list, so order across managers is compared as a plain list of strings. The fakes
 * have to outlive the harness, because the bound entries and screen factories point back into
 * them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerData.h"
#include "game/framework/FileUtils.h"
#include "game/framework/FirstScene.h"
#include "game/framework/GameState.h"
#include "game/framework/GlobalState.h"
#include "game/framework/InitState.h"
#include "game/framework/Main.h"
#include "game/framework/MenuState.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/Scheduler.h"
#include "game/framework/SoundManager.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/economy/GotoMarketUI.h"
#include "support/GameHarness.h"

using game::StartupEntry;
using game::StartupSequence;

namespace {

/// A screen that only notes its shows and closes ("ShowUI <name>"); each
/// show is noted, a show while shown too.
class NotingScreen : public game::UIBase {
public:
    // The list is held by reference, so its owner has to stay alive for as long as a screen made
    // here can still be shown or closed.
    explicit NotingScreen(std::vector<std::string>& calls) : Calls_(calls) {}
    // Marks the screen as one that may be shown again while open. The back key test counts on it:
    // two presses have to leave two "ShowUI ExitUI" notes.
    void OnInitialize(wh::Transform&) override { CanOpenRepeat = true; }
    void OnShow(const wh::Args&) override { Calls_.push_back("ShowUI " + ScreenName()); }
    void OnClose() override { Calls_.push_back("CloseUI " + ScreenName()); }

private:
    std::vector<std::string>& Calls_;
};

// Stand-ins for the managers that later folders provide: each entry point
// records what it was asked, in order. The screen manager is the real one,
// over noting screens.
struct FakeManagers {
    // Shared by the bound entries and the noting screens, so a manager's start and a screen's show
    // appear in the order they happened.
    std::vector<std::string> Calls;
    int GuideID = 0;
    bool SaveBeforeLoad = false; ///< the save sections were on disk when the player data loaded

    FakeManagers() = default;
    // The bound entries capture this object's address, so a copy would go on recording into the
    // original.
    FakeManagers(const FakeManagers&) = delete;
    FakeManagers& operator=(const FakeManagers&) = delete;
    // The tests declare the fakes before the harness, so this runs after the harness is gone and
    // no running game loses its screens.
    ~FakeManagers() {
        // The noting screens point here; the next boot registers the game's own.
        for (const auto& screen : game::UIManager_GetUIClass::KnownScreens())
            game::UIManager_GetUIClass::Remove(screen.Name);
    }

    // Binds a plain recorder to each entry that has no built-in step, then binds three of them
    // again with more behaviour. The later binding replaces the earlier one, so an entry still
    // records its name once per boot.
    void Install() {
        for (std::size_t i = 0; i < StartupSequence::EntryCount; ++i) {
            const auto entry = StartupEntry(i);
            // Built-in steps keep their real code; the tests look at their effects, such as the
            // stored version, the message bus and the states.
            if (StartupSequence::IsBuiltIn(entry)) continue;
            StartupSequence::Bind(
                entry, [this, entry] { Calls.push_back(std::string(StartupSequence::NameOf(entry))); });
        }
        // The tutorial's first start: a PVP battle when the guide id is 0.
        StartupSequence::Bind(StartupEntry::GuideManager, [this] {
            Calls.push_back("GuideManager.Initialize");
            if (GuideID != 0) return;
            // Set ahead of the state change, so that the battle type is already in place when
            // GameState loads.
            game::PlayerData::Instance()->GameType = game::EGameType::PVP;
            game::Main::Instance()->ChangeState("GameState");
        });
        // The saved guide id, as the player data would load it.
        StartupSequence::Bind(StartupEntry::PlayerData, [this] {
            Calls.push_back("PlayerData.Initialize");
            // Sampled at the moment the player data would load, which is how a test can tell
            // whether the version check had already written the sections by then.
            SaveBeforeLoad = SaveOnDisk();
            game::PlayerData* player = game::PlayerData::Instance();
            // Each boot gets a new base data object, so a guide id from an earlier case cannot
            // carry over: a case built with 3 sees 3 here.
            player->baseData = std::make_shared<game::PlayBaseData>();
            player->baseData->CurGuideID = GuideID;
        });
        StartupSequence::Bind(StartupEntry::UIManager, [this] {
            Calls.push_back(std::string(StartupSequence::NameOf(StartupEntry::UIManager)));
            // The factories are replaced before the real Initialize runs, so a screen opened by it
            // or by a later step is already a noting one.
            for (const auto& screen : game::UIManager_GetUIClass::KnownScreens())
                game::UIManager_GetUIClass::AddUnlisted(
                    screen.Name, [this] { return std::make_unique<NotingScreen>(Calls); });
            game::UIManager::Instance().Initialize();
        });
    }
    /// Every save section is written: the version check's wipe starts them afresh.
    static bool SaveOnDisk() {
        // Answers false at the first section without a file; true means that all ten exist
        // together.
        for (const char* section : {"PlayBaseData", "PlayerDataSoldier", "PlayerDataGroupSkill", "PlayerDataBag",
                                    "PlayerDataHero", "PlayerDataEquip", "PlayerDataMap", "PlayerDataTask",
                                    "PlayerDataHelp", "PlayerDataWelfare"})
            if (!std::filesystem::exists(game::FileUtils::SectionPath(section))) return false;
        return true;
    }
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : Calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
};

// Stores the guide id at once but defers Install to the setup hook. The options keep a reference
// to the fakes, so they must not outlive them.
GameHarnessOptions WithFakes(FakeManagers& fakes, int guideID) {
    fakes.GuideID = guideID;
    GameHarnessOptions o;
    o.setup = [&fakes] { fakes.Install(); };
    return o;
}

// Each probe below sits at an entry next to a built-in step and stores what it sees in a map. The
// expectations at the end then show on which side of that step the entry ran.
TEST(Startup, RunsTheSixteenStepsInOrder) {
    FakeManagers fakes;
    std::map<std::string, std::string> seen; // what an entry point saw of the built-in steps
    GameHarnessOptions o = WithFakes(fakes, 7);
    // Takes the place of the hook WithFakes put in, so it has to call Install itself. Install
    // comes first, since running it last would bind the plain recorders over the probes.
    o.setup = [&] {
        fakes.Install();
        StartupSequence::Bind(StartupEntry::ConfigManager, [&] {
            fakes.Calls.push_back("ConfigManager.LoadConfig");
            // The fallback "none" stands for a key that is not stored yet, so finding it here
            // proves that the configuration loads before the version check writes its value.
            seen["version before check"] = wh::Preferences::GetString("game_version", "none");
        });
        StartupSequence::Bind(StartupEntry::PlayerData, [&] {
            fakes.Calls.push_back("PlayerData.Initialize");
            seen["version after check"] = wh::Preferences::GetString("game_version", "none");
            seen["save before load"] = FakeManagers::SaveOnDisk() ? "fresh" : "none";
        });
        StartupSequence::Bind(StartupEntry::SoundManager, [&] {
            fakes.Calls.push_back("SoundManager.Initialize");
            // Static, because the bus is handed a reference and may use the observer after this
            // entry has returned. It asks for notification id 1, the id counted after step 8.
            static struct : game::IObserver {
                void OnRegister() override {}
                void OnRemove() override {}
                std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
                    return std::vector<std::uint32_t>{1};
                }
                void NotificationHandle(std::uint32_t, const wh::Args&) override {}
            } early;
            game::MessageCenter::Instance().RegisterObserver(early); // forgotten by step 8
        });
        StartupSequence::Bind(StartupEntry::UIManager, [&] {
            fakes.Calls.push_back("UIManager.Initialize");
            // One observer was registered for id 1 during the sound step, so a count of 0 means
            // the step in between emptied the bus.
            seen["bus after step 8"] = std::to_string(game::MessageCenter::Instance().ObserverCount(1));
        });
        StartupSequence::Bind(StartupEntry::CheckLastPray, [&] {
            fakes.Calls.push_back("PlayerDataWelfare.CheckLastPray");
            seen["states before step 14"] =
                game::Main::Instance()->GetStateMachine().FindState("InitState") ? "yes" : "no";
        });
        StartupSequence::Bind(StartupEntry::GuideManager, [&] {
            fakes.Calls.push_back("GuideManager.Initialize");
            auto& m = game::Main::Instance()->GetStateMachine();
            // Written as current/previous/global. The last step therefore finds the game past
            // InitState and already in MenuState, with the global state set.
            seen["state at step 16"] = std::string(m.CurrentState()->Name()) + "/" +
                                       m.PreviousState()->Name() + "/" +
                                       (m.GlobalState() ? m.GlobalState()->Name() : "none");
        });
    };
    GameHarness game{o};
    game.StepFrames(1);

    const std::vector<std::string> managers = {"GameAnalyticManager.Initialize",
                                               "MLocalizationManager.Initialize",
                                               "ConfigManager.LoadConfig",
                                               "PlayerData.Initialize",
                                               "SoundManager.Initialize",
                                               "UIManager.Initialize",
                                               "MySceneManager.Initialize",
                                               "Purchaser.Initialize",
                                               "GameADManager.Initialize",
                                               "TaskManager.Initialize",
                                               "RedPointManager.Initialize",
                                               "PlayerDataWelfare.CheckLastPray",
                                               "GuideManager.Initialize"};
    // Calls may hold other notes too, so just the manager names are kept. Repeats are kept as
    // well: a manager started twice would make the list too long and fail the comparison.
    std::vector<std::string> order;
    for (const auto& c : fakes.Calls)
        if (std::find(managers.begin(), managers.end(), c) != managers.end()) order.push_back(c);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "GameAnalyticManager.Initialize", "MLocalizationManager.Initialize",
                         "ConfigManager.LoadConfig", "PlayerData.Initialize",
                         "SoundManager.Initialize", "UIManager.Initialize", "MySceneManager.Initialize",
                         "Purchaser.Initialize", "GameADManager.Initialize", "TaskManager.Initialize",
                         "RedPointManager.Initialize", "PlayerDataWelfare.CheckLastPray",
                         "GuideManager.Initialize"}));
    EXPECT_EQ(seen["version before check"], "none");
    EXPECT_EQ(seen["version after check"], "1.1.2");
    EXPECT_EQ(seen["save before load"], "fresh") << "a first start wipes the save before it loads";
    EXPECT_EQ(seen["bus after step 8"], "0");
    EXPECT_EQ(seen["states before step 14"], "no");
    EXPECT_EQ(seen["state at step 16"], "MenuState/InitState/GlobalState");

    // The log walks the same sixteen steps.
    std::vector<std::string> steps;
    // Cuts each line at its colon, so "start-up 7/16: SoundManager.Initialize" becomes "start-up
    // 7/16".
    for (const auto& t : game.LogTexts(wh::LogLevel::Info))
        if (t.rfind("start-up ", 0) == 0) steps.push_back(t.substr(0, t.find(':')));
    // Has to be fatal: front() and back() below are undefined on an empty list.
    ASSERT_EQ(steps.size(), StartupSequence::EntryCount);
    EXPECT_EQ(steps.front(), "start-up 1/16");
    EXPECT_EQ(steps.back(), "start-up 16/16");
    // Compares by number, since as text "10/16" would sort before "2/16". The prefix "start-up "
    // is nine characters long, and stoi stops at the slash, so "start-up 10/16" gives 10.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(9)) < std::stoi(b.substr(9));
    }));
}

// Boots without a setup hook, so this test binds no manager. Start-up must still log its last step
// and reach a home with real screens.
TEST(Startup, UnboundManagersAreSkippedAndTheHomeIsReached) {
    GameHarness game;
    game.StepFrames(120);
    EXPECT_TRUE(game.LogContains("start-up 16/16: GuideManager.Initialize", wh::LogLevel::Info));
    EXPECT_TRUE(game.LogContains("StateMachine: enter MenuState", wh::LogLevel::Info));
    ASSERT_NE(game.Main(), nullptr);
    EXPECT_TRUE(game.Main()->IsInitialized());
    EXPECT_STREQ(game.Main()->GetStateMachine().CurrentState()->Name(), "MenuState");
    EXPECT_TRUE(game.IsShowing("BottomBarUI")) << "the home shell";
    EXPECT_FALSE(game.LogContains("", wh::LogLevel::Error));
    EXPECT_TRUE(game.IsShowing("PVPUI")) << "the arena tab's page is the first home page";
    EXPECT_FALSE(game.LogContains("BottomBarUI: \"PVPUI\" is not built yet", wh::LogLevel::Warning));
}

TEST(Startup, AStepThatCannotGoOnStopsStartUpWithItsStepAndReason) {
    struct Case {
        const char* name;
        std::function<void()> bind; ///< runs in the harness set-up, before the first scene
        // Holds the step's position as well as its name, so adding or moving a step changes these
        // texts too.
        const char* stoppedAt;      ///< the step named in the stop line
        const char* reason;
    };
    const Case cases[] = {
        {"a manager throws",
         [] {
             StartupSequence::Bind(StartupEntry::SoundManager,
                                   [] { throw std::runtime_error("no audio device"); });
         },
         "start-up 7/16: SoundManager.Initialize", "it threw: no audio device"},
        {"a manager throws something that is no exception",
         [] { StartupSequence::Bind(StartupEntry::TaskManager, [] { throw 42; }); },
         "start-up 12/16: TaskManager.Initialize", "it threw an unknown exception"},
        {"the first scene lost its UI root",
         [] {
             // Runs just before the screen manager's step looks for the root.
             StartupSequence::Bind(StartupEntry::SoundManager, [] {
                 // Step 7 runs shortly before step 9 looks for the root, so the root is destroyed
                 // at once; a deferred destroy could leave it there to be found.
                 wh::World& world = wh::World::Current();
                 if (wh::SceneObject* root = world.Find("/UIRoot")) world.DestroyImmediate(*root);
             });
         },
         "start-up 9/16: UIManager.Initialize", "the first scene has no \"/UIRoot\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarnessOptions o;
        o.setup = c.bind;
        // Built anew for each case, so the log, the quit request and the exit code belong to that
        // case alone.
        GameHarness game{o};
        game.StepFrames(2);
        // The expected line joins the three parts, for example "start-up stopped at start-up 7/16:
        // SoundManager.Initialize: it threw: no audio device".
        EXPECT_TRUE(game.LogContains(std::string("start-up stopped at ") + c.stoppedAt + ": " + c.reason,
                                     wh::LogLevel::Error));
        // A failed start does not leave a half-started game running: it asks the world to quit,
        // with exit code 1 to tell it from a normal end.
        EXPECT_TRUE(game.World().QuitRequested());
        EXPECT_EQ(game.World().ExitCode(), 1);
        // The steps after it never ran: no game state, no home.
        EXPECT_FALSE(game.LogContains("enter InitState"));
        // This is the last step's name, so its absence shows that the sequence did not carry on
        // past the failure.
        EXPECT_FALSE(game.LogContains("GuideManager.Initialize"));
    }
}

// What one guide id must lead to after two frames: the current and previous state, the screens
// shown and the music.
struct GuideCase {
    int GuideID;
    const char* Current;
    const char* Previous;
    // The complete list in order of showing; an additional or repeated show fails the case as much
    // as a missing one.
    std::vector<std::string> Screens;
    std::vector<std::string> Music; ///< music loops still playing (not fading out)
};

TEST(Startup, FinalStatesDependOnTheTutorialProgress) {
    const GuideCase cases[] = {
        // First run: the home prepares (and shows, while the battle screen the
        // first battle needs is not built), then the first battle takes over behind its loading screen.
        {0,
         "GameState",
         "MenuState",
         {"ShowUI ResourceUI", "ShowUI SettingUI", "ShowUI BottomBarUI", "ShowUI CoinFlyUI",
          "ShowUI LoadingPVPUI"},
         {}},
        {3,
         "MenuState",
         "InitState",
         {"ShowUI ResourceUI", "ShowUI SettingUI", "ShowUI BottomBarUI", "ShowUI CoinFlyUI"},
         {"bgm_home"}},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE("guide id " + std::to_string(c.GuideID));
        FakeManagers fakes;
        GameHarness game{WithFakes(fakes, c.GuideID)};
        game.StepFrames(2);
        auto& machine = game.Main()->GetStateMachine();
        EXPECT_STREQ(machine.CurrentState()->Name(), c.Current);
        EXPECT_STREQ(machine.PreviousState()->Name(), c.Previous);
        EXPECT_STREQ(machine.GlobalState()->Name(), "GlobalState");
        EXPECT_EQ(fakes.Matching("ShowUI"), c.Screens);
        // The home music starts in both cases; the battle stops it again.
        const game::SoundManager* sound = game::SoundManager::Existing();
        ASSERT_NE(sound, nullptr);
        // The current music keeps its name even after the battle has stopped it, so this alone
        // cannot tell the two cases apart; the list of loops still playing does.
        EXPECT_EQ(sound->CurrentMusic(), "bgm_home");
        EXPECT_EQ(sound->BgMusics(), c.Music);
        // Sorts the sounds by their loop flag. A loop that is fading out is still listed in
        // States, so "bgm_home" appears here in both cases although BgMusics is empty for guide id
        // 0.
        std::vector<std::string> loops, effects;
        for (const auto& st : sound->States())
            (st.loop ? loops : effects).push_back(st.item.name);
        EXPECT_EQ(loops, std::vector<std::string>{"bgm_home"}); // playing, or still fading out
        if (c.GuideID == 0) {
            // The home prepared the menu battle and the battle state hid it again.
            const game::WarExerciseSystem* menu = game::WarExerciseSystem::Existing();
            ASSERT_NE(menu, nullptr);
            // Initialized but not shown is the trace of a menu battle that was prepared and then
            // hidden; without the first check, one that was never prepared would pass too.
            EXPECT_TRUE(menu->mIsInitialize());
            EXPECT_FALSE(menu->IsShow());
            EXPECT_EQ(effects, std::vector<std::string>{"enter"});
            // CoinFlyUI was shown with the others but is missing from the closes, so it stays open
            // when the battle takes over.
            EXPECT_EQ(
                fakes.Matching("CloseUI"),
                (std::vector<std::string>{"CloseUI ResourceUI", "CloseUI SettingUI", "CloseUI BottomBarUI"}));
        }
    }
}

struct VersionCase {
    const char* Name;
    const char* Stored; ///< nullptr: no "game_version" yet
    // Stands for both effects of a wipe: the old preference is gone, and the save sections exist
    // before the player data loads.
    bool Cleared;
};

// Seeds the preferences on disk, boots, and looks for a marker key. The stored version ends up as
// "1.1.2" in all three cases, so it is the marker and the save sections that tell a wipe from a
// plain start.
TEST(Startup, CheckVersionClearsOnAFirstRunAndOnAnotherVersion) {
    const VersionCase cases[] = {
        {"first run", nullptr, true},
        {"another version", "1.0.9", true},
        {"same version", "1.1.2", false},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FakeManagers fakes;
        GameHarnessOptions o = WithFakes(fakes, 3);
        // Booting is held back so that the preferences can be written first; start-up has to find
        // them already on disk.
        o.boot = false;
        GameHarness game{o};
        {
            // Has its own block, so this store is gone before the game opens the same directory.
            wh::PreferenceStore prefs(game.DataDir());
            // The marker: a setting that has nothing to do with the version, so it can disappear
            // only through the wipe.
            prefs.SetInt("LOCAL_KEY_MUSIC", 1);
            if (c.Stored) prefs.SetString("game_version", c.Stored);
            ASSERT_TRUE(prefs.Save());
        }
        game.Boot();
        game.StepFrames(1);
        EXPECT_EQ(wh::Preferences::GetString("game_version"), "1.1.2");
        EXPECT_EQ(wh::Preferences::HasKey("LOCAL_KEY_MUSIC"), !c.Cleared);
        // Cleared (every section written afresh) before the player data loads.
        ASSERT_EQ(fakes.Matching("PlayerData.Initialize").size(), 1u);
        // With an unchanged version nothing writes the sections, and the case's data directory
        // starts without them, so the flag stays false.
        EXPECT_EQ(fakes.SaveBeforeLoad, c.Cleared);
    }
}

// Covers two duties of the main loop: advancing the scheduler's timers and answering the back key,
// which opens ExitUI and also writes the preferences to disk.
TEST(MainLoop, TicksTheSchedulerAndAnswersTheBackKey) {
    FakeManagers fakes;
    GameHarness game{WithFakes(fakes, 3)};
    game.StepFrames(1);

    int fired = 0;
    auto timer = game::OnScheduler::Lambda([&] { ++fired; });
    game::Scheduler::Instance().AddTimer(0.5f, true, timer);
    game.StepSeconds(2.0);
    // A repeating timer of 0.5 seconds fires four times in 2.0 seconds. A loop that ticked the
    // scheduler twice per frame would give about twice as many.
    EXPECT_EQ(fired, 4);

    // The prefs file holds what start-up wrote only once the back key flushed it.
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / "prefs.json"));
    game.PressBack();
    game.StepFrames(1);
    game.StepFrames(3); // released: no further show
    game.PressBack();
    game.StepFrames(1);
    // Two presses with three released frames between them give exactly two shows; treating the key
    // as still down in those frames would add more.
    EXPECT_EQ(fakes.Matching("ShowUI ExitUI").size(), 2u);
    // A second store reads the file itself, so the value found was really written and is not just
    // held in the running game's memory.
    wh::PreferenceStore onDisk(game.DataDir());
    EXPECT_EQ(onDisk.GetString("game_version"), "1.1.2");
}

// Back from the store page the rate offer opened, the rating reward is paid
// once; a plain pause pays nothing, and once paid the offer never pays again.
TEST(MainLoop, ResumeGrantsTheRateOfferOnlyWhenItWasOpened) {
    GameHarness game;
    game.StepFrames(2);
    game::PlayerData& player = *game::PlayerData::Existing();
    // The later checks compare with this balance, so they do not depend on how much gold a new
    // player starts with.
    const double gold = player.GoldNum();
    game.Pause();
    game.Resume();
    EXPECT_EQ(player.GoldNum(), gold) << "a plain pause";
    game.Show(game::GotoMarketUI::NAME);
    ASSERT_TRUE(game.Tap("MiddleCanvas/GotoMarketUI/Content/BtnGotoMarket"));
    EXPECT_TRUE(game::GotoMarketUI::IsGotoMarket);
    game.Pause();
    // Moves the clock instead of waiting. Three seconds away pay nothing, but they do not use up
    // the opened offer either: the next pause, of four seconds, pays without another tap on the
    // button.
    wh::Clock::Advance(3.0);
    game.Resume();
    EXPECT_EQ(player.GoldNum(), gold) << "back too soon to have rated";
    game.Pause();
    wh::Clock::Advance(4.0);
    game.Resume();
    EXPECT_EQ(player.GoldNum(), gold + 100000);
    EXPECT_FALSE(game::GotoMarketUI::GetGotoMarket()) << "rated: the offer does not come back";
    // Gives the offer's screen time to finish closing before it is checked.
    game.StepSeconds(0.2);
    EXPECT_FALSE(game.IsShowing(game::GotoMarketUI::NAME));
    game::GotoMarketUI::IsGotoMarket = true; // a stale flag
    game.Pause();
    game.Resume();
    EXPECT_EQ(player.GoldNum(), gold + 100000);
}

TEST(FirstScene, MainAndTheUIRootSurviveSceneLoads) {
    GameHarness game;
    game.StepFrames(1);
    wh::World& world = game.World();
    wh::SceneObject* main = world.Find("Main");
    wh::SceneObject* root = world.Find("/UIRoot");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(main->GetComponent<game::Main>(), nullptr);
    // Fatal, because the loop below fetches four children by index.
    ASSERT_EQ(root->GetTransform().ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const wh::SceneObject& child = root->GetTransform().GetChild(i)->GetObject();
        // Compares by position, so the order of the children under the root is fixed along with
        // their names.
        EXPECT_EQ(child.Name(), game::FirstScene::Children[i]);
        EXPECT_EQ(child.Layer(), wh::Layers::NameToLayer("UI"));
    }
    EXPECT_NE(world.Find("/UIRoot/TopCanvas"), nullptr);

    // Load another scene over the first one.
    wh::Scene& first = world.ActiveScene();
    wh::Scene& next = world.CreateScene("Next");
    // The new scene becomes active before the old one is unloaded, so the world has an active
    // scene throughout. After the unload, the reference to the first scene must not be used.
    world.SetActiveScene(next);
    world.UnloadScene(first);
    game.StepFrames(1);
    // Compares addresses: a new object with the same name would not pass, so Main has to be the
    // very one from before the load.
    EXPECT_EQ(world.Find("Main"), main);
    EXPECT_EQ(world.Find("/UIRoot/BottomCanvas"), &root->GetTransform().Find("BottomCanvas")->GetObject());
    // This is why they survive: both belong to the persistent scene and not to the one that was
    // unloaded.
    EXPECT_EQ(main->GetScene(), &world.PersistentScene());
    EXPECT_EQ(root->GetScene(), &world.PersistentScene());
}

// Boots once with the shipped scene file and once from a copy of the assets that lacks it, and
// expects the same objects and the same final state from both.
TEST(FirstScene, ComesFromTheSceneFileOrIsBuiltInCodeWhenItIsMissing) {
    for (const bool fileThere : {true, false}) {
        SCOPED_TRACE(fileThere ? "scene file" : "no scene file");
        GameHarnessOptions o;
        // The shipped assets without the first scene's file: the game still
        // needs its design tables to start.
        const auto noScene =
            std::filesystem::temp_directory_path() / ("warhost-no-first-scene-" + std::to_string(::getpid()));
        if (!fileThere) {
            // Clears what an earlier run may have left, since copying onto existing files without
            // an overwrite option fails. The process id in the name keeps test processes running
            // side by side apart.
            std::filesystem::remove_all(noScene);
            std::filesystem::copy(WARHOST_TEST_ASSETS, noScene, std::filesystem::copy_options::recursive);
            std::filesystem::remove(noScene / "Scenes" / "Main.json");
            o.assetsDir = noScene;
        }
        GameHarness game{o};
        game.StepFrames(1);
        // The error is expected exactly when the file is missing, so building in code while the
        // file is there would fail the first case.
        EXPECT_EQ(game.LogContains("building it in code", wh::LogLevel::Error), !fileThere);
        // Either way the same objects stand, and start-up reached the home.
        ASSERT_NE(game.World().Find("/UIRoot/UICamera"), nullptr);
        ASSERT_NE(game.Main(), nullptr);
        EXPECT_STREQ(game.Main()->GetStateMachine().CurrentState()->Name(), "MenuState");
        // Exactly one Main: the scene file and the fallback must not both create it.
        EXPECT_EQ(game.World().FindObjectsOfType<game::Main>().size(), 1u);
    }
    // The path is put together again because the variable ends with the loop body. If the
    // directory was never made, remove_all simply removes nothing.
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("warhost-no-first-scene-" + std::to_string(::getpid())));
}

TEST(FirstScene, QuitDropsTheMainInstance) {
    GameHarness game;
    game.StepFrames(1);
    EXPECT_NE(game::Main::Existing(), nullptr);
    // The instance has to be gone as soon as Quit returns, while the harness object itself still
    // exists.
    game.Quit();
    EXPECT_EQ(game::Main::Existing(), nullptr);
}

} // namespace
