#pragma once
// A small sender that posts on the MessageCenter. Kept for code that prefers
// to hold a sender; the game posts through MessageCenter::Instance() directly.
#include <cstdint>

#include "engine/core/Args.h"

namespace game {

class MessageCenter;

class Notifier {
public:
    void SendNotification(std::uint32_t msgID, const wh::Args& data = {});
    /// The bus it posts on (fetched on each use, so a new session's bus is used).
    static MessageCenter& MsgCenter();
};

} // namespace game
