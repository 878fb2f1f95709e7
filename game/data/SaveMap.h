#pragma once
// The map the save sections keep their records in: it enumerates in
// insertion order (hero lists, equipment lists and task pages show entries in
// the order they were gained, and the save file keeps that order), with a
// sorted index beside it so lookups stay fast for a late-game player with
// hundreds of heroes and pieces. The JSON save layer reads and writes it as
// any map: text keys as an object, other keys as {"Key", "Value"} pairs.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace game {

template <class K, class V> class SaveMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    /// Adds key -> value at the end; {existing entry, false} when the key is present.
    std::pair<iterator, bool> emplace(K key, V value) {
        auto it = Index_.find(key);
        if (it != Index_.end()) return {Entries_.begin() + std::ptrdiff_t(it->second), false};
        Index_.emplace(key, Entries_.size());
        Entries_.emplace_back(std::move(key), std::move(value));
        return {Entries_.end() - 1, true};
    }
    /// The value of `key`, added default-constructed at the end when absent.
    V& operator[](const K& key) { return emplace(key, V{}).first->second; }
    /// Sets the value of a key, adding it at the end when absent.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }

    V* Find(const K& key) {
        auto it = Index_.find(key);
        return it == Index_.end() ? nullptr : &Entries_[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<SaveMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Index_.count(key) != 0; }

    /// Removes `key`; later entries keep their order. False when absent.
    bool Remove(const K& key) {
        auto it = Index_.find(key);
        if (it == Index_.end()) return false;
        const std::size_t at = it->second;
        Index_.erase(it);
        Entries_.erase(Entries_.begin() + std::ptrdiff_t(at));
        for (auto& [k, position] : Index_)
            if (position > at) --position;
        return true;
    }

    std::size_t size() const { return Entries_.size(); }
    bool empty() const { return Entries_.empty(); }
    void clear() {
        Entries_.clear();
        Index_.clear();
    }
    iterator begin() { return Entries_.begin(); }
    iterator end() { return Entries_.end(); }
    const_iterator begin() const { return Entries_.begin(); }
    const_iterator end() const { return Entries_.end(); }

    friend bool operator==(const SaveMap& a, const SaveMap& b) { return a.Entries_ == b.Entries_; }

private:
    std::vector<value_type> Entries_; ///< insertion order
    std::map<K, std::size_t> Index_;  ///< key -> position in Entries_
};

} // namespace game

namespace game {

/// Removes entries whose record is null (a hand-edited "Value": null) so no
/// caller meets an empty record; returns how many went.
template <class M> std::size_t DropNullRecords(M& map) {
    std::vector<typename M::key_type> empty;
    for (const auto& [key, value] : map)
        if (!value) empty.push_back(key);
    for (const auto& key : empty)
        map.Remove(key);
    return empty.size();
}

} // namespace game
