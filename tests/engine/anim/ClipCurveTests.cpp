// Clip curves: parts posed by the playing state at its normalized time,
// blended through cross-fades and by a blend parameter, back at rest when
// no playing state animates them, and bad curve data refused.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace wh {
namespace {

using json = nlohmann::json;

// Shared set-up for the curve tests: a unit carrying the Animator, with a child named Weapon that
// the curves address by path. Tests step the world and then read the weapon's transform. Both
// pointers are owned by the world and are replaced by each Make, so they are stale once the unit
// is destroyed.
class ClipCurves : public ::testing::Test {
protected:
    World world;
    SceneObject* unit = nullptr;
    Transform* weapon = nullptr;

    Animator& Make(const std::string& controllerJson) {
        std::string error;
        auto c = AnimatorController::Load(json::parse(controllerJson), "Animator/Test", error);
        EXPECT_TRUE(c) << error;
        unit = &world.CreateObject("Unit");
        SceneObject& w = world.CreateObject("Weapon", &unit->GetTransform());
        // This is the rest pose. Several tests rely on its height of 1 to tell an untouched part
        // from one that a curve has written.
        w.GetTransform().SetLocalPosition({0.5f, 1.0f, 0.0f});
        weapon = &w.GetTransform();
        // The Animator is added after the weapon exists. Parts that a test adds itself are created
        // after Make but before the first frame.
        auto* a = unit->AddComponent<Animator>();
        a->SetController(c);
        return *a;
    }
    void Frame(double dt = 1.0 / 60) { world.Step(dt); }
    /// Yaw of the weapon in degrees, from its local rotation.
    float WeaponYaw() const { return Transform::ToEuler(weapon->LocalRotation()).y; }
};

// One state whose weapon rises 2 units over its 1-second clip.
std::string Rise(const char* interpolation, bool loop) {
    // A key is its time followed by x, y and z. Only y changes, from 1 to 3, while x stays at 0.5
    // in both keys, so a curve that disturbed another axis would show.
    return std::string(R"({"states": [{"name": "Swing", "length": 1, "loop": )") + (loop ? "true" : "false") +
           R"(, "curves": [{"path": "Weapon", "property": "position", "interpolation": ")" + interpolation +
           R"(", "keys": [[0, 0.5, 1, 0], [1, 0.5, 3, 0]]}]}]})";
}

TEST_F(ClipCurves, APartMovesByTheCurveAtTheNormalizedTime) {
    struct Case {
        // For the same time the kinds differ. At 0.25, "linear" gives 1 + 2 x 0.25 = 1.5, and
        // "smooth" gives 1 + 2 x (3 x 0.0625 - 2 x 0.015625) = 1.3125. "step" holds the earlier
        // key's 1 until the later key is reached.
        const char* Interpolation;
        float Normalized;
        float Height; ///< expected local y
    } cases[] = {
        {"linear", 0.0f, 1.0f},     {"linear", 0.25f, 1.5f}, {"linear", 0.5f, 2.0f}, {"linear", 1.0f, 3.0f},
        {"smooth", 0.25f, 1.3125f}, {"smooth", 0.5f, 2.0f},  {"step", 0.75f, 1.0f},  {"step", 1.0f, 3.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.Interpolation) + " at " + std::to_string(k.Normalized));
        // The clip does not loop, so a start at 1.0 reads the last key instead of wrapping round
        // to the first.
        Animator& a = Make(Rise(k.Interpolation, false));
        // The start time is given as a fraction of the clip. The frame of entry poses the part
        // without advancing the clip, so the height belongs to exactly this time.
        a.Play("Swing", 0, k.Normalized);
        Frame();
        EXPECT_NEAR(weapon->LocalPosition().y, k.Height, 1e-4f);
        EXPECT_FLOAT_EQ(weapon->LocalPosition().x, 0.5f) << "the other axes keep their keys";
        world.DestroyImmediate(*unit);
    }
}

