/*
 * Loads and unloads small scene files through the scene manager, stepping the world until the
 * manager reports that it is idle. A request starts an asynchronous operation and can store a
 * finish callback; later frames complete it, make the loaded scene active, run the callback and
 * drop the operation. The manager exposes one current operation and one stored callback, so
 * several tests overlap requests to show what the callback waits for. The last test brings in a
 * separate loader to check which scenes the manager makes active.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestWorld.h"
#include "engine/assets/SceneLoader.h"
#include "game/framework/MySceneManager.h"

using game::MySceneManager;
using game::test::ResourceTestWorld;

namespace {

// The base class is built first, so its world is in place when the manager is fetched and
// initialized. The scene files are written before a test can ask for them.
struct SceneWorld : ResourceTestWorld {
    SceneWorld() {
        Write(
            "Scenes/PVP2_dorv.json",
            R"({"objects": [{"name": "Arena"}], "points": [{"name": "Spawn_0", "position": [0, 0, -20]}]})");
        Write("Scenes/Level_1.json", R"({"objects": [{"name": "LevelRoot"}]})");
        Write("Scenes/Level_2.json", R"({"objects": [{"name": "LevelRoot2"}]})");
        Scenes = MySceneManager::Instance();
        Scenes->Initialize();
    }
    /// Steps until the manager has seen its operation done; the frames it took.
    int StepUntilIdle(int limit = 30) {
        int frames = 0;
        // The limit keeps an operation that does not finish from hanging the test run. An idle
        // manager gives 0 frames, while a result equal to the limit may mean that it is still
        // loading.
        while (Scenes->NowLoading() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    MySceneManager* Scenes = nullptr;
};

} // namespace

// The callback stores the name of the scene active at that moment, so activation has to happen
// before the callback runs and not just in the same frame.
TEST(MySceneManager, AnAdditiveLoadBecomesActiveAndRunsItsCallbackOnceWhenDone) {
    SceneWorld w;
    wh::Scene& first = w.World.ActiveScene();
    std::vector<std::string> seen;
    w.Scenes->LoadScene("PVP2_dorv", wh::LoadSceneMode::Additive,
                        [&] { seen.push_back("callback:" + w.World.ActiveScene().Name()); });
    EXPECT_TRUE(w.Scenes->NowLoading());
    ASSERT_NE(w.Scenes->AsyncOp(), nullptr);
    EXPECT_FALSE(w.Scenes->AsyncOp()->IsDone());

    const int frames = w.StepUntilIdle();
    EXPECT_GE(frames, wh::SceneLoader::MinLoadFrames);
    EXPECT_EQ(seen, std::vector<std::string>{"callback:PVP2_dorv"});
    EXPECT_FALSE(w.Scenes->NowLoading());
    EXPECT_EQ(w.Scenes->AsyncOp(), nullptr);
    EXPECT_FALSE(w.Scenes->HasFinishCallBack());
    EXPECT_NE(w.World.Find("Arena"), nullptr);
    // Additive: the first scene is still there, but no longer the active one.
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_NE(&w.World.ActiveScene(), &first);
    // Further frames after completion would run the callback again if it were still stored.
    w.Step(5);
    EXPECT_EQ(seen.size(), 1u);
}

// Level_1 must disappear with its objects when Level_2 is loaded in Single mode. The manager has
// to survive that replacement, which the unchanged Instance pointer shows.
TEST(MySceneManager, ASingleLoadReplacesTheLevelAndKeepsTheManagers) {
    SceneWorld w;
    w.Scenes->LoadScene("Level_1", wh::LoadSceneMode::Single);
    w.StepUntilIdle();
    ASSERT_NE(w.World.Find("LevelRoot"), nullptr);
    int calls = 0;
    w.Scenes->LoadScene("Level_2", wh::LoadSceneMode::Single, [&] { ++calls; });
    w.StepUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.World.Find("LevelRoot"), nullptr);
    EXPECT_NE(w.World.Find("LevelRoot2"), nullptr);
    EXPECT_EQ(w.World.ActiveScene().Name(), "Level_2");
    EXPECT_EQ(MySceneManager::Instance(), w.Scenes);
}

TEST(MySceneManager, ALevelChangeTracksTheLoadAndItsCallbackReportsBoth) {
    SceneWorld w;
    w.Scenes->LoadScene("Level_1", wh::LoadSceneMode::Additive);
    w.StepUntilIdle();
    int calls = 0;
    // Filled in inside the callback, since checking after StepUntilIdle could not tell whether the
    // old level went before or after the callback ran.
    bool oldGoneAtCallback = false;
    // The same step: unload the old level, load the new one.
    w.Scenes->UnloadScene("Level_1", wh::LoadSceneMode::Additive);
    w.Scenes->LoadScene("Level_2", wh::LoadSceneMode::Additive, [&] {
        ++calls;
        oldGoneAtCallback = w.World.FindScene("Level_1") == nullptr;
    });
    w.StepUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(oldGoneAtCallback);
    EXPECT_EQ(w.World.ActiveScene().Name(), "Level_2");
}

// The reverse order of a level change: the unload is requested last and becomes the tracked
// operation. It brings no callback of its own and must not wipe the one stored by the load.
TEST(MySceneManager, AnUnloadKeepsTheStoredCallback) {
    SceneWorld w;
    w.Scenes->LoadScene("Level_1", wh::LoadSceneMode::Additive);
    w.StepUntilIdle();
    int calls = 0;
    w.Scenes->LoadScene("Level_2", wh::LoadSceneMode::Additive, [&] { ++calls; });
    w.Scenes->UnloadScene("Level_1");
    EXPECT_TRUE(w.Scenes->HasFinishCallBack());
    w.StepUntilIdle();
    EXPECT_EQ(calls, 1); // run when the tracked unload was seen done
    EXPECT_EQ(w.World.FindScene("Level_1"), nullptr);
}

// The stored callback has to be taken out before it is run. Clearing it afterwards would erase the
// one that the inner load has just stored, and "second" would not be recorded.
TEST(MySceneManager, ACallbackThatStartsTheNextLoadKeepsThatLoadsCallback) {
    SceneWorld w;
    std::vector<std::string> order;
    w.Scenes->LoadScene("Level_1", wh::LoadSceneMode::Additive, [&] {
        order.push_back("first");
        w.Scenes->LoadScene("Level_2", wh::LoadSceneMode::Additive, [&] { order.push_back("second"); });
    });
    // Stops at the first callback. StepUntilIdle would not do here, because the inner load starts
    // before the manager becomes idle and the loop would run on through both.
    for (int i = 0; i < 30 && order.empty(); ++i)
        w.Step();
    ASSERT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_TRUE(w.Scenes->NowLoading());
    EXPECT_TRUE(w.Scenes->HasFinishCallBack());
    w.StepUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(w.Scenes->NowLoading());
}

// Activation is held back before the first step, so the load cannot finish early. Ten frames later
// the progress rests at HeldProgress and the operation is still open; releasing it lets the
// callback run.
TEST(MySceneManager, HeldActivationHoldsTheCallbackUntilReleased) {
    SceneWorld w;
    int calls = 0;
    w.Scenes->LoadScene("PVP2_dorv", wh::LoadSceneMode::Additive, [&] { ++calls; });
    w.Scenes->AsyncOp()->SetAllowSceneActivation(false);
    w.Step(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(w.Scenes->NowLoading());
    EXPECT_FLOAT_EQ(w.Scenes->AsyncOp()->Progress(), wh::SceneLoader::HeldProgress);
    w.Scenes->AsyncOp()->SetAllowSceneActivation(true);
    w.StepUntilIdle();
    EXPECT_EQ(calls, 1);
}

// Failure ends the operation like success does: the callback runs once, so a caller waiting on it
// is not stuck. The callback gets no result, and the active scene stays as it was.
TEST(MySceneManager, AMissingSceneIsReportedAndStillEndsTheOperation) {
    SceneWorld w;
    wh::Scene& before = w.World.ActiveScene();
    int calls = 0;
    w.Scenes->LoadScene("NoSuchLevel", wh::LoadSceneMode::Additive, [&] { ++calls; });
    w.StepUntilIdle();
    EXPECT_FALSE(w.Scenes->NowLoading());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.Log.Contains("Scenes/NoSuchLevel", wh::LogLevel::Error));
    EXPECT_EQ(&w.World.ActiveScene(), &before);
}

// Loads made elsewhere are noticed on the next step and then made active. A scene from CreateScene
// does not count as a load, and once a load has been handled, a later SetActiveScene is left
// alone.
TEST(MySceneManager, EveryLoadBecomesActiveWhicheverLoaderMadeIt) {
    SceneWorld w;
    wh::Scene& first = w.World.ActiveScene();
    // Another loader of the same world (the first scene's, a tool's).
    wh::SceneLoader other(w.World, wh::AssetDatabase::Global());
    wh::Scene* level = other.LoadScene("Level_1", wh::LoadSceneMode::Additive);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(&w.World.ActiveScene(), &first) << "an additive load alone leaves the active scene";
    w.Step();
    EXPECT_EQ(&w.World.ActiveScene(), level);

    // A scene made in code is no load, and the manager's own loads still win.
    wh::Scene& made = w.World.CreateScene("Scratch");
    w.Scenes->LoadScene("Level_2", wh::LoadSceneMode::Additive);
    w.StepUntilIdle();
    EXPECT_NE(&w.World.ActiveScene(), &made);
    EXPECT_EQ(w.World.ActiveScene().Name(), "Level_2");
    // Nothing new: the active scene a level chose stays.
    w.World.SetActiveScene(*level);
    w.Step(3);
    EXPECT_EQ(&w.World.ActiveScene(), level);
}
