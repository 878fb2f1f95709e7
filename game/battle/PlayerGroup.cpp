#include "game/battle/PlayerGroup.h"

#include <algorithm>

#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/PlayerUnit.h"
#include "game/data/EGameType.h"
#include "game/framework/GameHooks.h"
#include "game/framework/GlobalConst.h"

namespace game {

void PlayerGroup::Reset() {
    ++LifeId_;
    Units_.clear();
    Chief_.Reset();
    _isDie = false;
    NeedUpdateCombat = false;
    Combat = 0;
}

void PlayerGroup::SetChief(PlayerUnit& chief) {
    Chief_ = UnitHandle(&chief);
    std::erase_if(Units_, [&](const UnitHandle& h) { return h.Get() == &chief || !h.Get(); });
    Units_.insert(Units_.begin(), UnitHandle(&chief));
    chief.selfGroup = GroupHandle(this);
    NeedUpdateCombat = true;
}

PlayerUnit* PlayerGroup::Chief() const {
    return static_cast<PlayerUnit*>(Chief_.Get());
}

bool PlayerGroup::IsChief(const NPCUnit& unit) const {
    return Chief_.Get() == static_cast<const Unit*>(&unit);
}

void PlayerGroup::AddSoldier(NPCUnit& unit) {
    for (const UnitHandle& h : Units_)
        if (h.Get() == &unit) return;
    Units_.emplace_back(&unit);
    unit.selfGroup = GroupHandle(this);
    NeedUpdateCombat = true;
}

void PlayerGroup::RemoveSoldier(NPCUnit& unit) {
    const bool chief = IsChief(unit);
    std::erase_if(Units_, [&](const UnitHandle& h) { return h.Get() == &unit || !h.Get(); });
    if (chief) Chief_.Reset();
    NeedUpdateCombat = true;
    const auto& type = GameHooks::Get().GameType;
    const bool arena = type && type() == int(EGameType::PVP);
    if ((arena && chief) || Units_.empty()) _isDie = true;
}

int PlayerGroup::UnitCount() const {
    int n = 0;
    for (const UnitHandle& h : Units_)
        if (h.Get()) ++n;
    return n;
}

bool PlayerGroup::HasAtLeast(int n) const {
    int found = 0;
    for (const UnitHandle& h : Units_)
        if (h.Get() && ++found >= n) return true;
    return found >= n;
}

void PlayerGroup::UpdateCombat() {
    float sum = 0;
    for (const UnitHandle& h : Units_)
        if (const Unit* u = h.Get()) sum += u->Combat();
    Combat = sum;
    NeedUpdateCombat = false;
}

glm::vec4 PlayerGroup::GroupColor() const {
    return mGroupData ? mGroupData->GroupColor : glm::vec4(1.0f);
}

bool PlayerGroup::IsLocalPlayer() const {
    if (const auto& hook = BattleHooks::Get().IsLocalPlayer) return hook(*this);
    return mGroupLayer == wh::GlobalConst::LAYER_PLAYER;
}

void PlayerGroup::FixedUpdate() {
    if (NeedUpdateCombat) UpdateCombat();
}

} // namespace game
