/*
 * Routes each dice draw to the innermost live Script or, without one, to the battle's sim stream.
 * Scripts stack through Previous_: the constructor puts itself on top and the destructor brings
 * back the one below, so nested scripts have to be destroyed in reverse order of construction.
 */
#include "game/battle/GroupAIRandom.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/battle/BattleRandom.h"

namespace game {

namespace {
GroupAIRandom::Script*& Active() {
    static GroupAIRandom::Script* script = nullptr;
    return script;
}
} // namespace

int GroupAIRandom::Range(int minInclusive, int maxExclusive) {
    if (Script* script = Active()) return script->Draw(minInclusive, maxExclusive);
    return BattleRandom::Sim().Range(minInclusive, maxExclusive);
}

GroupAIRandom::Script::Script(std::vector<int> rolls) : Rolls_(std::move(rolls)), Previous_(Active()) {
    Active() = this;
}

GroupAIRandom::Script::~Script() {
    Active() = Previous_;
}

int GroupAIRandom::Script::Draw(int minInclusive, int maxExclusive) {
    Requests_.emplace_back(minInclusive, maxExclusive);
    if (Next_ >= int(Rolls_.size())) {
        ++Unscripted_;
        return BattleRandom::Sim().Range(minInclusive, maxExclusive);
    }
    const int value = Rolls_[std::size_t(Next_++)];
    // The scripted value is already used up here, so an empty range still costs one roll: with
    // rolls 7 and 3, Range(0, 0) returns 0 and the next draw gets the 3.
    if (maxExclusive <= minInclusive) return minInclusive;
    if (value < minInclusive || value >= maxExclusive) {
        wh::Log::Error("scripted roll " + std::to_string(value) + " outside [" + std::to_string(minInclusive) +
                       ", " + std::to_string(maxExclusive) + ")");
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    return value;
}

} // namespace game
