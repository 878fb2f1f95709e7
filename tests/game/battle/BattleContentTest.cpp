// The shipped unit content: a model, a controller and effects for every unit
// kind the tables name, and two units of every kind fighting until one dies.
#include <gtest/gtest.h>

#include <set>

#include "BattleTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TemplateAsset.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/PlayEvent.h"
#include "game/framework/CommonFunction.h"

using namespace game;
using game::test::BattleTestWorld;

namespace {

// Loads the tables first and then gathers pointers to their unit rows. The rows stay in the
// configuration and are not copied.
std::vector<const wh::NPCData*> Kinds() {
    test::LoadShippedTables();
    std::vector<const wh::NPCData*> out;
    for (const wh::NPCData* row : wh::ConfigManager::Instance().NPCData->GetDataList())
        out.push_back(row);
    return out;
}

// Returns the id of the first skill in the row's order that is marked as a general attack. Ids
// without a skill row are passed over, and 0 means the kind has no such attack.
int GeneralAttack(const wh::NPCData& kind) {
    for (std::uint32_t id : kind.Skills) {
        const wh::SkillData* s = wh::ConfigManager::Instance().SkillData->GetSkillDataByID(int(id));
        if (s && s->isGeneralAttack == 1) return int(id);
    }
    return 0;
}

// Looks for the effect's file by name. The content is not read.
bool EffectExists(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(WARHOST_TEST_ASSETS) / "Effect" / (name + ".json"));
}

/// Walks into reach, faces the enemy and swings whenever the attack is ready:
/// just enough of an AI for two units to fight.
void Drive(NPCUnit& self, NPCUnit& enemy, int attack) {
    if (self.IsDead() || enemy.IsDead() || !self.CanControl()) return;
    const glm::vec3 there = enemy.GetTransform().Position();
    const float reach = self.BattleData->Distance;
    const glm::vec3 here = self.GetTransform().Position();
    // Measured on the ground plane, so a difference in height does not keep a unit out of reach.
    if (glm::distance(glm::vec2(here.x, here.z), glm::vec2(there.x, there.z)) > reach) {
        // The walk ends half a unit inside the reach, so that the distance test passes on arrival.
        // A reach of 2 stops at 1.5; a reach of 0.4 would give a negative distance and is held at
        // 0.1.
        self.Character->SetTargetPos(there, glm::quat(1, 0, 0, 0), std::max(0.1f, reach - 0.5f));
        return;
    }
    // Aiming at its own place ends a walk started in an earlier step. The unit then turns to the
    // enemy before it swings.
    self.Character->SetTargetPos(here, glm::quat(1, 0, 0, 0), 0.1f);
    self.Character->FaceTo(there);
    // The order matters: the cooldown is asked first, then the character must accept the move, and
    // the unit's own action follows only if both agree.
    if (self.BattleData->CheckCD(attack) && self.Character->Action(attack, true)) self.Action(attack);
}

} // namespace

