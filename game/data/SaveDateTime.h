#pragma once
// How the save sections hold a date-time: the culture-free ISO 8601 round-trip
// text ("2026-01-01T10:00:00.0000000+00:00" for a local time, "...Z" for a
// universal one, no marker for the minimum date). A stored value that is not
// such a text counts as now: a hand-edited or damaged date must not stop the
// game from starting, and "now" is the value a fresh section would hold.
#include <string>

#include "engine/formats/JsonSave.h"
#include "engine/platform/DateTime.h"

namespace wh {

template <> struct JsonSaveTraits<DateTime> {
    static OrderedJson Write(const DateTime& value) { return value.ToRoundTripString(); }
    static bool Read(const OrderedJson& json, DateTime& value, std::string& reason);
};

} // namespace wh

namespace game {

/// The culture-free text of a date-time, as the save sections store it.
std::string DateTimeToSaveText(const wh::DateTime& value);
/// The date-time of a saved text; the local clock's now (and a warning naming
/// `what`) when the text does not parse.
wh::DateTime DateTimeFromSaveText(const std::string& text, const std::string& what);

} // namespace game
