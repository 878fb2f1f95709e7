/*
 * Runs the shared passes over a unit's buffs; Tick and ExitAll walk a copy because a buff can
 * change the list while it runs.
 */
#include "game/battle/BuffList.h"

#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/Unit.h"
#include "game/skills/BuffBase.h"

namespace game::BuffList {

bool CanAdd(const std::vector<std::shared_ptr<BuffBase>>& buffs, const Unit* attacker, int buffId) {
    // The pair of attacker and id must match, so another attacker may add the same buff.
    for (const auto& buff : buffs)
        if (buff && buff->mAttacker.Get() == attacker && buff->mBuffData &&
            int(buff->mBuffData->ID) == buffId)
            return false;
    return true;
}

void Tick(const std::vector<std::shared_ptr<BuffBase>>& buffs, std::vector<std::shared_ptr<BuffBase>>& pass,
          const Unit& owner, bool fixed) {
    pass.assign(buffs.begin(), buffs.end());
    for (const std::shared_ptr<BuffBase>& buff : pass) {
        // Catches buffs ended by an earlier one in this same pass.
        if (!buff || buff->HasExited() || owner.IsDead()) continue;
        if (fixed)
            buff->FixedUpdate();
        else
            buff->OnUpdate();
    }
    // Releases the shared pointers so ended buffs are not held until the next tick.
    pass.clear();
}

void ExitAll(std::vector<std::shared_ptr<BuffBase>>& buffs) {
    const std::vector<std::shared_ptr<BuffBase>> copy = buffs;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (*it) (*it)->ExitBuff();
    buffs.clear();
}

} // namespace game::BuffList
