// The shipped buffs: every buff the unit skills and group skills name has a
// row, every row's timeline loads, and every timeline names effects that
// exist and body parts every unit model has. A shipped buff's kept effect
// goes back to its pool when its unit dies.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "BuffTestWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/framework/CommonFunction.h"
#include "game/skills/BuffEffectConfig.h"

using namespace game;
using game::test::BuffTestWorld;

namespace {

// The ids are gathered first from the skill tables and then looked up, so a missing row is
// reported once per id, however many skills name it. The second half starts from the buff rows
// instead, so it also reaches buffs that no skill names.
TEST(BuffContent, EveryNamedBuffHasARowAndEveryTimelineNamesExistingEffectsAndParts) {
    BuffTestWorld w; // the shipped asset tree and tables
    const auto& m = wh::ConfigManager::Instance();
    std::set<std::uint32_t> named;
    // Zero or a negative number in one of the four fields means no buff and is left out.
    for (const wh::SkillLevel* l : m.SkillLevelData->GetDataList())
        for (int id : {l->CastSelfBuffID, l->CastBuffID, l->BuffID, l->SelfBuffID})
            if (id > 0) named.insert(std::uint32_t(id));
    // Value2 is read as a buff id for these two kinds only. It is not filtered for zero as above,
    // so every such row has to name a buff.
    for (const wh::GroupSkillUpgradeData* g : m.GroupSkillUpgradeData->GetDataList())
        if (g->SkillType == wh::GroupSkillType::IncSpeed || g->SkillType == wh::GroupSkillType::Thunder)
            named.insert(std::uint32_t(g->Value2));
    for (std::uint32_t id : named)
        EXPECT_NE(m.BuffData->GetData(id), nullptr) << "buff " << id << " is named but has no row";

    const std::set<std::string> parts = {"HP", "Head", "Hint", "WeaponTip"}; // every unit model's
    std::set<std::uint32_t> timelines;
    for (const wh::BuffData* b : m.BuffData->GetDataList()) {
        const bool shows = b->mBuffType != wh::BuffType::SuckBlood && b->mBuffType != wh::BuffType::Permanent;
        // The comparison works both ways: a SuckBlood row with a timeline fails, and so does an
        // IncAtt row without one.
        EXPECT_EQ(b->EffectID != 0, shows)
            << "buff " << b->ID << ": only the kinds that show effects have a timeline";
        // Several buffs may share a timeline; the set has each one loaded and checked once.
        if (b->EffectID) timelines.insert(b->EffectID);
    }
    // Without this an empty table would pass, because the loop below would have nothing to check.
    ASSERT_FALSE(timelines.empty());
    for (std::uint32_t t : timelines) {
        SCOPED_TRACE("timeline " + std::to_string(t));
        const auto config = BuffEffectConfig::Load(t);
        ASSERT_NE(config, nullptr);
        EXPECT_FALSE(config->EffectDatas.empty());
        for (const BuffEffectData& e : config->EffectDatas) {
            const std::string name = CommonFunction::BuffEffectName(e.EffectID);
            EXPECT_TRUE(wh::AssetDatabase::Global().Exists(wh::TemplateAsset::Kind, "Effect/" + name))
                << name;
            // The part name is checked only for effects that follow a part; for the other follow
            // types it is not looked at.
            if (e.Type == EEffectFollowType::Part) {
                EXPECT_TRUE(parts.count(e.Part)) << e.Part;
            }
        }
    }
}

TEST(BuffContent, AKeptEffectGoesBackToItsPoolWhenTheUnitDies) {
    BuffTestWorld w;
    w.SetGameType(EGameType::Level);
    PlayerGroup& g = w.Group(1);
    NPCUnit* chief = w.Soldier(g, {0, 0, 0}, true);
    w.Soldier(g, {2, 0, 0});
    constexpr int Intimidated = 1420; // attack down, a kept effect over the head
    chief->AddBuff(nullptr, Intimidated);
    ASSERT_EQ(chief->Buffs.size(), 1u);
    EXPECT_LT(chief->BattleData->NowAttack, 200);
    w.Tick();
    const BuffBase& buff = *chief->Buffs.back();
    ASSERT_EQ(buff.KeptEffectCount(), 1u) << "timed effects show on chiefs";
    // Copied out of the buff before the kill: death empties the unit's buff list, so the buff must
    // not be asked for its effects afterwards.
    const wh::Ref<wh::SceneObject> effect = buff.KeptEffects().front();
    ASSERT_TRUE(effect.Get() && effect->ActiveSelf());
    EXPECT_EQ(effect->Name(), "B00103");
    // Far more than the soldier's 1000 HP, so one blow is enough.
    chief->Damage(100000, 3, nullptr, nullptr);
    ASSERT_TRUE(chief->IsDead());
    EXPECT_EQ(chief->BattleData->NowAttack, 200);
    // Either outcome counts as returned: the reference no longer finds an object, or the object is
    // still there but switched off.
    EXPECT_TRUE(!effect.Get() || !effect->ActiveSelf()) << "returned to its pool";
}

TEST(BuffContent, AMalformedTimelineIsRefusedWithAReason) {
    struct Case {
        const char* Json;
        bool Loads;
    };
    // The first two rows load, the second showing that an empty list is allowed. Each later row
    // has one defect: a root that is no object, an unknown type name, a time type out of range, an
    // offset with two numbers, an excessive time, an id given as text, and a number where a bool
    // belongs.
    const Case cases[] = {
        {R"({"EffectID": 1, "EffectDatas": [{"EffectID": 5, "Type": "World", "TimeType": 2, "AutoDel": true}]})",
         true},
        {R"({"EffectDatas": []})", true},
        {R"([])", false},
        {R"({"EffectDatas": [{"EffectID": 5, "Type": "Above"}]})", false},
        {R"({"EffectDatas": [{"EffectID": 5, "TimeType": 7}]})", false},
        {R"({"EffectDatas": [{"EffectID": 5, "Offset": [0, 1]}]})", false},
        {R"({"EffectDatas": [{"EffectID": 5, "EffectTime": 1e9}]})", false},
        {R"({"EffectDatas": [{"EffectID": "5"}]})", false},
        {R"({"EffectDatas": [{"EffectID": 5, "AutoDel": 1}]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        std::string reason;
        // Every text is well-formed JSON, so the json library does not throw and a refusal can
        // only come from BuffEffectConfig::Parse.
        const auto config = BuffEffectConfig::Parse(nlohmann::ordered_json::parse(c.Json), reason);
        EXPECT_EQ(config != nullptr, c.Loads);
        EXPECT_EQ(reason.empty(), c.Loads);
        // The empty list loads as well but has no first entry to read.
        if (config && !config->EffectDatas.empty()) {
            EXPECT_EQ(config->EffectDatas[0].Type, EEffectFollowType::World);
            EXPECT_EQ(config->EffectDatas[0].TimeType, BuffEffectTimeType::End);
            EXPECT_TRUE(config->EffectDatas[0].AutoDel);
        }
    }
}

} // namespace
