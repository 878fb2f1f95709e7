/*
 * Fires the timed records of an animation state, such as effects, hits, sounds and summons, as the
 * state plays. Entering the state clears the record flags, each update fires what has come due,
 * and leaving it fires what is left, so a state cut short still delivers its records. The menu
 * battle's units go to their WarExerciseSystem and the others to UnitManager.
 */
#include "game/battle/PlayEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitManager.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/framework/GlobalConst.h"

namespace game {

bool PlayEvent::Load(const nlohmann::json& fields, std::string& error) {
    return Records.Load(fields, error);
}

void PlayEvent::OnStateEnter(wh::Animator& animator, const wh::AnimatorStateInfo&, int) {
    // The action is read from the animator only while the id is still 0, so later entries keep the
    // first one.
    if (_actionID == 0) _actionID = animator.GetInteger(wh::GlobalConst::ANIM_PARAM_ACTION);
    _unit = UnitHandle(animator.GetObject().GetComponent<Unit>());
    // The records outlive a single pass through the state; without this reset, a second attack
    // would fire nothing.
    for (auto& e : Records.EffectDatas)
        e.Played = false;
    for (auto& h : Records.HitDatas)
        h.Hited = false;
    for (auto& s : Records.SoundDatas)
        s.Played = false;
    for (auto& e : Records.EventDatas)
        e.Played = false;
    for (auto& s : Records.SummonDatas)
        s.Summoned = false;
}

void PlayEvent::OnStateUpdate(wh::Animator&, const wh::AnimatorStateInfo& state, int) {
    Fire(state.NormalizedTime);
}

void PlayEvent::OnStateExit(wh::Animator& animator, const wh::AnimatorStateInfo&, int) {
    Flush();
    // Back in "Ground" the action parameter would still name this state until
    // the character's next fixed step, and a frame without one would play the
    // attack again: the state that ends clears it.
    if (_actionID != 0 && animator.GetInteger(wh::GlobalConst::ANIM_PARAM_ACTION) == _actionID)
        animator.SetInteger(wh::GlobalConst::ANIM_PARAM_ACTION, 0);
}

void PlayEvent::Fire(float t) {
    // The comparison is strict and uses normalized time: a record at 0.4 fires on the first update
    // past 0.4, and one at 0 needs a time above 0.
    for (auto& e : Records.EventDatas)
        if (!e.Played && e.Time < t) FireEvent(e);
    for (auto& e : Records.EffectDatas)
        if (!e.Played && e.EffectTime < t) FireEffect(e);
    for (auto& h : Records.HitDatas)
        if (!h.Hited && h.HitTime < t) FireHit(h);
    for (auto& s : Records.SoundDatas)
        if (!s.Played && s.SoundTime < t) FireSound(s);
    for (auto& s : Records.SummonDatas)
        if (!s.Summoned && s.SummonTime < t) FireSummon(s);
}

void PlayEvent::Flush() {
    for (auto& e : Records.EffectDatas)
        if (!e.Played) FireEffect(e);
    // Events stay unmarked while the state plays, so one that already fired on earlier updates
    // fires once more here.
    for (auto& e : Records.EventDatas)
        if (!e.Played) {
            FireEvent(e);
            e.Played = true;
        }
    for (auto& h : Records.HitDatas)
        if (!h.Hited) FireHit(h);
    for (auto& s : Records.SoundDatas)
        if (!s.Played) FireSound(s);
    for (auto& s : Records.SummonDatas)
        if (!s.Summoned) FireSummon(s);
}

void PlayEvent::FireEvent(EventData& e) {
    // Not marked during the state: a FaceTarget event keeps the unit turned to its target.
    if (Unit* unit = _unit.Get()) unit->ActionEvent(e);
}

void PlayEvent::FireEffect(EffectData& e) {
    e.Played = true;
    Unit* unit = _unit.Get();
    if (WarExerciseSystem* menu = MenuBattleOf(unit))
        menu->PlayEffect(e, unit);
    else
        UnitManager::Instance().PlayEffect(e, unit);
}

void PlayEvent::FireHit(HitData& h) {
    // Marked before the skill lookup, so a hit whose unit or skill is gone is dropped, not retried
    // each frame.
    h.Hited = true;
    Unit* unit = _unit.Get();
    const wh::SkillLevel* skill =
        unit && unit->BattleData ? unit->BattleData->GetSkillLevelByID(_actionID) : nullptr;
    if (!skill) return;
    if (WarExerciseSystem* menu = MenuBattleOf(unit))
        menu->PlayHit(h, unit, skill);
    else
        UnitManager::Instance().PlayHit(h, unit, skill);
}

void PlayEvent::FireSound(SoundData& s) {
    s.Played = true;
    // The menu battle is a silent backdrop behind the home screens: its
    // swings make no sound, as its hits make none.
    if (MenuBattleOf(_unit.Get())) return;
    if (!s.SoundName.empty()) UnitManager::Instance().PlaySound(s.SoundName);
}

void PlayEvent::FireSummon(SummonData& s) {
    s.Summoned = true;
    Unit* unit = _unit.Get();
    const wh::SkillLevel* skill =
        unit && unit->BattleData ? unit->BattleData->GetSkillLevelByID(_actionID) : nullptr;
    // Like a hit, a summon needs the skill level behind the action id; without it the record is
    // used up and nothing appears.
    if (!skill) return;
    if (WarExerciseSystem* menu = MenuBattleOf(unit))
        menu->PlaySummon(s, unit, skill);
    else
        UnitManager::Instance().PlaySummon(s, unit, skill);
}

} // namespace game
