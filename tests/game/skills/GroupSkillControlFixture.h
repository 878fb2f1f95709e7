#pragma once
// Shared by the group-skill control tests: a battle world with its own
// group-skill design rows (the shipped ones are put back afterwards), a
// registry of sides that the tests arrange by hand, a game clock the tests
// set, and a test skill kind that counts what is done to it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/BattleTestWorld.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GameState.h"
#include "game/framework/LevelInterface.h"
#include "game/skills/BGroupSkillBonus.h"
#include "game/skills/GroupSkillBase.h"
#include "game/skills/GroupSkillControl.h"
#include "game/skills/GroupSkillFactory.h"
#include "game/skills/GroupSkillSides.h"
#include "support/DesignRows.h"

namespace game::test {

/// A side registry arranged by the test: each layer's control, aims and flag soldiers.
class TestSides : public GroupSkillSides {
public:
    std::map<int, GroupSkillControl*> Controls;
    std::map<int, GroupSkillTarget> Largest, ByHp, Random;
    std::map<const PlayerGroup*, NPCUnit*> Flags;
    std::map<int, float> SkillAtt; ///< layer -> skill-damage bonus
    bool PVP = true;

    bool CheckCD(int layer, std::uint32_t levelId) const override {
        auto it = Controls.find(layer);
        return it != Controls.end() && it->second->CheckCD(levelId);
    }
    GroupSkillTarget GetGroupSkillTarget(int layer) override { return Pick(Largest, layer); }
    GroupSkillTarget GetGroupSkillTargetByHp(int layer) override { return Pick(ByHp, layer); }
    GroupSkillTarget GetGroupSkillTargetRandomGroup(int layer) override { return Pick(Random, layer); }
    NPCUnit* FlagSoldier(const PlayerGroup& group) const override {
        auto it = Flags.find(&group);
        return it == Flags.end() ? nullptr : it->second;
    }
    bool IsPVP() const override { return PVP; }
    float mAddSkillAttScale(int layer) const override {
        auto it = SkillAtt.find(layer);
        return it == SkillAtt.end() ? 0.0f : it->second;
    }

private:
    static GroupSkillTarget Pick(const std::map<int, GroupSkillTarget>& m, int layer) {
        auto it = m.find(layer);
        return it == m.end() ? GroupSkillTarget{} : it->second;
    }
};

/// What happened to the test kind's objects, shared across them.
struct TestSkillLog {
    int Built = 0, Started = 0, Exits = 0, FrameTicks = 0, FixedTicks = 0;
    std::vector<int> Played; ///< effect entry ids in play order
};

/// A minimal kind: starts when told to, ticks, and ends itself after LifeTime.
class TestSkill : public GroupSkillBase {
public:
    TestSkill(TestSkillLog& log, bool starts) : Log_(log), Starts_(starts) { ++Log_.Built; }

    void PlayEffect(GroupSkillEffectData& entry) override {
        Log_.Played.push_back(entry.ID);
        GroupSkillBase::PlayEffect(entry);
    }
    void OnUpdate() override { ++Log_.FrameTicks; }
    void OnFixedUpdate() override {
        ++Log_.FixedTicks;
        if (wh::Time::GameTime() - _time >= mSkillLevelData->LifeTime) End();
    }
    void Exit() override {
        ++Log_.Exits;
        GroupSkillBase::Exit();
    }

protected:
    bool Start() override {
        if (!Starts_) return false;
        Enter();
        ++Log_.Started;
        return true;
    }

private:
    TestSkillLog& Log_;
    bool Starts_;
};

/// A match controller whose phase the test sets; a battle state drives it, so
/// CommonFunction::GameOver() reads it as the running match.
struct TestMatch : LevelInterface {
    EGamePlayState state = EGamePlayState::OnPlay;
    void OnLoad() override {}
    void OnUpdate() override {}
    void OnExitLevel() override {}
    EGamePlayState PlayState() const override { return state; }
};

class GroupSkillControlFixture : public ::testing::Test {
protected:
    TestMatch Match;
    GameState Battle{[this](int) -> LevelInterface* { return &Match; }};
    BattleTestWorld W;
    wh::ConfigManager& Tables = wh::ConfigManager::Instance();
    TestSides Sides;
    TestSkillLog Log;
    bool KindStarts = true;
    GroupSkillControl Own, Enemy; ///< layers 0 and 1