TEST_F(ClipCurves, TheStatesTimeDrivesTheCurveAndALoopWraps) {
    struct Case {
        bool Loop;
        int Frames; ///< of 0.1 s after the frame of entry
        // The height is 1 + 2 x clip time. Three frames give 1.6. After 15 frames the single pass
        // holds its last key at 3, while the loop's 13 frames wrap from 1.3 to 0.3 and give 1.6
        // again.
        float Height;
    } cases[] = {{false, 3, 1.6f}, {false, 15, 3.0f}, {true, 3, 1.6f}, {true, 13, 1.6f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.Loop ? "loop " : "once ") + std::to_string(k.Frames));
        Make(Rise("linear", k.Loop));
        Frame(0.1); // entered, not advanced
        for (int i = 0; i < k.Frames; ++i)
            Frame(0.1);
        EXPECT_NEAR(weapon->LocalPosition().y, k.Height, 1e-4f);
        world.DestroyImmediate(*unit);
    }
}

// Two still poses: each curve has one key and keeps its value throughout. Whatever moves during
// the fade is therefore due to the blend and not to the clips.
const char* kFade = R"({
  "parameters": [{"name": "Go", "type": "bool"}],
  "states": [
    {"name": "Low", "loop": true, "curves": [
      {"path": "Weapon", "property": "position", "keys": [[0, 0, 0, 0]]},
      {"path": "Weapon", "property": "rotation", "keys": [[0, 0, 0, 0]]}]},
    {"name": "High", "loop": true, "curves": [
      {"path": "Weapon", "property": "position", "keys": [[0, 0, 2, 0]]},
      {"path": "Weapon", "property": "rotation", "keys": [[0, 0, 90, 0]]}]}
  ]
})";

TEST_F(ClipCurves, ACrossFadeBlendsTheTwoStatesByItsProgress) {
    Animator& a = Make(kFade);
    Frame(0.1);
    EXPECT_NEAR(weapon->LocalPosition().y, 0.0f, 1e-5f);
    // The fade takes four frames of 0.1 s after the one that starts it, so its weight grows by a
    // quarter each time.
    ASSERT_TRUE(a.CrossFade("High", 0.4f));
    Frame(0.1); // the fade begins: nothing of High yet
    EXPECT_NEAR(weapon->LocalPosition().y, 0.0f, 1e-5f);
    struct Step {
        // Low sits at zero, so the expected values are High's height of 2 and yaw of 90 times the
        // weight: 0.25 gives 0.5 and 22.5.
        float Height, Yaw;
    } steps[] = {{0.5f, 22.5f}, {1.0f, 45.0f}, {1.5f, 67.5f}, {2.0f, 90.0f}};
    for (const Step& s : steps) {
        Frame(0.1);
        EXPECT_NEAR(weapon->LocalPosition().y, s.Height, 1e-4f);
        // The quaternions blend on the short arc; at 1/4 and 3/4 a normalized
        // blend lands within a degree of the straight angle.
        EXPECT_NEAR(WeaponYaw(), s.Yaw, 1.0f);
    }
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("High"));
}

