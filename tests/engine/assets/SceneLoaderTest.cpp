/*
 * Loads small scene files through the scene loader and checks what reaches the world, and when. An
 * asynchronous load reads and reports progress over several world steps, then builds all its
 * objects in one activation step and fires SceneLoaded; a synchronous one does the same inside the
 * call. A single load replaces the loaded scenes, an additive one joins them, and objects marked
 * to survive loads stay through both. A load that fails must leave the current scenes as they
 * were.
 */
#include "engine/assets/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace wh::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class SceneLoaderTest : public AssetDirTest {
protected:
    void SetUp() override {
        // The base creates Root and registers Linker; the files written next need the first and
        // the scene's components the second.
        AssetDirTest::SetUp();
        Write("Prefabs/Camp.json", R"({"name": "Camp", "id": "camp", "children": [{"name": "Tent"}]})");
        // Arena is listed before the Camp it refers to, so its reference can only be filled in
        // once all root objects exist. The "camp" id is given on the include as well, which makes
        // the included root visible to the scene.
        Write("Scenes/PVP2_dorv.json", R"({
            "objects": [
                {"name": "Arena", "components": [{"type": "Linker", "target": {"ref": "camp"}, "value": 2}]},
                {"template": "Prefabs/Camp", "id": "camp", "transform": {"position": [0, 0, 5]}}
            ],
            "points": [
                {"name": "Spawn_Red", "position": [0, 0, -20], "rotation": [0, 180, 0]},
                {"name": "Spawn_Blue", "position": [0, 0, 20]}
            ],
            "ground": {"size": [200, 200]},
            "obstacles": [{"box": [1, 1, 1]}],
            "lights": [], "cameras": [{"name": "Main"}]
        })");
        Write("Scenes/Home.json", R"({"objects": [{"name": "HomeRoot"}]})");
    }
    std::vector<std::string> Loaded; ///< "name:mode" per scene-loaded event
    // Captures the fixture, which outlives the loader each test creates in its body, so the
    // handler never runs on a dead object.
    Delegate<void(Scene&, LoadSceneMode)> Recorder =
        Delegate<void(Scene&, LoadSceneMode)>::Lambda([this](Scene& s, LoadSceneMode m) {
            Loaded.push_back(s.Name() + (m == LoadSceneMode::Single ? ":single" : ":additive"));
        });
};

