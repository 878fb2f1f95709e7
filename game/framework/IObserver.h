#pragma once
// A listener on the MessageCenter. The screen base class implements it; a
// screen that listens returns its message ids from NotificationRegister.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Args.h"

namespace game {

class IObserver {
public:
    virtual ~IObserver() = default;

    /// After the bus registered it for its ids.
    virtual void OnRegister() = 0;
    /// After the bus removed it.
    virtual void OnRemove() = 0;
    /// The ids it listens to; none means it is neither registered nor told.
    virtual std::optional<std::vector<std::uint32_t>> NotificationRegister() = 0;
    /// One posted message, on the sender's thread and inside the sender's call.
    virtual void NotificationHandle(std::uint32_t msgID, const wh::Args& content) = 0;
};

} // namespace game
