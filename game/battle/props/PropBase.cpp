/*
 * Supplies what battlefield props share: reading their settings, finding the units inside their
 * volume, hurting them and reporting kills. Start resolves references and then applies AutoOpen.
 * Both hurt policies take the units from CalculateAttackedUnit, filter them by a list the caller
 * owns and pass the rest to ChangeHP. ChangeHP appends one record to TrapKillList_, which
 * CheckKillTime trims and sums for the bubbles. Opening and closing both empty that list, so kill
 * counts do not carry over from one opening to the next.
 */
#include "game/battle/props/PropBase.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/BubbleManager.h"
#include "game/battle/GroupControl.h"
#include "game/battle/MathUtility.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/framework/GlobalConst.h"

namespace game {

namespace {

constexpr float DegToRad = 0.017453292f;

// The output is written only after all three elements have proved to be numbers, so a bad array
// leaves the old vector whole.
bool ReadVec3(const nlohmann::ordered_json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

} // namespace

bool Holds(const std::vector<UnitHandle>& list, const NPCUnit* unit) {
    // A handle whose unit is gone yields null, and a null argument would match it without this
    // test.
    if (!unit) return false;
    for (const UnitHandle& h : list)
        if (h.Get() == unit) return true;
    return false;
}

// A missing key or member keeps the current value without a message. A member of the wrong type is
// reported and skipped, and the others are still read.
void PropSize::Read(wh::FieldReader& fields, const std::string& key) {
    if (!fields.Has(key)) return;
    const auto& j = fields.Fields()[key];
    if (!j.is_object()) {
        fields.Error("'" + key + "' must be an object");
        return;
    }
    auto number = [&](const char* name, float& out) {
        if (auto it = j.find(name); it != j.end()) {
            if (it->is_number()) out = it->get<float>();
            else fields.Error("'" + key + "." + name + "' is not a number");
        }
    };
    auto vec = [&](const char* name, glm::vec3& out) {
        if (auto it = j.find(name); it != j.end() && !ReadVec3(*it, out))
            fields.Error("'" + key + "." + name + "' is not [x, y, z]");
    };
    if (auto it = j.find("triggerType"); it != j.end()) {
        if (it->is_number_integer()) triggerType = AttackTargetType(it->get<int>());
        else fields.Error("'" + key + ".triggerType' is not an integer");
    }
    vec("PosOffset", PosOffset);
    vec("triggerSize", triggerSize);
    number("HitOutRadius", HitOutRadius);
    number("HitInnerRadius", HitInnerRadius);
    number("HitHight", HitHight);
    number("StartAngle", StartAngle);
    number("EndAngle", EndAngle);
}

// ---- fields and start-up ------------------------------------------------------------

void PropBase::LoadFields(wh::FieldReader& fields) {
    // Current values serve as defaults, so fields left out of the data keep what the prop already
    // has.
    trapType = TrapType(fields.Int("trapType", int(trapType)));
    if (fields.Has("HpRate")) {
        const auto& list = fields.Fields()["HpRate"];
        std::vector<float> rates;
        bool ok = list.is_array() && !list.empty();
        for (const auto& v : list) {
            if (!v.is_number()) ok = false;
            else rates.push_back(v.get<float>());
        }
        // The list is replaced whole or not at all: [0.1, "x", 0.3] is reported and the previous
        // rates stay. HitDamage relies on the order of the entries.
        if (ok) HpRate = std::move(rates);
        else fields.Error("'HpRate' must be a non-empty list of numbers");
    }
    shapeType = PropShape(fields.Int("shapeType", int(shapeType)));
    AutoOpen = fields.Bool("AutoOpen", AutoOpen);
    DelayTime = fields.Float("DelayTime", DelayTime);
    IntervalTime = fields.Float("IntervalTime", IntervalTime);
    TriggerClose = fields.Bool("TriggerClose", TriggerClose);
    Attack.Read(fields, "Attack");
}

// Copies settings only. Running state such as isActivity, NextPlayTime and the kill records stays
// with each prop, so a new setting has to be added both here and in LoadFields.
void PropBase::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const PropBase*>(&source)) {
        trapType = o->trapType;
        HpRate = o->HpRate;
        shapeType = o->shapeType;
        AutoOpen = o->AutoOpen;
        DelayTime = o->DelayTime;
        IntervalTime = o->IntervalTime;
        TriggerClose = o->TriggerClose;
        Attack = o->Attack;
    }
}