TEST_F(ClipCurves, APartNoPlayingStateAnimatesGoesBackToRest) {
    Animator& a = Make(R"({
      "states": [
        {"name": "Ground", "loop": true},
        {"name": "Attack", "length": 0.5, "curves": [
          {"path": "Weapon", "property": "rotation", "keys": [[0, 0, 0, 0], [0.5, -80, 0, 0]]},
          {"path": "Weapon", "property": "scale", "keys": [[0, 2, 2, 2]]}],
         "transitions": [{"to": "Ground", "exitTime": 1}]}
      ]
    })");
    Frame();
    // Half of a 0.5 s clip is 0.25 s. Key times are in seconds, so this lies midway between the
    // keys at 0 and 0.5, and the pitch is half of -80.
    a.Play("Attack", 0, 0.5f);
    Frame();
    EXPECT_NEAR(Transform::ToEuler(weapon->LocalRotation()).x, 320.0f, 0.01f) << "-40 degrees, wrapped";
    EXPECT_FLOAT_EQ(weapon->LocalScale().x, 2.0f);
    // About 15 frames remain of the clip. The limit of 40 keeps the loop from running forever if
    // the transition never comes, and the assertion after it then fails.
    for (int i = 0; i < 40 && !a.GetCurrentStateInfo().IsName("Ground"); ++i)
        Frame();
    ASSERT_TRUE(a.GetCurrentStateInfo().IsName("Ground"));
    // Gives Ground a frame of its own before the rest pose is checked.
    Frame();
    // The glm constructor takes w first, so this is the identity rotation. A dot product of 1
    // means the weapon's rotation matches it.
    EXPECT_NEAR(glm::dot(weapon->LocalRotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(weapon->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(weapon->LocalPosition().y, 1.0f) << "never animated, never written";
}

TEST_F(ClipCurves, ABlendParameterMixesTheMotionsOfOneState) {
    Animator& a = Make(R"({
      "parameters": [{"name": "Speed", "type": "float"}],
      "states": [{"name": "Ground", "loop": true, "blend": {"parameter": "Speed", "motions": [
        {"threshold": 0, "curves": [{"path": "Weapon", "property": "position", "keys": [[0, 0, 0, 0]]}]},
        {"threshold": 1, "curves": [{"path": "Weapon", "property": "position", "keys": [[0, 0, 1, 0]]}]},
        {"threshold": 2, "curves": [{"path": "Weapon", "property": "position", "keys": [[0, 0, 4, 0]]}]}]}}]
    })");
    struct Case {
        // Between two thresholds the neighbouring motions are mixed by distance: 1.5 is midway
        // between the heights 1 and 4 and gives 2.5. Below the first threshold and above the last
        // one the end motion is used alone, so -1 gives 0 and 3 gives 4.
        float Speed, Height;
    } cases[] = {{-1, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {1.5f, 2.5f}, {2, 4}, {3, 4}};
    for (const Case& k : cases) {
        // The parameter is read when the part is posed, so a change shows in the very next frame
        // and the state need not be entered again.
        a.SetFloat("Speed", k.Speed);
        Frame();
        EXPECT_NEAR(weapon->LocalPosition().y, k.Height, 1e-5f) << "Speed " << k.Speed;
    }
}

TEST_F(ClipCurves, GraphicsGroupsAndActiveStateAreAnimated) {
    Animator& a = Make(R"({
      "states": [{"name": "Pop", "length": 1, "curves": [
        {"path": "Weapon/Icon", "property": "color", "keys": [[0, 1, 0, 0, 1], [1, 0, 0, 1, 1]]},
        {"path": "Weapon/Icon", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "Weapon", "property": "groupAlpha", "keys": [[0, 0], [1, 1]]},
        {"path": "Weapon/Badge", "property": "active", "keys": [[0, 0], [0.6, 1]]}]}]
    })");
    // The paths in the curves lead through these children, so the names and the nesting under the
    // weapon have to match them.
    SceneObject& icon = world.CreateObject("Icon", weapon);
    auto* image = icon.AddComponent<Image>();
    auto* group = weapon->GetObject().AddComponent<CanvasGroup>();
    SceneObject& badge = world.CreateObject("Badge", weapon);
    struct Case {
        float Normalized;
        // The fourth channel comes from the alpha curve. The colour curve keeps alpha at 1
        // throughout, yet 0.75 is expected a quarter of the way in, so the separate curve decides.
        glm::vec4 Colour;
        float Group;
        // The badge's second key is at 0.6: the first case lies before it and finds the badge off,
        // the second lies after it and finds it on.
        bool BadgeOn;
    } cases[] = {{0.25f, {0.75f, 0, 0.25f, 0.75f}, 0.25f, false},
                 {0.75f, {0.25f, 0, 0.75f, 0.25f}, 0.75f, true}};
    for (const Case& k : cases) {
        // Pop is already playing in the second round, and Play still moves it to the new time.
        a.Play("Pop", 0, k.Normalized);
        Frame();
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(image->Color[c], k.Colour[c], 1e-5f) << k.Normalized << " channel " << c;
        EXPECT_NEAR(group->Alpha(), k.Group, 1e-5f);
        EXPECT_EQ(badge.ActiveSelf(), k.BadgeOn) << k.Normalized;
    }
}

TEST_F(ClipCurves, ClipEventsStillFireOverHalfOpenSpansWithCurves) {
    Animator& a = Make(R"({
      "states": [{"name": "Swing", "length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Hit"}],
        "curves": [{"path": "Weapon", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 1, 0]]}]}]
    })");
    int hits = 0;
    // An empty behaviour that exists just to hold a message handler on the Animator's object.
    struct Counter : Behaviour {};
    auto* counter = unit->AddComponent<Counter>();
    counter->RegisterMessage("Hit", [&](const std::string&) { ++hits; });
    Time::SetMaximumDeltaTime(1.0f); // quarter-second frames advance game time by a quarter second
    // The frame of entry, which does not advance the clip.
    Frame(0.25);
    // The event time coincides with the end of one frame and the start of the next. Spans that
    // counted both ends would give four hits instead of two.
    for (int i = 0; i < 8; ++i)
        Frame(0.25); // 2 s of clip: two passes over 0.5
    EXPECT_EQ(hits, 2);
    // At exactly 2 s the loop reads its first key, 0, and not the last one, 1.
    EXPECT_NEAR(weapon->LocalPosition().y, 0.0f, 1e-5f) << "at a whole number of passes";
    (void)a;
}

