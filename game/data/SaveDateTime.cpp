/*
 * Converts date-times to and from their saved text, with the JSON reader and the text parser both
 * falling back to now.
 */
#include "game/data/SaveDateTime.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace wh {

bool JsonSaveTraits<DateTime>::Read(const OrderedJson& json, DateTime& value, std::string& /*reason*/) {
    if (json.is_string()) {
        value = game::DateTimeFromSaveText(json.get_ref<const std::string&>(), "a saved date");
    } else {
        Log::Warning("a saved date is " + json.dump() + ", not a date text; now is used");
        value = Clock::Now();
    }
    // Success even after the fallback, so a bad date is never reported as a read failure.
    return true;
}

} // namespace wh

namespace game {

std::string DateTimeToSaveText(const wh::DateTime& value) {
    return value.ToRoundTripString();
}

wh::DateTime DateTimeFromSaveText(const std::string& text, const std::string& what) {
    if (auto parsed = wh::DateTime::ParseRoundTrip(text)) return *parsed;
    // At most 64 bytes of the text are quoted, which bounds the log line.
    wh::Log::Warning(what + " \"" + text.substr(0, 64) + "\" is not a date; now is used");
    return wh::Clock::Now();
}

} // namespace game
