/*
 * Keeps one process-wide set of callbacks, built on first use, and forwards each task count or
 * recount request to its entry, doing nothing while that entry is empty.
 */
#include "game/data/DataHooks.h"

namespace game {

DataHooks& DataHooks::Get() {
    static DataHooks hooks;
    return hooks;
}

void DataHooks::Reset() {
    Get() = DataHooks{};
}

void DataHooks::TaskCount(ETaskType type, std::int32_t value) {
    if (const auto& hook = Get().UpdateTaskType) hook(type, value);
}

void DataHooks::RecountSoldierUnlock() {
    if (const auto& hook = Get().RedPointSoldierUnlock) hook();
}

void DataHooks::RecountGroupSkill() {
    if (const auto& hook = Get().RedPointGroupSkill) hook();
}

void DataHooks::RecountHero() {
    if (const auto& hook = Get().RedPointHero) hook();
}

} // namespace game
