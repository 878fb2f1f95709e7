/*
 * Picks the class for a buff row and returns the buff already started. A maker registered for the
 * row's type comes first; otherwise NewKind supplies the built-in class and CreateBuff starts it.
 * Makers and the types already warned about live in two static containers shared by all callers
 * until Reset.
 */
#include "game/skills/BuffFactory.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/Unit.h"
#include "game/skills/BuffKinds.h"
#include "game/skills/SkillMatchCounters.h"

namespace game {

namespace {

// Created on first use, so Register also works during static initialisation of other source files.
std::map<wh::BuffType, BuffFactory::Maker>& Makers() {
    static std::map<wh::BuffType, BuffFactory::Maker> makers;
    return makers;
}

std::set<wh::BuffType>& Reported() {
    static std::set<wh::BuffType> reported;
    return reported;
}

} // namespace

// The object returned is still unbound: it has no owner or row until Start runs. A new buff type
// needs a case here or a registered maker.
std::shared_ptr<BuffBase> BuffFactory::NewKind(wh::BuffType type) {
    using T = wh::BuffType;
    switch (type) {
    case T::IncAtt:
        return std::make_shared<BuffIncAtt>();
    case T::IncDef:
        return std::make_shared<BuffIncDef>();
    case T::DecAtt:
        return std::make_shared<BuffDecAtt>();
    case T::DecDef:
        return std::make_shared<BuffDecDef>();
    case T::IncSpeed:
        return std::make_shared<BuffIncSpeed>();
    case T::DecSpeed:
        return std::make_shared<BuffDecSpeed>();
    case T::SuckBlood:
        return std::make_shared<SuckBlood>();
    case T::IncHP:
        return std::make_shared<BuffIncHP>();
    case T::DecHP:
        return std::make_shared<BuffDecHP>();
    case T::LossHP:
        return std::make_shared<BuffLossHP>();
    case T::RecoverHP:
        return std::make_shared<BuffRecoverHP>();
    case T::Permanent:
        return std::make_shared<BuffPermanent>();
    case T::Dizziness:
        return std::make_shared<BuffDizziness>();
    case T::Invincible:
        return std::make_shared<BuffInvincible>();
    case T::None:
        break;
    }
    return nullptr;
}

// A missing table or row gives null without a log message.
std::shared_ptr<BuffBase> BuffFactory::CreateBuff(std::uint32_t buffID, Unit* attacker, Unit& owner) {
    const auto& table = wh::ConfigManager::Instance().BuffData;
    const wh::BuffData* row = table ? table->GetData(buffID) : nullptr;
    if (!row) return nullptr;
    return CreateBuff(*row, attacker, owner);
}

std::shared_ptr<BuffBase> BuffFactory::CreateBuff(const wh::BuffData& row, Unit* attacker, Unit& owner) {
    // An empty maker counts as none and falls through to the built-in kinds. A registered maker
    // has to start the buff itself, since Start is not called on this path; if it returns null,
    // the built-in kind is not tried.
    if (const auto it = Makers().find(row.mBuffType); it != Makers().end() && it->second) {
        std::shared_ptr<BuffBase> made = it->second(row, attacker, owner);
        if (made) SkillMatchCounters::CountBuff();
        return made;
    }
    std::shared_ptr<BuffBase> buff = NewKind(row.mBuffType);
    if (!buff) {
        if (Reported().insert(row.mBuffType).second)
            wh::Log::Warning("no buff kind " + std::to_string(int(row.mBuffType)) + " for buff " +
                             std::to_string(row.ID));
        return nullptr;
    }
    buff->Start(attacker, owner, row);
    SkillMatchCounters::CountBuff();
    return buff;
}

// A second registration for the same type replaces the first.
void BuffFactory::Register(wh::BuffType type, Maker maker) {
    Makers()[type] = std::move(maker);
}

// Clearing the reported types as well lets the warning for an unknown type appear once more.
void BuffFactory::Reset() {
    Makers().clear();
    Reported().clear();
}

} // namespace game
