#pragma once
// The timed records of one attack state, fired as the state plays: each
// frame, kind by kind (unit events, effects, hit boxes, sounds, summons),
// every record whose time is strictly below the state's normalized time;
// when the state is left, every record not yet fired fires once (effects,
// events, hits, sounds, summons), so an attack cut short still lands.
// Unit events are delivered on every frame once their time has passed.
#include <string>

#include "engine/anim/StateBehaviour.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/LifeHandle.h"

namespace game {

class PlayEvent : public wh::StateBehaviour {
public:
    static constexpr const char* TypeName = "PlayEvent";

    PlayEventRecords Records;
    int _actionID = 0;
    UnitHandle _unit;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void OnStateEnter(wh::Animator& animator, const wh::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(wh::Animator& animator, const wh::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(wh::Animator& animator, const wh::AnimatorStateInfo& state, int layer) override;

    /// One frame at normalized time `t` (the animator calls it through OnStateUpdate).
    void Fire(float t);
    /// The state was left: every unfired record fires once.
    void Flush();

private:
    void FireEvent(EventData& e);
    void FireEffect(EffectData& e);
    void FireHit(HitData& h);
    void FireSound(SoundData& s);
    void FireSummon(SummonData& s);
};

} // namespace game
