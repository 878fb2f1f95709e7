#pragma once
// The components an engine system drives (navigation agents and obstacles,
// animators), kept in the order they were first enabled: the order every
// phase of the frame promises. A component that is disabled and enabled again
// goes back to its first place, not to the end, so a pooled unit switched off
// and on keeps its turn.
//
// The component keeps its own sequence number (0 until its first enable); the
// list hands out the numbers. The list may be walked while components join or
// leave it (a callback that enables or destroys another): a leaver's slot reads
// null until the walk ends, and a joiner waits until then to take its place.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wh {

template <class T> class EnableOrderList {
public:
    /// Adds `item` at its place in first-enable order; `sequence` is the
    /// item's own number, given the next one when still 0. Nothing when the
    /// item is already in the list.
    void Add(T& item, std::uint64_t& sequence) {
        if (sequence == 0) sequence = NextSequence_++;
        if (Contains(item)) return;
        if (Walking_) {
            Joining_.push_back({sequence, &item});
            return;
        }
        Insert({sequence, &item});
    }

    /// Takes `item` out; false when it was not in the list.
    bool Remove(T& item) {
        auto join =
            std::find_if(Joining_.begin(), Joining_.end(), [&](const Entry& e) { return e.Item == &item; });
        if (join != Joining_.end()) {
            Joining_.erase(join);
            return true;
        }
        auto it = std::find(Items_.begin(), Items_.end(), &item);
        if (it == Items_.end()) return false;
        const auto at = std::size_t(it - Items_.begin());
        if (Walking_) {
            Items_[at] = nullptr; // the walk goes on over a stable length
            return true;
        }
        Items_.erase(it);
        Sequences_.erase(Sequences_.begin() + std::ptrdiff_t(at));
        return true;
    }

    bool Contains(const T& item) const {
        return std::find(Items_.begin(), Items_.end(), &item) != Items_.end() ||
               std::any_of(Joining_.begin(), Joining_.end(), [&](const Entry& e) { return e.Item == &item; });
    }

    /// Calls `fn(T&)` for each item in order. Items that leave during the
    /// walk are skipped from then on; items that join run from the next walk.
    template <class Fn> void ForEach(Fn&& fn) {
        const bool outer = !Walking_;
        Walking_ = true;
        for (std::size_t i = 0; i < Items_.size(); ++i)
            if (T* t = Items_[i]) fn(*t);
        if (outer) EndWalk();
    }

    /// The items in order (null where one left during a walk in progress).
    const std::vector<T*>& Items() const { return Items_; }
    /// Items in the list, joiners included.
    std::size_t Size() const {
        return std::size_t(
                   std::count_if(Items_.begin(), Items_.end(), [](const T* t) { return t != nullptr; })) +
               Joining_.size();
    }
    bool Empty() const { return Size() == 0; }

private:
    struct Entry {
        std::uint64_t Sequence;
        T* Item;
    };

    void Insert(const Entry& e) {
        const auto at = std::upper_bound(Sequences_.begin(), Sequences_.end(), e.Sequence);
        const auto index = at - Sequences_.begin();
        Sequences_.insert(at, e.Sequence);
        Items_.insert(Items_.begin() + index, e.Item);
    }

    void EndWalk() {
        Walking_ = false;
        for (std::size_t i = Items_.size(); i-- > 0;)
            if (!Items_[i]) {
                Items_.erase(Items_.begin() + std::ptrdiff_t(i));
                Sequences_.erase(Sequences_.begin() + std::ptrdiff_t(i));
            }
        std::vector<Entry> joining;
        joining.swap(Joining_);
        for (const Entry& e : joining)
            Insert(e);
    }

    std::vector<T*> Items_;                ///< first-enable order
    std::vector<std::uint64_t> Sequences_; ///< Items_'s sequence numbers, ascending
    std::vector<Entry> Joining_;           ///< added during a walk, placed after it
    std::uint64_t NextSequence_ = 1;
    bool Walking_ = false;
};

} // namespace wh
