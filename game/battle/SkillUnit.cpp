/*
 * Runs a summoned skill object from setup to its return. Init copies the summon record and the
 * summoner's attributes, SetAIControler then lets the controller read them, and Begin starts the
 * life countdown. It ends when the time runs out or, if the record says so, with its last touch.
 */
#include "game/battle/SkillUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/SkillUnitAIControler.h"
#include "game/battle/WarExerciseGroup.h"

namespace game {

void SkillUnit::Init(const wh::SkillLevel& skill, Unit* summoner, const SummonData& summon) {
    mTarget.Reset();
    skillLevel = &skill;
    _summoner = UnitHandle(summoner);
    summonData = summon;
    UnitCamp = EUnitCamp::Neutral;
    LifeTime = summon.LifeTime;
    TouchCount = summon.Touch;
    // The object hits with its summoner's attack. It keeps a copy taken now:
    // the summoner may die and its pooled model serve a new unit while the
    // object still flies.
    if (summoner && summoner->BattleData) {
        OwnCopy_ = *summoner->BattleData;
        BattleData = &OwnCopy_;
    }
    if (auto* npc = dynamic_cast<NPCUnit*>(summoner)) mTarget = npc->mAttTarget;
}

void SkillUnit::SetAIControler(SkillUnitAIControler* ai) {
    AIControler = wh::Ref<SkillUnitAIControler>(ai);
    // AIInit copies the summon record and mTarget, so Init must have run before.
    if (ai) ai->AIInit(this);
    Unit* summoner = Summoner();
    if (summonData.TriggerAttBuff && summoner && skillLevel)
        summoner->AddBuff(summoner, skillLevel->CastSelfBuffID);
}

// With Touch 3 the third successful hit stops the controller; unless StopType is Touch, the object
// then stays until its life time ends. Touch 0 or less means no limit on hits.
void SkillUnit::Touched() {
    if (summonData.Touch <= 0) return;
    --TouchCount;
    if (TouchCount > 0) return;
    if (SkillUnitAIControler* ai = AIControler.Get()) ai->AIStop();
    if (summonData.StopType == ESummonStopType::Touch) DistroyUnit();
}

void SkillUnit::Update() {
    if (_isStop) return;
    LifeTime -= wh::Time::DeltaTime();
    if (LifeTime > 0) return;
    if (SkillUnitAIControler* ai = AIControler.Get()) ai->AIStop();
    DistroyUnit();
}

bool SkillUnit::InMenuBattle() const {
    return !menuSide.IsNull();
}

void SkillUnit::DistroyUnit() {
    _summoner.Reset();
    menuSide.Reset();
    summonData = SummonData{};
    skillLevel = nullptr;
    mTarget.Reset();
    _isStop = true;
    Unit::DistroyUnit();
}

} // namespace game