    void SetUp() override {
        if (!W.World.Find("Main")) W.World.CreateObject("Main");
        ASSERT_NE(PlayerData::Instance(), nullptr);
        PlayerData::Instance()->GameType = EGameType::PVP;
        Battle.OnLoad();
        std::swap(SavedSkills_, Tables.GroupSkillData);
        std::swap(SavedLevels_, Tables.GroupSkillUpgradeData);
        Tables.GroupSkillData = std::make_unique<wh::GroupSkillDataConfig>();
        Tables.GroupSkillUpgradeData = std::make_unique<wh::GroupSkillUpgradeDataConfig>();
        Sides.Controls = {{0, &Own}, {1, &Enemy}};
        GroupSkillSides::SetCurrent(&Sides);
        for (auto type :
             {wh::GroupSkillType::ArrowRain, wh::GroupSkillType::IncAtt, wh::GroupSkillType::RecoverHP})
            GroupSkillFactory::RegisterActive(
                type, [this](const wh::GroupSkillUpgradeData& row, const GroupSkillTarget& target,
                             int attacker, int targetLayer, const GroupSkillFactory::StartCallback& cb) {
                    return GroupSkillBase::Create<TestSkill>(row, target, attacker, targetLayer, cb, Log,
                                                             KindStarts);
                });
        SetNow(0);
    }
    void TearDown() override {
        // The controls end their skills before the rows they point at go.
        Own.OnInit(nullptr, &Empty_);
        Enemy.OnInit(nullptr, &Empty_);
        GroupSkillSides::SetCurrent(nullptr);
        GroupSkillFactory::ResetActive();
        Battle.Exit();
        std::swap(SavedSkills_, Tables.GroupSkillData);
        std::swap(SavedLevels_, Tables.GroupSkillUpgradeData);
    }

    static void SetNow(float seconds) { wh::Time::State().GameTime = seconds; }

    /// Skill `id` (GroupSkillData.Type 0 for active) with one level row `level`.
    wh::GroupSkillUpgradeData& Skill(std::uint32_t id, int level, wh::GroupSkillType type,
                                     wh::ESkillType kind = wh::ESkillType::Active, bool withSkillRow = true) {
        if (withSkillRow && !Tables.GroupSkillData->GetData(id)) {
            auto& s = AddTableRow<wh::GroupSkillDataConfig, wh::GroupSkillData>(Tables.GroupSkillData, id);
            s.GroupSkillType = static_cast<int>(type);
            s.Type = kind == wh::ESkillType::Active ? 0 : 2;
            s.mType = kind;
        }
        auto& row = AddTableRow<wh::GroupSkillUpgradeDataConfig, wh::GroupSkillUpgradeData>(
            Tables.GroupSkillUpgradeData, id * 1000 + level);
        row.SkillType = type;
        row.GroupSkillType = static_cast<int>(type);
        row.mType = kind;
        row.Type = static_cast<int>(kind);
        return row;
    }

    /// A group of `layer` with one unit standing at `at`, aimed at by its flag soldier.
    GroupSkillTarget Aim(int layer, glm::vec3 at = {0, 0, 0}, float yawDeg = 0) {
        PlayerGroup& g = W.Group(layer);
        NPCUnit* unit = W.Spawn(101, &g, at, yawDeg);
        EXPECT_NE(unit, nullptr);
        Sides.Flags[&g] = unit;
        Groups.push_back(&g);
        return GroupSkillTarget::OfUnit(unit);
    }

    std::vector<PlayerGroup*> Groups;

private:
    std::unique_ptr<wh::GroupSkillDataConfig> SavedSkills_;
    std::unique_ptr<wh::GroupSkillUpgradeDataConfig> SavedLevels_;
    GroupSkillControl::SkillLevels Empty_;
};

} // namespace game::test
