/*
 * Runs a throwing cycle on a timer: each fixed step of an armed catapult compares the game time
 * with NextPlayTime, and a due throw starts the animation and sets the next time. The stone itself
 * is launched later, by the message the animation sends back to OnStoneFly.
 */
#include "game/battle/props/PropCatapult.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/battle/props/PropStoneFly.h"

namespace game {

void PropCatapult::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    CatapultPath_ = fields.String("AnimCatapult", CatapultPath_);
    StonePath_ = fields.String("StoneFly", StonePath_);
}

void PropCatapult::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropCatapult*>(&source)) {
        CatapultPath_ = o->CatapultPath_;
        StonePath_ = o->StonePath_;
    }
}

void PropCatapult::Awake() {
    // The throw animation's event reaches the catapult by name.
    RegisterMessage("OnStoneFly", [this](const std::string&) { OnStoneFly(); });
}

void PropCatapult::ResolveRefs() {
    // A path of "." means the animator on the catapult's own object.
    if (CatapultPath_ == ".") AnimCatapult = wh::Ref<wh::Animator>(GetObject().GetComponent<wh::Animator>());
    else if (wh::SceneObject* o = FindRef(CatapultPath_)) AnimCatapult = wh::Ref<wh::Animator>(o->GetComponent<wh::Animator>());
    if (wh::SceneObject* o = FindRef(StonePath_)) StoneFly_ = wh::Ref<PropStoneFly>(o->GetComponent<PropStoneFly>());
}

void PropCatapult::Start() {
    PropBase::Start();
    // The base call has already resolved the stone, so it can be hidden here until its first
    // throw.
    if (PropStoneFly* stone = StoneFly_.Get()) stone->GetObject().SetActive(false);
    NextPlayTime = Now() + DelayTime;
}

void PropCatapult::FixedUpdate() {
    if (isActivity && NextPlayTime <= Now()) PlayOpen();
}

void PropCatapult::PlayOpen() {
    PropBase::PlayOpen();
    wh::Log::Info("播放投石车");
    PlayAnim(AnimCatapult.Get(), PropOpen);
    // Counted from this throw: one at 12.0 s with IntervalTime 5 makes the next due at 17.0 s,
    // with no closing needed in between.
    NextPlayTime = Now() + IntervalTime;
}

void PropCatapult::PlayClose() {
    PropBase::PlayClose();
}

void PropCatapult::OnStoneFly() {
    PropStoneFly* stone = StoneFly_.Get();
    if (!stone) return;
    stone->GetObject().SetActive(true);
    stone->PlayOpen();
}

} // namespace game
