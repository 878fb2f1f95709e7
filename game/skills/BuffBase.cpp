/*
 * Carries a buff from its first application to its removal. Start binds attacker, owner and row,
 * loads the effects, works out the values and applies the buff once. From then on FixedUpdate
 * chooses between waiting, applying again and ending, while OnUpdate plays the effects that wait
 * for a moment in time. ExitBuff takes the change back, clears the effects and leaves the owner's
 * list. Both units are held through handles, so each step asks again whether they still exist.
 */
#include "game/skills/BuffBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/HPProItem.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitCharacter.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GamePools.h"
#include "game/framework/GlobalConst.h"

namespace game {

namespace {

float Now() {
    return wh::Time::GameTime();
}

// An NPC that knows its character gives it directly; otherwise the unit's child objects are
// searched.
UnitCharacter* CharacterOf(Unit& unit) {
    if (auto* npc = dynamic_cast<NPCUnit*>(&unit); npc && npc->Character) return npc->Character;
    return unit.GetObject().GetComponentInChildren<UnitCharacter>(true);
}

// Icon returns a reference, so the case without a row needs a string that outlives the call.
const std::string NoIcon;

} // namespace

// The order matters: Compute reads the owner, the character and the row, and Execute applies what
// Compute worked out. The row is kept by address, so it must outlive the buff.
void BuffBase::Start(Unit* attacker, Unit& owner, const wh::BuffData& row) {
    mAttacker = UnitHandle(attacker);
    mOwner = UnitHandle(&owner);
    mBuffData = &row;
    mLifeTime = mGapTime = Now();
    mExecuteCount = 0;
    unitCharacter = CharacterOf(owner);
    OnLoad();
    Compute();
    Execute();
}

const std::string& BuffBase::Icon() const {
    return mBuffData ? mBuffData->Icon : NoIcon;
}

// A kept effect may have been destroyed elsewhere in the meantime and then reads as null, so the
// length of the list alone could be too high.
std::size_t BuffBase::KeptEffectCount() const {
    return std::size_t(std::count_if(_effectObjs.begin(), _effectObjs.end(),
                                     [](const wh::Ref<wh::SceneObject>& o) { return o.Get() != nullptr; }));
}

void BuffBase::OnLoad() {
    if (!mShowsEffects || !mBuffData || mBuffData->EffectID == 0) return;
    _effectData = BuffEffectConfig::Load(mBuffData->EffectID);
    if (!_effectData) return;
    for (const BuffEffectData& entry : _effectData->EffectDatas) {
        // The loaded timeline is shared and read-only, so the Played mark goes on this buff's own
        // copy.
        BuffEffectData copy = entry;
        copy.Played = false;
        // Execute and End entries share the second list; both are dropped when the kind plays no
        // effects on application.
        if (copy.TimeType == BuffEffectTimeType::Update)
            _updateEffectDatas.push_back(std::move(copy));
        else if (mHasExecuteEffects)
            _executeeEffectDatas.push_back(std::move(copy));
    }
}

void BuffBase::PlayEffect(const BuffEffectData& entry) {
    if (entry.EffectID == 0) return;
    wh::Transform* parent = nullptr;
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (Unit* owner = mOwner.Get()) {
        wh::Transform& self = owner->GetTransform();
        const glm::quat ownerRotation = self.Rotation();
        switch (entry.Type) {
        case EEffectFollowType::Local:
            parent = &self;
            position = self.Position();
            rotation = ownerRotation;
            break;
        case EEffectFollowType::World:
            position = self.Position();
            rotation = ownerRotation;
            break;
        case EEffectFollowType::Part: {
            // The owner's own place is the fallback when there is no character or it has no such
            // part.
            parent = &self;
            position = self.Position();
            rotation = ownerRotation;
            wh::Transform* part = unitCharacter ? unitCharacter->FindPart(entry.Part) : nullptr;
            if (part) {
                parent = part;
                position = part->Position();
                rotation = part->Rotation();
            }
            break;
        }
        }
        // The offset turns with the owner even on a part anchor, so it keeps its direction
        // relative to the body while the part itself moves or tilts.
        position += ownerRotation * entry.Offset;
    }
    rotation = wh::Transform::FromEuler(wh::Transform::ToEuler(rotation) + entry.Angle);
    wh::SceneObject* effect = CommonFunction::GetBuffEffect(entry.EffectID, parent, position, rotation);
    // An effect that removes itself is not kept, so ClearEffects does not cut it short.
    if (effect && !entry.AutoDel) _effectObjs.emplace_back(effect);
}

void BuffBase::OnUpdate() {
    Unit* owner = mOwner.Get();
    if (!owner || !_effectData || _updateEffectDatas.empty()) return;
    if (!mTimedOnAnyUnit && owner->UnitCamp != EUnitCamp::Player) return;
    const float elapsed = Now() - mLifeTime;
    // PlayEffect never touches the list, so plain iteration is safe here.
    for (BuffEffectData& entry : _updateEffectDatas) {
        if (entry.Played || elapsed < entry.EffectTime) continue;
        entry.Played = true;
        PlayEffect(entry);
    }
}

// A LiftTime or ExecuteCount of 0 sets no limit. With a count of 3 and a gap of 1, a buff started
// at 10 applies at about 10, 11 and 12, then ends on the fixed step after the third application
// without waiting for another gap.
void BuffBase::FixedUpdate() {
    if (!mBuffData || Exited_) return;
    const float now = Now();
    if (mBuffData->LiftTime > 0 && now - mLifeTime >= mBuffData->LiftTime) {
        ExitBuff();
        return;
    }
    if (mPacing == Pacing::LifeOnly) return;
    if (mBuffData->ExecuteCount > 0 && mExecuteCount >= mBuffData->ExecuteCount) {
        ExitBuff();
        return;
    }
    if (mPacing == Pacing::EveryStep || (mBuffData->GapTime > 0 && now >= mGapTime)) Execute();
}

void BuffBase::Execute() {
    if (Exited_) return;
    for (const BuffEffectData& entry : _executeeEffectDatas)
        PlayEffect(entry);
    Apply();
    Counted();
}

void BuffBase::Counted() {
    ++mExecuteCount;
    // The gap runs from the actual application, so a late step pushes the following ones back and
    // none are made up for.
    mGapTime = Now() + (mBuffData ? mBuffData->GapTime : 0.0f);
}

void BuffBase::ExitBuff() {
    if (Exited_) return;
    // Set before the steps below, so a call that comes back here from one of them returns at once
    // and nothing is taken back twice.
    Exited_ = true;
    // A recycled owner reads as none: its new life starts from fresh values, so
    // there is nothing to take back there.
    Unit* owner = mOwner.Get();
    if (owner) TakeBack();
    ClearEffects();
    // Leaving the list may drop the last hold on this buff: nothing after it.
    if (owner) owner->RemoveBuff(this);
}

void BuffBase::ClearEffects() {
    GamePools* pools = GamePools::Instance();
    for (const wh::Ref<wh::SceneObject>& ref : _effectObjs) {
        wh::SceneObject* effect = ref.Get();
        if (!effect) continue;
        if (pools)
            pools->Despawn(*effect);
        else
            effect->GetWorld().Destroy(*effect);
    }
    _effectObjs.clear();
    _updateEffectDatas.clear();
    _executeeEffectDatas.clear();
}

void BuffBase::DamageOwner(int amount) {
    Unit* owner = mOwner.Get();
    if (!owner) return;
    Unit* attacker = mAttacker.Get();
    // A giver that is gone or has no group leaves the damage without a side.
    PlayerGroup* group = attacker ? attacker->selfGroup.Get() : nullptr;
    const int layer = group ? group->mGroupLayer : wh::GlobalConst::LAYER_NO;
    owner->Damage(amount, layer, group, nullptr);
}

void BuffBase::Heal(Unit& unit, int amount) {
    unit.Damage(-amount, wh::GlobalConst::LAYER_NO, nullptr, nullptr);
}

void BuffBase::ClampOwnerHP() {
    Unit* owner = mOwner.Get();
    if (!owner || !owner->BattleData) return;
    BattleUnitData& d = *owner->BattleData;
    // HP 120 under a maximum of 100 becomes 100 and the bar shows 1.0. The divisor below is at
    // least 1, so a maximum of 0 cannot divide by zero.
    d.NowHP = std::min(d.NowHP, d.MaxHP());
    if (auto* npc = dynamic_cast<NPCUnit*>(owner))
        if (HPProItem* bar = npc->HpPro.Get())
            bar->SetHP(d.NowHP, float(d.NowHP) / float(std::max(1, d.MaxHP())));
}

} // namespace game