TEST_F(ClipCurves, WithPosingOffStatesAndEventsPlayAndThePartsStayPut) {
    Animator& a = Make(R"({
      "states": [{"name": "Swing", "length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Hit"}],
        "curves": [{"path": "Weapon", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 4, 0]]}]}]
    })");
    int hits = 0;
    struct Counter : Behaviour {};
    unit->AddComponent<Counter>()->RegisterMessage("Hit", [&](const std::string&) { ++hits; });
    // The switch is static and holds for all Animators, so it is turned on again before any check
    // is made.
    Animator::SetPosing(false);
    // One frame enters the state and 44 advance it to 44/60, about 0.73. That is past the event at
    // 0.5 once and short of a second pass.
    for (int i = 0; i < 45; ++i) Frame();
    Animator::SetPosing(true);
    EXPECT_EQ(hits, 1);
    EXPECT_GT(a.GetCurrentStateInfo(0).NormalizedTime, 0.7f);
    EXPECT_FLOAT_EQ(weapon->LocalPosition().y, 1.0f) << "the part keeps its pose";
    // The clip kept running while posing was off. It is now at 45/60 = 0.75, where the curve gives
    // 3, so the part jumps there instead of starting from the first key.
    Frame();
    EXPECT_GT(weapon->LocalPosition().y, 2.5f) << "posing on again: the curve's value at the state's time";
}

TEST_F(ClipCurves, AMissingPartIsReportedAndTheRestStillMoves) {
    // Capturing begins before the controller is set, so the warning is caught whether it comes
    // then or in the first frame.
    LogCapture log(LogLevel::Warning);
    Make(R"({"states": [{"name": "S", "curves": [
        {"path": "Shield", "property": "position", "keys": [[0, 1, 1, 1]]},
        {"path": "Weapon", "property": "position", "keys": [[0, 0, 5, 0]]}]}]})");
    Frame();
    EXPECT_TRUE(log.Contains("no part 'Shield'", LogLevel::Warning));
    // The missing Shield comes first in the list, so this also shows that the curves after it are
    // still bound and applied.
    EXPECT_FLOAT_EQ(weapon->LocalPosition().y, 5.0f);
}

