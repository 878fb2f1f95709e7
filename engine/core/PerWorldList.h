#pragma once
// Engine systems that are not behaviours (particles, audio, cameras) keep the
// components they drive in a list per World, in the order the components
// enabled, and tick that list from one World hook. The hook exists exactly
// while the list is non-empty: the last component to leave (at the latest in
// its destructor, which the World runs while it is still whole) removes it,
// so no entry outlives its World and a new World at the same address starts
// clean.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace wh {

template <class T> class PerWorldList {
public:
    using Tick = std::function<void(World&, const std::vector<T*>&)>;

    /// Without a tick the list only keeps the order (no hook is installed).
    PerWorldList(FramePhase phase = FramePhase::Render, Tick tick = nullptr)
        : Phase_(phase), Tick_(std::move(tick)) {}
    PerWorldList(const PerWorldList&) = delete;
    PerWorldList& operator=(const PerWorldList&) = delete;

    /// Adds `item` to `world`'s list (once); installs the hook on the first.
    void Add(World& world, T& item) {
        Entry* e = Find(&world);
        if (!e) {
            auto owned = std::make_unique<Entry>();
            owned->Owner = &world;
            Entry* raw = owned.get();
            if (Tick_) owned->Token = world.AddHook(Phase_, [this, raw] { RunTick(*raw); });
            Entries_.push_back(std::move(owned));
            e = raw;
        }
        if (std::find(e->Items.begin(), e->Items.end(), &item) == e->Items.end()) e->Items.push_back(&item);
    }

    /// Removes `item` from whichever list holds it. Safe during a tick.
    void Remove(T& item) {
        for (std::size_t i = 0; i < Entries_.size(); ++i) {
            Entry& e = *Entries_[i];
            auto it = std::find(e.Items.begin(), e.Items.end(), &item);
            if (it == e.Items.end()) continue;
            if (e.Ticking) {
                *it = nullptr;
                e.Dirty = true;
            } else {
                e.Items.erase(it);
                DropIfEmpty(i);
            }
            return;
        }
    }

    /// The items of `world` in the order they were added (no nulls).
    std::vector<T*> Items(const World& world) const {
        std::vector<T*> out;
        if (const Entry* e = Find(&world))
            for (T* t : e->Items)
                if (t) out.push_back(t);
        return out;
    }
    bool Contains(const World& world, const T& item) const {
        const Entry* e = Find(&world);
        return e && std::find(e->Items.begin(), e->Items.end(), &item) != e->Items.end();
    }

private:
    struct Entry {
        World* Owner = nullptr;
        int Token = 0;
        std::vector<T*> Items;
        bool Ticking = false;
        bool Dirty = false;
    };

    Entry* Find(const World* world) const {
        for (const auto& e : Entries_)
            if (e->Owner == world) return e.get();
        return nullptr;
    }
    void RunTick(Entry& e) {
        World* world = e.Owner;
        e.Ticking = true;
        // The tick sees a snapshot; items removed meanwhile are skipped by
        // the tick itself through Contains, or simply read as removed next frame.
        std::vector<T*> snapshot;
        snapshot.reserve(e.Items.size());
        for (T* t : e.Items)
            if (t) snapshot.push_back(t);
        Tick_(*world, snapshot);
        e.Ticking = false;
        if (e.Dirty) {
            e.Items.erase(std::remove(e.Items.begin(), e.Items.end(), nullptr), e.Items.end());
            e.Dirty = false;
        }
        for (std::size_t i = 0; i < Entries_.size(); ++i)
            if (Entries_[i].get() == &e) {
                DropIfEmpty(i);
                break;
            }
    }
    void DropIfEmpty(std::size_t index) {
        Entry& e = *Entries_[index];
        if (!e.Items.empty() || e.Ticking) return;
        if (e.Token != 0) e.Owner->RemoveHook(e.Token);
        Entries_.erase(Entries_.begin() + std::ptrdiff_t(index));
    }

    FramePhase Phase_;
    Tick Tick_;
    std::vector<std::unique_ptr<Entry>> Entries_;
};

} // namespace wh
