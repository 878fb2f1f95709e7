#pragma once
// A small map that enumerates in insertion order, as the design data's maps
// (skill levels, soldiers, group skills) are read: a few entries each, so a
// linear search beats hashing and the order is the authored one.
#include <cstddef>
#include <utility>
#include <vector>

namespace wh {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    /// Adds key -> value; false (nothing changed) when the key is present.
    bool Add(const K& key, V value) {
        if (Find(key)) return false;
        Entries_.emplace_back(key, std::move(value));
        return true;
    }
    /// Sets the value of a key, adding it at the end when absent.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
        } else {
            Entries_.emplace_back(key, std::move(value));
        }
    }
    V* Find(const K& key) {
        for (auto& e : Entries_) {
            if (e.first == key) return &e.second;
        }
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    std::size_t size() const { return Entries_.size(); }
    bool empty() const { return Entries_.empty(); }
    void clear() { Entries_.clear(); }
    auto begin() const { return Entries_.begin(); }
    auto end() const { return Entries_.end(); }
    auto begin() { return Entries_.begin(); }
    auto end() { return Entries_.end(); }

private:
    std::vector<Entry> Entries_;
};

} // namespace wh
