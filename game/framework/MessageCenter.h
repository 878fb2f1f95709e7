#pragma once
// The synchronous broadcast bus for screen updates. A post reaches every
// observer registered for its id at once, inside the sender's call, in
// registration order. The walk re-reads the list's length before each step:
// an observer registered for the id during a dispatch hears it in the same
// dispatch; removing the current or an earlier observer makes the walk skip
// the one that moves into the current position; a message posted from a
// handler is delivered completely before the outer walk goes on.
//
// An observer that is an engine object (a screen component) and is destroyed
// while still registered is dropped instead of being called.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Object.h"
#include "game/framework/IObserver.h"
#include "game/framework/Singleton.h"

namespace game {

class MessageCenter : public Singleton<MessageCenter> {
public:
    /// Forgets every registration. Start-up calls it once, before any screen shows.
    void Initialize();

    /// Appends the observer to the list of each id it declares (no duplicate
    /// check), then calls its OnRegister. Nothing when it declares none.
    void RegisterObserver(IObserver& observer);
    /// Takes the first registration of the observer off each id it declares,
    /// then calls its OnRemove. Nothing when it declares none.
    void RemoveObserver(IObserver& observer);

    /// Posts `msgID` to its observers; dropped when nobody listens.
    void SendNotification(std::uint32_t msgID, const wh::Args& content = {});
    void NotifyObserver(std::uint32_t msgID, const wh::Args& content = {});

    /// Registrations for an id (0 when the id has no list).
    std::size_t ObserverCount(std::uint32_t msgID) const;
    std::size_t IdCount() const { return Observers_.size(); }

private:
    struct Entry {
        IObserver* Observer = nullptr;
        wh::ObjectHandle Handle; ///< set when the observer is an engine object
        bool Tracked = false;
        bool IsDead() const { return Tracked && wh::Object::Resolve(Handle) == nullptr; }
    };
    static Entry MakeEntry(IObserver& observer);

    std::map<std::uint32_t, std::vector<Entry>> Observers_; ///< per id, in registration order
};

} // namespace game