TEST_F(SceneLoaderTest, AsyncLoadRisesOverThreeFramesThenActivates) {
    World world;
    AssetDatabase db(Root);
    SceneLoader loader(world, db);
    loader.SceneLoaded += Recorder;
    bool callbackSawDone = false;

    auto op = loader.LoadSceneAsync("PVP2_dorv");
    // Records what the operation says about itself while the callback runs: it must already be
    // done and have its scene by then, not just afterwards.
    op->OnCompleted([&](SceneOperation& o) { callbackSawDone = o.IsDone() && o.GetScene() != nullptr; });
    EXPECT_EQ(op->Progress(), 0.0f);
    std::vector<float> progress;
    // Two steps only; the third, which activates the scene, is taken separately so that the state
    // just before it can be checked.
    for (int frame = 0; frame < 2; ++frame) {
        world.Step(kFrame);
        progress.push_back(op->Progress());
        EXPECT_FALSE(op->IsDone()) << "frame " << frame + 1;
    }
    EXPECT_GT(progress[0], 0.0f);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_LT(progress[1], SceneLoader::HeldProgress);
    EXPECT_EQ(world.Find("Arena"), nullptr) << "nothing is built before activation";
    EXPECT_TRUE(Loaded.empty());

    world.Step(kFrame);
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(callbackSawDone);
    EXPECT_EQ(Loaded, (std::vector<std::string>{"PVP2_dorv:single"}));

    Scene* scene = op->GetScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(&world.ActiveScene(), scene);
    EXPECT_EQ(scene->Path(), "Scenes/PVP2_dorv");
    ASSERT_EQ(scene->RootObjects().size(), 2u);
    SceneObject* arena = world.Find("Arena");
    // Reaches Camp through its child, which also proves that Tent was built beneath it. The first
    // Find guards the chain against null, so a missing Tent fails an assertion and does not crash.
    SceneObject* camp =
        world.Find("/Camp/Tent") ? &world.Find("/Camp/Tent")->GetTransform().Parent()->GetObject() : nullptr;
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(arena->GetScene(), scene);
    // Camp.json sets no position; this one comes from the transform that the scene puts on the
    // include.
    EXPECT_EQ(camp->GetTransform().Position(), glm::vec3(0, 0, 5));
    EXPECT_EQ(arena->GetComponent<Linker>()->Target.Get(), camp)
        << "ids are shared by the scene's root objects";
    // Arena wakes knowing a target that is listed after it, so references are bound before the
    // first Awake in the scene.
    EXPECT_EQ(arena->GetComponent<Linker>()->TargetAtAwake, "Camp");

    ASSERT_EQ(scene->Points().size(), 2u);
    const NamedPoint* red = scene->FindPoint("Spawn_Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Position, glm::vec3(0, 0, -20));
    // Half a turn about y takes +z to -z. The dot product of two unit vectors is 1 when they
    // agree, which leaves room for rounding in the rotation.
    EXPECT_NEAR(glm::dot(red->Rotation * glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)), 1.0f, 1e-5f);
    // glm takes w first, so this is the identity: a point without a rotation is not turned.
    EXPECT_EQ(scene->FindPoint("Spawn_Blue")->Rotation, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(scene->Data()["ground"]["size"][0], 200);
    EXPECT_EQ(scene->Data()["cameras"][0]["name"], "Main");
    EXPECT_TRUE(scene->Data()["lights"].is_array());
    // Objects and points are turned into engine types and taken out; the other keys stay as raw
    // JSON for whoever needs them.
    EXPECT_FALSE(scene->Data().contains("objects"));
    EXPECT_FALSE(scene->Data().contains("points"));
    EXPECT_EQ(loader.PendingCount(), 0u);
}

TEST_F(SceneLoaderTest, HeldActivationHoldsAtNinetyPercent) {
    World world;
    AssetDatabase db(Root);
    SceneLoader loader(world, db);
    loader.SceneLoaded += Recorder;

    auto op = loader.LoadSceneAsync("PVP2_dorv", LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    auto later = loader.LoadSceneAsync("Home", LoadSceneMode::Additive);
    // Ten steps are well past the three an unheld load takes, so the load is stopped by the flag
    // and not by a lack of frames.
    for (int frame = 0; frame < 10; ++frame)
        world.Step(kFrame);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), SceneLoader::HeldProgress);
    EXPECT_FALSE(later->IsDone()) << "a held load holds the loads behind it";
    EXPECT_FLOAT_EQ(later->Progress(), SceneLoader::HeldProgress);
    EXPECT_EQ(world.Find("Arena"), nullptr);
    EXPECT_TRUE(Loaded.empty());

    op->SetAllowSceneActivation(true);
    EXPECT_FALSE(op->IsDone()) << "activation waits for the next frame";
    world.Step(kFrame);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(later->IsDone());
    // A single step activates both loads, and in the order they were requested.
    EXPECT_EQ(Loaded, (std::vector<std::string>{"PVP2_dorv:additive", "Home:additive"}));
}

