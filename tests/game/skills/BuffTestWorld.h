#pragma once
// Buff tests: the battle test world with a fixed step of a quarter second
// (every timer lands on an exact step), soldiers of one kind with round base
// values, and design rows made up per test (ids from 990001 up, so they never
// meet the shipped ones).
#include <cstdint>
#include <memory>

#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/BattleTestWorld.h"
#include "game/battle/NPCUnit.h"
#include "game/skills/BuffBase.h"

namespace game::test {

struct BuffRow {
    wh::BuffType Type = wh::BuffType::IncAtt;
    float LiftTime = 0, GapTime = 0;
    int ExecuteCount = 0, Value1 = 0, Value2 = 0;
    std::uint32_t EffectID = 0;
};

/// Adds a row to the loaded BuffData table; returns its id.
inline int AddBuffRow(const BuffRow& r) {
    static std::uint32_t next = 990001;
    auto row = std::make_shared<wh::BuffData>();
    row->ID = next++;
    row->Type = static_cast<std::uint8_t>(r.Type);
    row->Icon = "buff_" + std::to_string(int(r.Type));
    row->LiftTime = r.LiftTime;
    row->GapTime = r.GapTime;
    row->ExecuteCount = r.ExecuteCount;
    row->Value1 = r.Value1;
    row->Value2 = r.Value2;
    row->EffectID = r.EffectID;
    row->DeserializeMember();
    wh::ConfigManager::Instance().BuffData->AddData(row);
    return int(row->ID);
}

class BuffTestWorld : public BattleTestWorld {
public:
    static constexpr float StepSeconds = 0.25f;

    BuffTestWorld() { wh::Time::SetFixedDeltaTime(StepSeconds); }

    /// A soldier (kind 101) of `group` with base attack 200, defence 100 and full HP 1000.
    NPCUnit* Soldier(PlayerGroup& group, glm::vec3 at = glm::vec3(0.0f), bool chief = false) {
        NPCUnit* u = Spawn(chief ? 11 : 101, &group, at, 0.0f, 1, chief);
        if (!u) return nullptr;
        BattleUnitData& d = *u->BattleData;
        d.BaseAttack = 200;
        d.BaseDefence = 100;
        d.BaseMaxHP = 1000;
        d._add_per_Attack = d._add_per_Def = d._add_per_HP = 0;
        d._add_real_Attack = d._add_real_HP = 0;
        d._add_real_Def = 0;
        d.FixAtt();
        d.FixDef();
        d.FixMaxHp();
        d.FillHP();
        return u;
    }
    /// One frame of one fixed step.
    void Tick(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            World.Step(StepSeconds);
    }
    float Now() const { return wh::Time::GameTime(); }
    /// The unit's newest buff (null when it has none).
    static BuffBase* Newest(const Unit& u) { return u.Buffs.empty() ? nullptr : u.Buffs.back().get(); }
    static bool Holds(const Unit& u, const BuffBase* b) {
        for (const auto& p : u.Buffs)
            if (p.get() == b) return true;
        return false;
    }
};

} // namespace game::test
