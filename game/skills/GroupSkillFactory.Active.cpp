// The active side of the group-skill factory: the aim of each kind and the
// makers of the kinds' classes (the built-in ones of GroupSkillActive unless
// a test registers its own).
#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/skills/GroupSkillActive.h"
#include "game/skills/GroupSkillBase.h"
#include "game/skills/GroupSkillFactory.h"
#include "game/skills/GroupSkillPassive.h"
#include "game/skills/GroupSkillSides.h"

namespace game {

namespace {

// Created on first use, so a maker can be registered before any cast. Casts, RegisterActive and
// ResetActive work on this one table.
std::map<wh::GroupSkillType, GroupSkillFactory::ActiveMaker>& Makers() {
    static std::map<wh::GroupSkillType, GroupSkillFactory::ActiveMaker> makers = GroupSkillActive::Makers();
    return makers;
}

// Types already warned about for having no maker, so repeated casts log one line per type until
// ResetActive.
std::set<wh::GroupSkillType>& Reported() {
    static std::set<wh::GroupSkillType> reported;
    return reported;
}

GroupSkillSides* Sides() {
    GroupSkillSides* sides = GroupSkillSides::Current();
    if (!sides) {
        // Stays set for the life of the process; ResetActive does not bring the warning back.
        static bool said = false;
        if (!said) wh::Log::Warning("group skill cast with no battle sides registered: refused");
        said = true;
    }
    return sides;
}

bool IsBonusKind(wh::GroupSkillType type) {
    const int t = static_cast<int>(type);
    return t >= 9 && t <= 14;
}

} // namespace

// Looks the aim up afresh on each call and stores nothing, so the aim behind a HasAim answer is
// not carried over to the cast. An empty target means the kind cannot be cast now.
GroupSkillTarget GroupSkillFactory::FindTarget(wh::GroupSkillType type, int attackerLayer, int targetLayer) {
    GroupSkillSides* sides = Sides();
    if (!sides) return {};
    using T = wh::GroupSkillType;
    switch (type) {
    case T::IncSpeed:
    case T::IncAtt:
    case T::Invincible:
        // These kinds aim at the caster's own side, hence attackerLayer; the group further down
        // passes targetLayer.
        return sides->GetGroupSkillTarget(attackerLayer);
    case T::RecoverHP:
        return sides->GetGroupSkillTargetByHp(attackerLayer);
    case T::ArrowRain:
    case T::DecSpeed:
    case T::Thunder:
    case T::Trap:
        return sides->GetGroupSkillTarget(targetLayer);
    case T::Hellfire:
        // Outside PVP this kind finds no aim, so a cast of it reports false.
        return sides->IsPVP() ? sides->GetGroupSkillTargetRandomGroup(attackerLayer) : GroupSkillTarget{};
    case T::UnderWorldSoldier:
        return sides->GetGroupSkillTargetRandomGroup(attackerLayer);
    default:
        return {};
    }
}

bool GroupSkillFactory::HasAim(wh::GroupSkillType type, int attackerLayer, int targetLayer) {
    const int t = static_cast<int>(type);
    if (t >= 9 && t <= 15) return true;
    // With 9 to 15 answered above, just 1 to 8 and 16 go on to the lookup.
    if (t < 1 || t > 16) return false;
    return FindTarget(type, attackerLayer, targetLayer).Exists();
}

std::shared_ptr<GroupSkillBase> GroupSkillFactory::CreateGroupSkill(int attackerLayer, int targetLayer,
                                                                    BGroupSkillBonus* bonus,
                                                                    const wh::GroupSkillUpgradeData* row,
                                                                    const StartCallback& callback) {
    if (!row) return nullptr;
    // The callbacks below write to this local by reference, so a maker has to report before it
    // returns; one called later would write to a dead variable.
    bool started = false;
    std::shared_ptr<GroupSkillBase> skill;
    GroupSkillSides* sides = Sides();
    if (sides && sides->CheckCD(attackerLayer, row->ID)) {
        // Tested before the aim because FindTarget has none for these kinds. The passive object is
        // dropped at once and skill stays null, so a successful cast here returns null and the
        // callback alone tells that it started.
        if (IsBonusKind(row->SkillType)) {
            // As a cast: it reports its start, and adds its row once per record.
            GroupSkillPassive::Create(bonus, *row, [&](bool ok) { started = ok; });
        } else if (GroupSkillTarget target = FindTarget(row->SkillType, attackerLayer, targetLayer);
                   target.Exists()) {
            const auto it = Makers().find(row->SkillType);
            // An empty maker counts as no maker: the cast is refused with a warning instead of
            // calling an empty std::function, which would throw.
            if (it != Makers().end() && it->second) {
                skill = it->second(*row, target, attackerLayer, targetLayer, [&](bool ok) { started = ok; });
            } else if (Reported().insert(row->SkillType).second) {
                wh::Log::Warning("no group skill kind " + std::to_string(static_cast<int>(row->SkillType)) +
                                 " for level " + std::to_string(row->ID));
            }
        }
    }
    // Reached on each path past the null row check, refusals included, and before the caller has
    // the returned skill in hand.
    if (callback) callback(started);
    return started ? skill : nullptr; // an object that did not start is dropped here
}

void GroupSkillFactory::RegisterActive(wh::GroupSkillType type, ActiveMaker maker) {
    Makers()[type] = std::move(maker);
}

void GroupSkillFactory::ResetActive() {
    Makers() = GroupSkillActive::Makers();
    // Forgotten together with the table, so a kind without a maker is warned about again.
    Reported().clear();
}

} // namespace game