void PropBase::Start() {
    // References come first so that they are in place for whatever the activation touches.
    ResolveRefs();
    SetActivity(AutoOpen);
}

float PropBase::Now() {
    return wh::Time::GameTime();
}

wh::Animator* PropBase::ChildAnimator() const {
    return GetObject().GetComponentInChildren<wh::Animator>(true);
}

void PropBase::PlayAnim(wh::Animator* anim, const char* state) {
    if (anim) anim->Play(state);
}

void PropBase::Show(wh::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// A leading slash searches the world, otherwise the path starts at this prop: "/Gate/Door" looks
// up "Gate/Door" in the world, "Door" a part below the prop. An empty path means no reference and
// is not logged.
wh::SceneObject* PropBase::FindRef(const std::string& path) const {
    if (path.empty()) return nullptr;
    wh::SceneObject* found = nullptr;
    if (path.front() == '/') found = GetObject().GetWorld().Find(path.substr(1));
    else if (wh::Transform* t = GetTransform().Find(path)) found = &t->GetObject();
    if (!found) wh::Log::Error(GetObject().Name() + ": no object '" + path + "' for its prop");
    return found;
}

// ---- the virtual operations -----------------------------------------------------------

void PropBase::SetActivity(bool state) {
    // Only the change from off to on sets the time. Switched on at 10 with a DelayTime of 2, the
    // prop is due at 12, and a second call at 11 does not move that.
    if (state && !isActivity) NextPlayTime = Now() + DelayTime;
    isActivity = state;
}

void PropBase::PlayOpen() {
    canAttack = true;
    TrapKillList_.clear();
}

void PropBase::PlayClose() {
    canAttack = false;
    TrapKillList_.clear();
}

// ---- candidates and hit tests -------------------------------------------------------------

std::vector<NPCUnit*> PropBase::CalculateAllUnit(AttackTargetType targetType) const {
    std::vector<NPCUnit*> out;
    // Without a registry, or for a type not listed below, the result is empty. Members that are
    // not NPCUnit, or whose handle has expired, are left out by the cast.
    GroupControl* registry = GroupControl::Existing();
    if (!registry) return out;
    auto members = [&out](const PlayerGroup& g) {
        for (const UnitHandle& h : g.Units())
            if (auto* u = dynamic_cast<NPCUnit*>(h.Get())) out.push_back(u);
    };
    switch (targetType) {
    case AttackTargetType::Leader:
        for (PlayerGroup* g : registry->GetAllGroup())
            if (NPCUnit* flag = g ? g->FlagSoldier() : nullptr) out.push_back(flag);
        break;
    case AttackTargetType::SelfSoldier:
        if (PlayerGroup* self = registry->GetLocalPlayer()) members(*self);
        break;
    case AttackTargetType::SelfLeader:
        if (PlayerGroup* self = registry->GetLocalPlayer())
            if (NPCUnit* flag = self->FlagSoldier()) out.push_back(flag);
        break;
    case AttackTargetType::All:
        for (PlayerGroup* g : registry->GetAllGroup())
            if (g) members(*g);
        break;
    }
    return out;
}

std::vector<NPCUnit*> PropBase::CalculateAttackedUnit(AttackTargetType targetType) const {
    // Works on a copy, so another target type can be tried without changing the prop's own
    // settings.
    PropSize size = Attack;
    size.triggerType = targetType;
    return CalculateAttackedUnit(size);
}

std::vector<NPCUnit*> PropBase::CalculateAttackedUnit(const PropSize& size) const {
    std::vector<NPCUnit*> units = CalculateAllUnit(size.triggerType);
    // Going backwards lets an entry be erased without shifting those still to be visited. The
    // index is unsigned, so it is compared before it is lowered: three units are visited as 2, 1,
    // 0.
    for (std::size_t i = units.size(); i-- > 0;)
        if (units[i]->IsDead() || !IsAttacked(*units[i], size)) units.erase(units.begin() + std::ptrdiff_t(i));
    return units;
}

glm::vec3 PropBase::VolumeCentre(const PropSize& size) const {
    // The volume keeps the prop's height: a trap on raised ground hits the
    // units standing up there.
    return GetTransform().Position() + GetTransform().Rotation() * size.PosOffset;
}

bool PropBase::IsAttacked(const NPCUnit& target, const PropSize& size) const {
    const glm::vec3 centre = VolumeCentre(size);
    // The hit tests get only the turn about the vertical axis, in radians: 90 degrees become about
    // 1.571. A tilt moves the centre through the offset but does not tilt the volume.
    const float yaw = GetTransform().EulerAngles().y * DegToRad;
    const glm::vec3 pos = target.GetTransform().Position();
    const float unitYaw = target.Orientation();
    const glm::vec3 bounds = target.Size();
    switch (shapeType) {
    case PropShape::Box:
        return MathUtility::RectangleHitDefineCollision(centre, yaw, size.triggerSize, pos, unitYaw, bounds);
    case PropShape::Cylinder:
        return MathUtility::CylinderHitDefineCollision(centre, yaw, size.HitOutRadius, size.HitHight, pos, unitYaw,
                                                       bounds);
    case PropShape::Ring:
        return MathUtility::RingHitDefineCollision(centre, yaw, size.HitInnerRadius, bounds.y, size.HitOutRadius, pos,
                                                   unitYaw, bounds);
    case PropShape::Fanshaped:
        return MathUtility::FanDefineCollision(centre, yaw, size.HitOutRadius, size.HitHight, size.StartAngle,
                                               size.EndAngle, pos, unitYaw, bounds);
    }
    // Reached when shapeType holds no known value, which is possible because LoadFields casts a
    // plain integer. Such a prop hits nobody.
    return false;
}

std::vector<PlayerGroup*> PropBase::CalculateAttackedGroup() const {
    std::vector<PlayerGroup*> groups;
    for (NPCUnit* u : CalculateAttackedUnit(Attack)) {
        PlayerGroup* g = u->selfGroup.Get();
        // Each group appears once, in the order in which its first unit was hit. Units whose group
        // is gone add nothing.
        if (g && std::find(groups.begin(), groups.end(), g) == groups.end()) groups.push_back(g);
    }
    return groups;
}

// ---- damage and kill records ------------------------------------------------------------------

int PropBase::HitDamage(const NPCUnit& unit) const {
    if (HpRate.empty()) return 0;
    // PropDamage selects the share of maximum HP and is held inside the list. With rates {0.1,
    // 0.25}, a PropDamage of 5 uses index 1, and 130 HP give 32.5, cut to 32. A unit without a
    // kind row uses the first rate.
    int index = unit.nPCData ? unit.nPCData->PropDamage : 0;
    if (index < 0) index = 0;
    if (std::size_t(index) >= HpRate.size()) index = int(HpRate.size()) - 1;
    const int maxHP = unit.BattleData ? unit.BattleData->MaxHP() : 0;
    return int(HpRate[std::size_t(index)] * float(maxHP));
}

void PropBase::ChangeHP(const std::vector<NPCUnit*>& units) {
    // A record is added even for an empty list of units. It counts nothing and expires like the
    // others.
    TrapKillList_.emplace_back(Now());
    // The list may grow while units die (a bubble, a group's end): keep the
    // record by index.
    const std::size_t record = TrapKillList_.size() - 1;
    BubbleManager* bubbles = BubbleManager::Existing();
    for (NPCUnit* unit : units) {
        if (!unit) continue;
        // Both handles are taken before the damage, which may end the unit or its group; the raw
        // pointers alone could not show that afterwards.
        const UnitHandle alive(unit);
        PlayerGroup* group = unit->selfGroup.Get();
        const GroupHandle groupHandle(group);
        unit->Damage(HitDamage(*unit), wh::GlobalConst::LAYER_NO, nullptr, nullptr);
        if (bubbles) bubbles->TrapKill(int(trapType), *unit, group);
        // A kill is counted only if unit and group still exist and the unit is now dead. The index
        // is tested again because the list may have been cleared meanwhile, as PlayClose does.
        if (!alive.Get() || !unit->IsDead() || !groupHandle.Get() || record >= TrapKillList_.size()) continue;
        auto& counts = TrapKillList_[record].GroupData;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& entry) { return entry.first.Get() == groupHandle.Get(); });
        // The first death in a group opens its entry at 1; further deaths in the same call raise
        // it.
        if (it == counts.end()) counts.emplace_back(groupHandle, 1);
        else ++it->second;
    }
    CheckKillTime();
}

