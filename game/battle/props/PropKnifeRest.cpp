/*
 * Opens on arming and from then on leaves the hits, timed per unit in hurtUnit, to the base class.
 */
#include "game/battle/props/PropKnifeRest.h"

#include "engine/core/FieldReader.h"

namespace game {

void PropKnifeRest::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    HPIntervalTime = fields.Float("HPIntervalTime", HPIntervalTime);
}

void PropKnifeRest::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropKnifeRest*>(&source)) HPIntervalTime = o->HPIntervalTime;
}

void PropKnifeRest::SetActivity(bool state) {
    PropBase::SetActivity(state);
    // An open prop armed again is not reopened. PlayOpen is virtual, so a derived kind's opening
    // runs here.
    if (state && !canAttack) PlayOpen();
}

void PropKnifeRest::FixedUpdate() {
    if (isActivity && canAttack) HurtAtIntervals(hurtUnit, HPIntervalTime);
}

} // namespace game
