/*
 * Turns the chest's animation event into a UI_PRAY_BOXAWARD message: Awake subscribes to the event
 * and OnOpen broadcasts, so chest and receivers need no reference to each other.
 */
#include "game/ui/daily/PrayBoxOpen.h"

#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void PrayBoxOpen::Register() {
    daily::RegisterComponent<PrayBoxOpen>("PrayBoxOpen");
}

void PrayBoxOpen::Awake() {
    RegisterMessage(OpenEvent, [this](const std::string&) { OnOpen(); });
}

void PrayBoxOpen::OnOpen() {
    MessageCenter::Instance().SendNotification(MessageID::UI_PRAY_BOXAWARD);
}

} // namespace game