TEST(BattleContent, EveryUnitKindHasAModelWithItsPartsAndAController) {
    BattleTestWorld w;
    for (const wh::NPCData* kind : Kinds()) {
        const std::string path = "Role/" + kind->Model;
        // Type 100 kinds are heroes and are made as players from their row, with false for the
        // local player flag; the others are made by id.
        NPCUnit* unit = kind->NPCType == 100
                            ? UnitManager::Instance().AddPlayer(false, *kind, &w.Roles->GetTransform())
                            : UnitManager::Instance().AddNpc(kind->ID, &w.Roles->GetTransform());
        ASSERT_TRUE(unit) << path;
        UnitCharacter* c = unit->Character;
        ASSERT_TRUE(c) << path;
        EXPECT_TRUE(c->FindPart("HP")) << path;
        EXPECT_TRUE(c->FindPart("Head")) << path;
        EXPECT_TRUE(c->mHintEffectPart()) << path;
        EXPECT_GT(c->Size().x, 0.0f) << path;
        EXPECT_GT(c->Size().y, 0.0f) << path;
        EXPECT_GT(c->Size().z, 0.0f) << path;
        const wh::AnimatorController* controller =
            c->GetAnimator() ? c->GetAnimator()->Controller() : nullptr;
        ASSERT_TRUE(controller) << path;
        const wh::AnimatorLayerDef& layer = controller->Layers()[0];
        EXPECT_EQ(layer.States[std::size_t(layer.DefaultState)].Name, "Freeze") << path;
        // FindState gives a negative index for a missing name, so 0 or more means the state
        // exists.
        for (const char* state : {"Ground", "Dead", "Dizziness", "Cheer"})
            EXPECT_GE(layer.FindState(state), 0) << path << state;
        EXPECT_FALSE(layer.States[std::size_t(layer.FindState("Dead"))].Loop) << path << ": death must end";
        for (std::uint32_t skill : kind->Skills) {
            // Links table and controller: a skill with id 101 needs a state named "Skill_101".
            const int at = layer.FindState("Skill_" + std::to_string(skill));
            ASSERT_GE(at, 0) << path << " skill " << skill;
            const auto& behaviours = layer.States[std::size_t(at)].Behaviours;
            // Exactly one behaviour is expected, since the records are loaded from the first one
            // and a second would go unchecked.
            ASSERT_EQ(behaviours.size(), 1u) << path << " skill " << skill;
            PlayEventRecords records;
            std::string error;
            ASSERT_TRUE(records.Load(behaviours[0].Fields, error)) << path << ": " << error;
            // Collects the ids from the effect, hit and summon records, so that one loop can check
            // that each has its file. An id of 0 means no effect and is skipped.
            std::vector<int> effects;
            for (const auto& e : records.EffectDatas)
                effects.push_back(e.EffectID);
            for (const auto& h : records.HitDatas)
                effects.push_back(h.HitEffectID);
            for (const auto& s : records.SummonDatas)
                effects.push_back(s.ID);
            for (int id : effects) {
                if (id != 0) {
                    EXPECT_TRUE(EffectExists(CommonFunction::EffectName(id))) << path << " names E" << id;
                }
            }
            const wh::SkillData* row = wh::ConfigManager::Instance().SkillData->GetSkillDataByID(int(skill));
            ASSERT_TRUE(row);
            // A general attack needs at least one hit record. Other skills may have none, for
            // example when they work through what they summon.
            if (row->isGeneralAttack == 1) {
                EXPECT_FALSE(records.HitDatas.empty()) << path << " " << skill;
            }
        }
    }
    // Checked by fixed name, because the loop above covers just the ids found in the skill
    // records.
    for (const char* name : {"E10001", "E10002", "P10001", "P10002", "P10003", "E_Coin"})
        EXPECT_TRUE(EffectExists(name)) << name;
}

TEST(BattleContent, TwoUnitsOfEveryKindFightUntilOneDies) {
    for (const wh::NPCData* kind : Kinds()) {
        BattleTestWorld w;
        const bool hero = kind->NPCType == 100;
        PlayerGroup& red = w.Group(1);
        PlayerGroup& blue = w.Group(2);
        // Three kinds start 12 units apart and the rest 6. Half goes to each side, so the pair
        // stands at x = -6 and 6, or at -3 and 3.
        const float apart = kind->ID == 13 || kind->ID == 22 || kind->ID == 103 ? 12.0f : 6.0f;
        NPCUnit* a = w.Spawn(kind->ID, &red, {-apart / 2, 0, 0}, 90, 5, hero);
        NPCUnit* b = w.Spawn(kind->ID, &blue, {apart / 2, 0, 0.3f}, 270, 5, hero);
        ASSERT_TRUE(a && b) << kind->Model;
        const int attack = GeneralAttack(*kind);
        ASSERT_NE(attack, 0) << kind->Model;
        // The handles are taken while both units live. After the fight they tell whether a unit
        // still exists, which a raw pointer cannot.
        const UnitHandle ha(a), hb(b);
        bool someoneDied = false;
        double seconds = 0;
        // Adds a sixtieth of a second for each step and gives up after 180, so a kind that cannot
        // hurt its own kind fails with the time in the message.
        for (; seconds < 180 && !someoneDied; seconds += 1.0 / 60.0) {
            Drive(*a, *b, attack);
            Drive(*b, *a, attack);
            w.Step();
            someoneDied = a->IsDead() || b->IsDead();
        }
        ASSERT_TRUE(someoneDied) << kind->Model << " fought for " << seconds << " s without a death";
        // If both die in the same step, a is taken as the dead one and the check on the survivor
        // then fails, so a double death does not pass.
        NPCUnit* dead = a->IsDead() ? a : b;
        NPCUnit* alive = dead == a ? b : a;
        EXPECT_FALSE(alive->IsDead()) << kind->Model;
        // The survivor must be wounded as well, which shows that both sides landed blows.
        EXPECT_LT(alive->BattleData->NowHP, alive->BattleData->MaxHP()) << kind->Model << ": it was a fight";
        EXPECT_EQ(dead->BattleData->NowHP, 0);
        // Two seconds are enough for the body to be cleared away. From here the dead unit's
        // pointer is compared but not followed.
        w.StepSeconds(2.0);
        EXPECT_FALSE((dead == a ? ha : hb).Get()) << kind->Model << ": the body goes back to the pool";
        EXPECT_TRUE((dead == a ? hb : ha).Get()) << kind->Model;
    }
}