TEST_F(SceneLoaderTest, SingleLoadsReplaceScenesAndKeepPersistentObjects) {
    World world;
    AssetDatabase db(Root);
    SceneLoader loader(world, db);
    std::vector<std::string> unloaded;
    loader.SceneUnloaded +=
        Delegate<void(const std::string&)>::Lambda([&](const std::string& n) { unloaded.push_back(n); });

    const std::string first = world.ActiveScene().Name();
    // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
    // raw pointer would dangle.
    Ref<SceneObject> boot(world.CreateObject("Boot"));
    Ref<SceneObject> uiRoot(world.CreateObject("UIRoot"));
    world.DontDestroyOnLoad(*uiRoot);

    Scene* home = loader.LoadScene("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(&world.ActiveScene(), home);
    EXPECT_FALSE(boot) << "a single load unloads the scene before it";
    EXPECT_TRUE(uiRoot) << "objects marked to survive loads stay";
    EXPECT_EQ(unloaded, (std::vector<std::string>{first}));

    // Additive: the home scene and its objects stay, and stay active.
    auto arena = loader.LoadSceneAsync("PVP2_dorv", LoadSceneMode::Additive);
    // Exactly MinLoadFrames steps must be enough; one step more needed would fail the assertion
    // below.
    for (int frame = 0; frame < SceneLoader::MinLoadFrames; ++frame)
        world.Step(kFrame);
    ASSERT_TRUE(arena->IsDone());
    EXPECT_EQ(&world.ActiveScene(), home);
    EXPECT_NE(world.Find("HomeRoot"), nullptr);
    EXPECT_NE(world.Find("Arena"), nullptr);
    // Home and PVP2_dorv; the persistent scene that holds UIRoot is not in this list.
    EXPECT_EQ(world.LoadedScenes().size(), 2u);

    // Single again: both go, the persistent object stays.
    ASSERT_NE(loader.LoadScene("Home"), nullptr);
    // Home was loaded afresh, so `home` now points to a scene that is gone and must not be used
    // from here on.
    EXPECT_EQ(world.Find("Arena"), nullptr);
    EXPECT_EQ(world.LoadedScenes().size(), 1u);
    EXPECT_NE(world.Find("HomeRoot"), nullptr);
    EXPECT_TRUE(uiRoot);
    EXPECT_EQ(arena->GetScene(), nullptr) << "an unloaded scene is no longer handed out";

    // Unloading by name, now and on the next frame.
    ASSERT_NE(loader.LoadScene("PVP2_dorv", LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(loader.UnloadScene("PVP2_dorv"));
    EXPECT_EQ(world.Find("Arena"), nullptr);
    // Home is the last loaded scene at this point and can still be unloaded. Its objects stay
    // until the next step.
    auto unload = loader.UnloadSceneAsync("Home");
    EXPECT_NE(world.Find("HomeRoot"), nullptr);
    world.Step(kFrame);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(unload->Failed());
    EXPECT_EQ(world.Find("HomeRoot"), nullptr);
    EXPECT_TRUE(uiRoot);
    LogCapture log;
    EXPECT_FALSE(loader.UnloadScene("Home"));
    EXPECT_FALSE(loader.UnloadScene(world.PersistentScene().Name())) << "the persistent scene never unloads";
}

TEST_F(SceneLoaderTest, BadScenesFailWithPathAndReasonAndChangeNothing) {
    struct Case {
        const char* Name;
        const char* Text; ///< null: no file
        const char* Reason;
    };
    const Case cases[] = {
        {"Missing", nullptr, "Scenes/Missing: not found"},
        {"NotJson", R"({"objects": [)", "Scenes/NotJson: invalid JSON"},
        {"NotObject", R"([1, 2])", "Scenes/NotObject: a scene is an object, not array"},
        {"Objects", R"({"objects": {"name": "A"}})", "Scenes/Objects: 'objects' is not an array"},
        {"BadNode", R"({"objects": [{"name": "A", "components": [{}]}]})",
         "Scenes/BadNode#A: component 0 has no \"type\" name"},
        {"NoPosition", R"({"points": [{"name": "P"}]})",
         "Scenes/NoPosition: point 'P': 'position' is not [x, y, z]"},
        {"PointName", R"({"points": [{"position": [0, 0, 0]}]})", "Scenes/PointName: point 0 has no name"},
        {"Escape", nullptr, "path leaves the asset root"},
    };
    // Cases with null text get no file: Missing has to be absent, and Escape is pointed at another
    // path below.
    for (const Case& c : cases)
        if (c.Text) Write(std::string("Scenes/") + c.Name + ".json", c.Text);

    World world;
    AssetDatabase db(Root);
    SceneLoader loader(world, db);
    loader.SceneLoaded += Recorder;
    ASSERT_NE(loader.LoadScene("Home"), nullptr);
    Scene* home = &world.ActiveScene();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Joined to "Scenes/", this name would lead back to Prefabs/Camp, which exists inside the
        // root. The load must still be refused, so a file that can be found is not enough.
        const std::string name = std::string(c.Name) == "Escape" ? "../Prefabs/Camp" : c.Name;
        LogCapture log;
        EXPECT_EQ(loader.LoadScene(name), nullptr);
        EXPECT_TRUE(log.Contains(c.Reason, LogLevel::Error)) << db.LastError();

        auto op = loader.LoadSceneAsync(name);
        // One step is enough here: a failure does not wait for MinLoadFrames as a successful load
        // does.
        world.Step(kFrame);
        ASSERT_TRUE(op->IsDone());
        EXPECT_TRUE(op->Failed());
        EXPECT_NE(op->Error().find(c.Reason), std::string::npos) << op->Error();
        EXPECT_EQ(op->GetScene(), nullptr);

        // Both loads use the default single mode, which would replace Home. It is still active, so
        // the old scene may only go once the new one is known to be good.
        EXPECT_EQ(&world.ActiveScene(), home);
        EXPECT_EQ(world.LoadedScenes().size(), 1u);
        EXPECT_NE(world.Find("HomeRoot"), nullptr) << "nothing already loaded is lost";
    }
    // Sixteen failed loads, eight names each tried both ways, add no event; only the first load of
    // Home is recorded.
    EXPECT_EQ(Loaded, (std::vector<std::string>{"Home:single"}));
    EXPECT_EQ(loader.PendingCount(), 0u);
}

} // namespace
} // namespace wh::test