TEST(ClipCurveData, BadCurvesAreRefusedWithTheReason) {
    struct Case {
        // Each fragment holds one mistake and is spliced into an otherwise valid controller, so
        // the reason found must be due to that mistake.
        const char* State; ///< the state's members after its name
        const char* Reason;
    } cases[] = {
        {R"("curves": [{"path": "W", "property": "colour", "keys": [[0, 1]]}])", "unknown property 'colour'"},
        {R"("curves": [{"path": "W", "property": "position", "keys": [[0, 1, 2]]}])", "is [time, 3 values]"},
        {R"("curves": [{"path": "W", "property": "alpha", "keys": []}])", "'keys' must be a non-empty array"},
        {R"("curves": [{"path": "W", "property": "alpha", "keys": [[0.5, 1], [0.2, 0]]}])", "in time order"},
        {R"("length": 1, "curves": [{"path": "W", "property": "alpha", "keys": [[1.5, 1]]}])",
         "outside the clip"},
        {R"("curves": [{"path": "W", "property": "alpha", "interpolation": "cubic", "keys": [[0, 1]]}])",
         "'interpolation'"},
        {R"("curves": [{"path": "W", "property": "alpha", "keys": [[0, 1]]},
                       {"path": "W", "property": "alpha", "keys": [[0, 0]]}])",
         "a second curve"},
        {R"("curves": [], "blend": {"parameter": "Speed", "motions": []})", "both 'curves' and 'blend'"},
        {R"("blend": {"parameter": "Dead", "motions": [{"threshold": 0}]})", "must name a float parameter"},
        {R"("blend": {"parameter": "Speed", "motions": [{"threshold": 1}, {"threshold": 1}]})", "must rise"},
        {R"("blend": {"parameter": "Speed", "motions": [{"curves": []}]})", "'threshold' is missing"},
    };
    for (const Case& k : cases) {
        // Speed and Dead are declared for the blend cases: Dead exists but is a bool, which
        // separates a wrong type from an unknown name. No scene is needed, since the data is
        // checked at load.
        const std::string text = std::string(R"({"parameters": [{"name": "Speed", "type": "float"},
            {"name": "Dead", "type": "bool"}], "states": [{"name": "S", )") +
                                 k.State + "}]}";
        std::string error;
        EXPECT_FALSE(AnimatorController::Load(json::parse(text), "Animator/Bad", error)) << k.Reason;
        EXPECT_NE(error.find(k.Reason), std::string::npos) << error;
        // The message has to begin with the controller's path, so that a reader can tell which
        // asset was refused.
        EXPECT_EQ(error.rfind("Animator/Bad: ", 0), 0u) << error;
    }
}

TEST(ClipCurveData, ChannelsAreSharedAcrossStatesAndLayers) {
    std::string error;
    auto c = AnimatorController::Load(json::parse(R"({"layers": [
        {"name": "Base", "states": [
          {"name": "A", "curves": [{"path": "W", "property": "position", "keys": [[0, 0, 0, 0]]}]},
          {"name": "B", "curves": [{"path": "W", "property": "position", "keys": [[0, 1, 0, 0]]},
                                   {"path": "W", "property": "rotation", "keys": [[0, 0, 0, 0]]}]}]},
        {"name": "Upper", "states": [
          {"name": "C", "curves": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1]]},
                                   {"path": "W", "property": "position", "keys": [[0, 1, 0, 0]]}]}]}]})"),
                                      "Animator/Shared", error);
    // Asserted and not merely expected, because the lines below use the controller.
    ASSERT_TRUE(c) << error;
    // Five curves need three channels. A channel stands for one pair of path and property,
    // numbered in order of first use: the position of W, then its rotation, then the scale.
    ASSERT_EQ(c->Channels().size(), 3u);
    EXPECT_EQ(c->Channels()[0].Path, "W");
    EXPECT_EQ(c->Channels()[1].Property, CurveProperty::Rotation);
    EXPECT_EQ(c->Channels()[2].Path, "");
    // The second curve of C, in the upper layer, moves the position of W as A does in the base
    // layer, so it shares channel 0. Curves of a state without a blend are found in its first
    // motion.
    EXPECT_EQ(c->Layers()[1].States[0].Motions[0].Curves[1].Channel, 0);
}

} // namespace
} // namespace wh