void PropBase::CheckKillTime() {
    const float now = Now();
    // Records are appended in time order, so the expired ones form the front of the list and the
    // scan stops at the first that is still valid. The record's killtime is its moment, the other
    // one the length of the window: with a window of 3, a record from 10 goes at 13.
    std::size_t old = 0;
    while (old < TrapKillList_.size() && TrapKillList_[old].killtime + killtime <= now) ++old;
    TrapKillList_.erase(TrapKillList_.begin(), TrapKillList_.begin() + std::ptrdiff_t(old));
    BubbleManager* bubbles = BubbleManager::Existing();
    // Tested after the trimming, so old records disappear even while no bubble may be shown.
    if (!bubbles || !bubbles->CheckBubbleConditionShow()) return;
    // Kills are added up per group across the records first: 2 in one and 3 in another give a
    // single report of 5. Reporting afterwards also keeps outside calls out of the loop over
    // TrapKillList_.
    std::vector<std::pair<PlayerGroup*, int>> sums;
    for (const TrapKillData& record : TrapKillList_)
        for (const auto& [handle, count] : record.GroupData) {
            PlayerGroup* g = handle.Get();
            if (!g) continue;
            auto it = std::find_if(sums.begin(), sums.end(), [g](const auto& s) { return s.first == g; });
            if (it == sums.end()) sums.emplace_back(g, count);
            else it->second += count;
        }
    for (const auto& [g, count] : sums) bubbles->TrapKillSoldierCount(int(trapType), *g, count);
}

