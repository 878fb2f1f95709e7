/*
 * Runs one floating number from SetValue to its hand-back. SetValue picks the mesh, text,
 * animation and duration and starts the clock; Update moves the item along its rise, then hides it
 * and calls the callback. Bind caches the meshes and the Animator before either needs them, and a
 * missing part is simply skipped.
 */
#include "game/battle/HPItem.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/formats/TextFormat.h"
#include "game/battle/BattleRandom.h"
#include "game/framework/CommonFunction.h"

namespace game {

namespace {
// Rise directions of the four animations (world units over the show time).
constexpr glm::vec3 Rises[HPItem::AnimationCount] = {
    {0, 1.2f, 0}, {0.5f, 1.0f, 0}, {-0.5f, 1.0f, 0}, {0, 0.8f, 0}};
} // namespace

// The gain test comes first, so an army's +35 on the player's side shows on Gain, while its -35
// shows on GroupPlayer.
HPItem::Mesh HPItem::MeshFor(float change, bool isSelf, bool isGroup) {
    if (change > 0) return isSelf ? Gain : OtherGain;
    if (isGroup) return isSelf ? GroupPlayer : GroupEnemy;
    return isSelf ? Loss : OtherLoss;
}

void HPItem::LoadFields(wh::FieldReader& fields) {
    showtime = fields.Float("showtime", showtime);
}

void HPItem::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const HPItem*>(&source)) showtime = o->showtime;
}

void HPItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    for (int i = 0; i < MeshCount; ++i) {
        wh::Transform* part = GetTransform().Find(MeshNames[i]);
        Meshes_[i] = wh::Ref<wh::TextMesh>(part ? part->GetObject().GetComponent<wh::TextMesh>() : nullptr);
    }
    Animator_ = wh::Ref<wh::Animator>(GetObject().GetComponent<wh::Animator>());
}

void HPItem::SetValue(float hp, bool isself, bool isgroup, std::function<void(HPItem&)> callback) {
    Bind();
    const bool gain = hp > 0;
    const bool groupLoss = isgroup && hp < 0; // a change of 0 keeps the single number's timing
    // A loss is formatted by its magnitude: -35 passes 35 to the LossText format.
    Text_ = wh::Format(CommonFunction::GetConstString(gain ? GainText : LossText), gain ? hp : std::fabs(hp));
    // The loss text goes to both loss meshes of the side, as the gain text to
    // the side's gain mesh; only the one the case picks is shown.
    const Mesh side[2] = {gain ? (isself ? Gain : OtherGain) : (isself ? Loss : OtherLoss),
                          gain ? (isself ? Gain : OtherGain) : (isself ? GroupPlayer : GroupEnemy)};
    for (Mesh m : side)
        if (wh::TextMesh* t = Meshes_[m].Get()) t->SetText(Text_);
    Shown_ = MeshFor(hp, isself, isgroup);
    for (int i = 0; i < MeshCount; ++i)
        if (wh::TextMesh* t = Meshes_[i].Get()) t->GetObject().SetActive(i == Shown_);

    CallBack = std::move(callback);
    GetObject().SetActive(true);
    // Stays within 1 to AnimationCount, since Update indexes Rises with Animation_ - 1.
    Animation_ = BattleRandom::Cosmetic().Range(1, AnimationCount + 1);
    // An army's loss that draws 3 plays "UI_HP_GroupHPItem_3".
    State_ = (groupLoss ? "UI_HP_GroupHPItem_" : "UI_HP_HPItem_") + std::to_string(Animation_);
    if (wh::Animator* anim = Animator_.Get()) anim->Play(State_);
    Total_ = Left_ = groupLoss ? showtime * 2.0f : showtime;
    Start_ = GetTransform().Position();
    Running_ = true;
}

void HPItem::Update() {
    if (!Running_) return;
    Left_ -= wh::Time::DeltaTime();
    // With Total_ 2 and Left_ 0.5 this is 0.75. Clamping Left_ at 0 stops a long frame from
    // overshooting the rise, and a show time of 0 finishes at once.
    const float done = Total_ > 0 ? 1.0f - std::max(0.0f, Left_) / Total_ : 1.0f;
    GetTransform().SetPosition(Start_ + Rises[Animation_ - 1] * done);
    if (Left_ > 0) return;
    // The state is cleared and the object hidden before the callback, so a callback that shows the
    // item again is not undone afterwards. The callback is moved to a local for the same reason:
    // SetValue may assign a new one while the old one runs.
    Running_ = false;
    GetObject().SetActive(false);
    if (auto done_ = std::move(CallBack)) done_(*this);
}

} // namespace game
