#pragma once
// A plain-object singleton: created with its parameterless constructor on the
// first call to Instance() and kept for the rest of the run. The message bus,
// the screen manager, the design tables and the match controllers use it.
#include <memory>

#include "game/framework/Singletons.h"

namespace game {

template <class T> class Singleton {
public:
    static T& Instance() {
        if (!Instance_) {
            Instance_.reset(new T());
            Singletons::Track(&Singleton::DropInstance);
        }
        return *Instance_;
    }
    static bool HasInstance() { return Instance_ != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    // Only Singletons::ResetAll (a new session in the same process) drops it.
    static void DropInstance() { Instance_.reset(); }
    static inline std::unique_ptr<T> Instance_;
};

} // namespace game
