#pragma once
// How a reward entry (a design-table value type) is held in a save section:
// an object of its four members, the kind by its value name.
#include <string>

#include "engine/formats/JsonSave.h"
#include "game/ConfigScripts/DropPropData.h"

namespace wh {

template <> struct JsonSaveTraits<DropPropData> {
    static OrderedJson Write(const DropPropData& value);
    static bool Read(const OrderedJson& json, DropPropData& value, std::string& reason);
};

} // namespace wh
