#pragma once
// Base of every entry of a weighted random pick, and the two picks over such
// entries: a weighted choice with noise and a weighted shuffle.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"

namespace wh {

class RandomObject {
public:
    virtual ~RandomObject() = default;
    std::int32_t mWeight = 0; ///< weight of the entry, >= 0
};

/// A level offset of a PVP opponent and its weight.
class GroupLevelWeight : public RandomObject {
public:
    GroupLevelWeight() = default;
    GroupLevelWeight(std::int32_t weight, std::int32_t offset) : level(offset) { mWeight = weight; }
    std::int32_t level = 0;
};

/// `count` entries picked by weight with noise: each entry of non-zero weight
/// is keyed by its weight plus a draw in [0, sum - 1), the keys sorted highest
/// first. Entries of weight 0 are never picked. A count of 0 or less, or of the
/// list's size or more, gives the list itself, unshuffled.
template <class T>
std::vector<std::shared_ptr<T>> GetRandomList(const std::vector<std::shared_ptr<T>>& list, int count) {
    if (count <= 0 || static_cast<std::size_t>(count) >= list.size()) return list;
    std::int64_t sum = 0;
    for (const auto& e : list) sum += e->mWeight;
    const int bound = static_cast<int>(std::clamp<std::int64_t>(sum - 1, 0, INT32_MAX));
    std::vector<std::pair<std::int64_t, std::shared_ptr<T>>> keyed;
    for (const auto& e : list) {
        if (e->mWeight == 0) continue;
        keyed.emplace_back(std::int64_t{e->mWeight} + Random::Global().Range(0, bound), e);
    }
    // Stable, so equal keys keep list order and a seed reproduces the pick.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::shared_ptr<T>> out;
    for (std::size_t i = 0; i < keyed.size() && out.size() < static_cast<std::size_t>(count); ++i) {
        out.push_back(keyed[i].second);
    }
    return out;
}

/// Weighted shuffle in place (sampling without replacement): position p takes
/// the entry a draw in [0, remaining sum) lands on among entries p onward.
/// Entries of weight 0 end up after all others. Returns the same list.
/// Draws on `rng`: the rules' stream unless presentation passes its own.
template <class T>
std::vector<std::shared_ptr<T>>& GetRandomList_2(std::vector<std::shared_ptr<T>>& list,
                                                 Random& rng = Random::Global()) {
    std::int64_t sum = 0;
    for (const auto& e : list) sum += e->mWeight;
    for (std::size_t p = 0; p < list.size(); ++p) {
        std::int64_t a = rng.Range(0, static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
        for (std::size_t q = p; q < list.size(); ++q) {
            if (list[q]->mWeight > a) {
                std::swap(list[p], list[q]);
                break;
            }
            a -= list[q]->mWeight;
        }
        sum -= list[p]->mWeight;
    }
    return list;
}

} // namespace wh
