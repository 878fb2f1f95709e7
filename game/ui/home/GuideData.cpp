/*
 * Reads a guide step's settings from its layout fields and copies them between components,
 * reporting a bad choice and keeping the earlier one.
 */
#include "game/ui/home/GuideData.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace game {

void GuideData::Register() {
    if (!wh::ComponentRegistry::Contains("GuideData")) wh::ComponentRegistry::Register<GuideData>("GuideData");
}

void GuideData::LoadFields(wh::FieldReader& fields) {
    TargetName = fields.String("TargetName", TargetName);
    const int hole = fields.Int("HoleType", int(HoleType));
    // The number is checked before the cast, so the enum keeps to its three values: a 3 is
    // reported and the earlier shape stays.
    if (hole < 0 || hole > 2)
        fields.Error("HoleType must be 0 (round), 1 (rectangle) or 2 (none)");
    else
        HoleType = GuideHoleType(hole);
    const int raycast = fields.Int("RaycastType", int(RaycastType));
    if (raycast < 0 || raycast > 2)
        fields.Error("RaycastType must be 0 (LightValid), 1 (OnlyBG) or 2 (AllValid)");
    else
        RaycastType = GuideRaycastType(raycast);
    const int dialogue = fields.Int("DialogueID", int(DialogueID));
    // A negative id becomes 0, no dialogue; cast directly, -1 would turn into 4294967295.
    DialogueID = std::uint32_t(std::max(0, dialogue));
}

void GuideData::CopyFieldsFrom(const wh::Component& source) {
    // A source of another type leaves this step unchanged.
    if (const auto* other = dynamic_cast<const GuideData*>(&source)) {
        TargetName = other->TargetName;
        HoleType = other->HoleType;
        RaycastType = other->RaycastType;
        DialogueID = other->DialogueID;
    }
}

} // namespace game