// ---- the two hurt policies --------------------------------------------------------------------------

void PropBase::HurtOncePerOpening(std::vector<UnitHandle>& hurtUnit, bool noTrigger) {
    // hurtUnit remembers who was hit and is never emptied here, so the caller has to clear it for
    // a new opening. Until then a unit that leaves and returns is not hit again.
    std::vector<NPCUnit*> units = CalculateAttackedUnit(Attack);
    for (std::size_t i = units.size(); i-- > 0;) {
        if (Holds(hurtUnit, units[i])) units.erase(units.begin() + std::ptrdiff_t(i));
        else hurtUnit.emplace_back(units[i]);
    }
    // Called even with no units left, because this is also what lets old kill records expire.
    ChangeHP(units);
    // Closing comes after the damage, since PlayClose clears the records ChangeHP has just used.
    // Only a hit that got past the filter closes the prop, and noTrigger prevents it.
    if (!noTrigger && TriggerClose && !units.empty()) PlayClose();
}

void PropBase::HurtAtIntervals(std::vector<HurtDue>& hurtUnit, float interval) {
    const float now = Now();
    std::vector<NPCUnit*> units = CalculateAttackedUnit(Attack);
    for (std::size_t i = units.size(); i-- > 0;) {
        auto it = std::find_if(hurtUnit.begin(), hurtUnit.end(),
                               [&](const HurtDue& d) { return d.Unit.Get() == units[i]; });
        if (it == hurtUnit.end()) {
            // First contact hurts at once and sets the next due time; the unit stays in the list
            // of those to be hit.
            hurtUnit.push_back({UnitHandle(units[i]), now + interval});
        } else if (it->Due <= now) {
            // Counted from this hit, not from the old due time. With an interval of 2, a hit at 10
            // is due again at 12; a check at 11 drops the unit, and one at 12.5 hits it and sets
            // 14.5. Stepping out does not shorten the wait, as the entry remains.
            it->Due = now + interval;
        } else {
            units.erase(units.begin() + std::ptrdiff_t(i));
        }
    }
    // Entries of units in an earlier life are of no use any more.
    std::erase_if(hurtUnit, [](const HurtDue& d) { return !d.Unit.Get(); });
    // The list was purged before this damage, so the entry of a unit that dies now can only be
    // removed by a later call.
    ChangeHP(units);
    if (TriggerClose && !units.empty()) PlayClose();
}

} // namespace game
