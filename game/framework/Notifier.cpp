/*
 * Forwards each post to the MessageCenter, so its handlers have run before SendNotification
 * returns.
 */
#include "game/framework/Notifier.h"

#include "game/framework/MessageCenter.h"

namespace game {

MessageCenter& Notifier::MsgCenter() {
    return MessageCenter::Instance();
}

void Notifier::SendNotification(std::uint32_t msgID, const wh::Args& data) {
    MsgCenter().SendNotification(msgID, data);
}

} // namespace game
