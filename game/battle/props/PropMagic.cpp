/*
 * Runs a trap with two volumes: a unit inside Tigger opens it, and units inside Attack are hurt
 * once the damage delay has passed. PlayOpen sets the times that FixedUpdate then checks, and
 * SetEffMagicState swaps two sets of scene objects to match the open or closed state. The paths
 * read from the fields become object references in ResolveRefs, before Start sets the closed look.
 */
#include "game/battle/props/PropMagic.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/battle/PVELevel.h"

namespace game {

namespace {

// An absent key gives an empty list without an error; a value that is no list is reported.
std::vector<std::string> Paths(wh::FieldReader& fields, const char* key) {
    std::vector<std::string> out;
    if (!fields.Has(key)) return out;
    const auto& list = fields.Fields()[key];
    if (!list.is_array()) {
        fields.Error(std::string("'") + key + "' must be a list of object paths");
        return out;
    }
    // An empty entry is kept: it is reported when the look changes.
    for (const auto& p : list) out.push_back(p.is_string() ? p.get<std::string>() : std::string());
    return out;
}

} // namespace

void PropMagic::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    OpenTime = fields.Float("OpenTime", OpenTime);
    damageDelayTime = fields.Float("damageDelayTime", damageDelayTime);
    Tigger.Read(fields, "Tigger");
    EffOpenPath_ = fields.String("EffOpen", EffOpenPath_);
    StepOnPaths_ = Paths(fields, "EffMagicState_StepOn");
    StepOffPaths_ = Paths(fields, "EffMagicState_StepOff");
}

void PropMagic::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropMagic*>(&source)) {
        OpenTime = o->OpenTime;
        damageDelayTime = o->damageDelayTime;
        Tigger = o->Tigger;
        EffOpenPath_ = o->EffOpenPath_;
        StepOnPaths_ = o->StepOnPaths_;
        StepOffPaths_ = o->StepOffPaths_;
    }
}

void PropMagic::ResolveRefs() {
    if (!EffOpenPath_.empty()) EffOpen = wh::Ref<wh::SceneObject>(FindRef(EffOpenPath_));
    auto resolve = [this](const std::vector<std::string>& paths, std::vector<wh::Ref<wh::SceneObject>>& out) {
        out.clear();
        for (const std::string& p : paths) out.emplace_back(p.empty() ? nullptr : FindRef(p));
    };
    resolve(StepOnPaths_, EffMagicState_StepOn);
    resolve(StepOffPaths_, EffMagicState_StepOff);
}

void PropMagic::Start() {
    PropBase::Start();
    SetEffMagicState(false);
}

// The two lists are opposites: open shows the StepOn objects and hides the StepOff ones. An entry
// without an object is logged and skipped.
void PropMagic::SetEffMagicState(bool open) {
    auto apply = [](std::vector<wh::Ref<wh::SceneObject>>& list, bool on) {
        for (auto& ref : list) {
            if (wh::SceneObject* o = ref.Get()) o->SetActive(on);
            else wh::Log::Info("被吃掉的" + std::to_string(PVELevel::Instance().LevelID()));
        }
    };
    apply(EffMagicState_StepOn, open);
    apply(EffMagicState_StepOff, !open);
    if (wh::SceneObject* effect = EffOpen.Get()) {
        // An effect without a particle system on its own object is shown or hidden instead.
        if (auto* particles = effect->GetComponent<wh::ParticleSystem>()) {
            if (open) particles->Play();
            else particles->Stop();
        } else {
            effect->SetActive(open);
        }
    }
}

void PropMagic::FixedUpdate() {
    if (!isActivity) return;
    const float now = Now();
    if (canAttack) {
        if (NextCloseTime <= now) PlayClose();
        // A step that closes falls through, so the trap may open again in the same step if its
        // interval has passed and a unit stands in Tigger.
        if (canAttack) {
            // The flag keeps a hit from closing the trap early. Opened at 10 s with
            // damageDelayTime 0.5 and OpenTime 2, it hurts from 10.5 s until it closes at 12 s; a
            // delay as long as OpenTime would hurt nobody.
            if (CanDamageTime <= now) HurtOncePerOpening(hurtUnit, true);
            return;
        }
    }
    if (!isActivity || !GetObject().ActiveSelf()) return; // vanished on closing
    if (NextPlayTime <= now && !CalculateAttackedUnit(Tigger).empty()) PlayOpen();
    if (canAttack && CanDamageTime <= now) HurtOncePerOpening(hurtUnit, true);
}

void PropMagic::PlayOpen() {
    PropBase::PlayOpen();
    const float now = Now();
    hurtUnit.clear();
    SetEffMagicState(true);
    NextCloseTime = now + OpenTime;
    NextPlayTime = now + IntervalTime;
    CanDamageTime = now + damageDelayTime;
}

void PropMagic::PlayClose() {
    PropBase::PlayClose();
    hurtUnit.clear();
    SetEffMagicState(false);
    // Here TriggerClose makes the object disappear after any closing, so it comes after the look
    // is reset.
    if (TriggerClose) GetObject().SetActive(false);
}

} // namespace game
