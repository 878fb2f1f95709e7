/*
 * Builds a new base section whose two time stamps, date and text, name one moment.
 */
#include "game/data/PlayBaseData.h"

#include "engine/platform/Clock.h"

namespace game {

PlayBaseData PlayBaseData::CreateNew() {
    PlayBaseData data;
    data.DTLastTime = wh::Clock::Now();
    data.LastTime = DateTimeToSaveText(data.DTLastTime);
    return data;
}

} // namespace game
