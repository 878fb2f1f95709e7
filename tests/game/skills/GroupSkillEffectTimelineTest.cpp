// The effect timeline of a group skill: the file format, and how a running
// skill plays its entries (when, where) and returns them at its end.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "GroupSkillControlFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/PoolMember.h"
#include "game/skills/GroupSkillEffectConfig.h"

namespace game::test {
namespace {

using wh::GroupSkillType;

struct ParseCase {
    const char* name;
    const char* json;
    bool ok;
    const char* errorPart; ///< in the error when refused
};

TEST(GroupSkillEffectConfig, ParsesTheDocumentedFormatAndNamesWhatIsWrong) {
    const ParseCase cases[] = {
        {"full entry",
         R"({"EffectID": 2, "Datas": [{"ID": 7, "SummonTime": 0.25, "TriggerSoundName": "s",
             "EffectRefTrigger": 1, "Offset": [1, 2, 3], "Angle": [0, 90, 0]}]})",
         true, ""},
        {"defaults", R"({"Datas": [{}]})", true, ""},
        {"no entries", R"({"Datas": []})", true, ""},
        {"no Datas", R"({"EffectID": 2})", false, "Datas"},
        {"misspelt member", R"({"Datas": [{"SumonTime": 1}]})", false, "SumonTime"},
        {"reference out of range", R"({"Datas": [{"EffectRefTrigger": 2}]})", false, "EffectRefTrigger"},
        {"short offset", R"({"Datas": [{"Offset": [1, 2]}]})", false, "Offset"},
        {"text time", R"({"Datas": [{"SummonTime": "1"}]})", false, "SummonTime"},
        {"fractional id", R"({"Datas": [{"ID": 1.5}]})", false, "ID"},
        {"not an object", R"([1, 2])", false, "not an object"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        GroupSkillEffectConfig config;
        std::string error;
        EXPECT_EQ(GroupSkillEffectConfig::Parse(nlohmann::ordered_json::parse(c.json), config, error), c.ok);
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
    GroupSkillEffectConfig config;
    std::string error;
    ASSERT_TRUE(GroupSkillEffectConfig::Parse(nlohmann::ordered_json::parse(cases[0].json), config, error));
    EXPECT_EQ(config.EffectID, 2);
    ASSERT_EQ(config.Datas.size(), 1u);
    const GroupSkillEffectData& e = config.Datas[0];
    EXPECT_EQ(e.ID, 7);
    EXPECT_FLOAT_EQ(e.SummonTime, 0.25f);
    EXPECT_EQ(e.TriggerSoundName, "s");
    EXPECT_EQ(e.EffectRefTrigger, ReferenceTrigger::Target);
    EXPECT_EQ(e.Offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(e.Angle, glm::vec3(0, 90, 0));
    EXPECT_EQ(GroupSkillEffectConfig::PathOf("ArrowRain"), "Config/GroupSkill/ArrowRain");
}

TEST(GroupSkillEffectConfig, AnEntryIsPlacedInItsReferencesFrame) {
    GroupSkillEffectData e;
    e.Offset = {0, 1, 2};
    e.Angle = {0, 30, 0};
    const glm::quat facingEast = wh::Transform::FromEuler({0, 90, 0});
    const glm::vec3 at = GroupSkillBase::PlacePosition(e, {10, 0, 10}, facingEast);
    // Two metres ahead of a reference turned a quarter: along its forward axis.
    const glm::vec3 expected = glm::vec3(10, 1, 10) + facingEast * glm::vec3(0, 0, 2);
    EXPECT_NEAR(glm::distance(at, expected), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(expected.x - 10) + std::abs(expected.z - 10), 2.0f, 1e-4f); // moved sideways, not up
    const glm::vec3 euler = wh::Transform::ToEuler(GroupSkillBase::PlaceRotation(e, facingEast));
    EXPECT_NEAR(euler.y, 120.0f, 1e-3f);
}

TEST_F(GroupSkillControlFixture, ARunningSkillPlaysItsTimelineOnceAndReturnsItsEffects) {
    auto& row = Skill(3, 1, GroupSkillType::ArrowRain);
    row.EffectTypeID = "ArrowRain";
    row.LifeTime = 2;
    Sides.Largest[1] = Aim(1, {5, 0, 0});
    GroupSkillControl::SkillLevels levels;
    levels.Set(3, 1);
    Own.OnInit(nullptr, &levels);
    SetNow(1);
    Own.OnUseSkill(0, 1, nullptr, &row, nullptr);
    ASSERT_EQ(Own.RunningSkills().size(), 1u);
    const auto skill = Own.RunningSkills().front();
    ASSERT_EQ(skill->EffectData().size(), 3u);
    for (const auto& e : skill->EffectData())
        EXPECT_FALSE(e.Summoned);

    // Entries play once their time is strictly past, in file order, once each.
    struct Step {
        float now;
        std::vector<int> played;
    };
    const Step steps[] = {
        {1.0f, {}},                  // 0 s in: not yet past 0
        {1.02f, {123456}},           // past 0
        {1.5f, {123456}},            // exactly 0.5: not yet
        {1.52f, {123456, 123456}},   // past 0.5
        {2.1f, {123456, 123456, 0}}, // the empty entry is marked, shows nothing
        {2.5f, {123456, 123456, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        SetNow(s.now);
        Own.OnUpdate();
        EXPECT_EQ(Log.Played, s.played);
    }
    EXPECT_EQ(skill->LiveEffectCount(), 2u);

    // A second cast has its own copy, all to play again.
    Own.SetCD(row.ID, -1);
    Own.OnUseSkill(0, 1, nullptr, &row, nullptr);
    ASSERT_EQ(Own.RunningSkills().size(), 2u);
    for (const auto& e : Own.RunningSkills().back()->EffectData())
        EXPECT_FALSE(e.Summoned);

    // At its end the skill returns what it showed to the pools.
    SetNow(3.5f);
    Own.OnFixedUpdate();
    EXPECT_TRUE(skill->IsEnded());
    EXPECT_EQ(skill->LiveEffectCount(), 0u);
    EXPECT_TRUE(skill->EffectData().empty());
}

TEST_F(GroupSkillControlFixture, EffectsFollowTheAimOrStayAtTheCast) {
    auto& row = Skill(3, 1, GroupSkillType::ArrowRain);
    row.EffectTypeID = "ArrowRain";
    row.LifeTime = 10;
    const GroupSkillTarget aim = Aim(1, {5, 0, 0});
    Sides.Largest[1] = aim;
    GroupSkillControl::SkillLevels levels;
    levels.Set(3, 1);
    Own.OnInit(nullptr, &levels);
    Own.OnUseSkill(0, 1, nullptr, &row, nullptr);
    ASSERT_EQ(Own.RunningSkills().size(), 1u);
    const glm::vec3 castAt = aim.Position();
    EXPECT_EQ(Own.RunningSkills().front()->CastPosition(), castAt);
    // The aimed unit walks off and turns before the entries play.
    aim.TargetUnit->GetTransform().SetPosition({5, 0, 9});
    aim.TargetUnit->GetTransform().SetEulerAngles({0, 90, 0});
    SetNow(0.6f);
    Own.OnUpdate();
    ASSERT_EQ(Log.Played.size(), 2u);
    std::vector<glm::vec3> shown;
    for (wh::SceneObject* o : W.World.ActiveScene().RootObjects())
        if (o->Name() == "G123456" && o->ActiveSelf()) shown.push_back(o->GetTransform().Position());
    ASSERT_EQ(shown.size(), 2u);
    // The first keeps the cast place; the second is 2 m ahead of where the aim is now.
    EXPECT_NEAR(glm::distance(shown[0], castAt), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(shown[1], glm::vec3(7, 0, 9)), 0.0f, 1e-3f);
}

} // namespace
} // namespace game::test
