/*
 * Moves army groups through a timed routine. Each fixed step of an armed door either waits for it
 * to open or looks for groups in its volume; finding some starts Move with their handles and
 * closes the door at once. Move pauses the level, waits through the card screen and both effects,
 * places the groups and resumes the level. Groups are held by handle because they may be gone
 * after a wait.
 */
#include "game/battle/props/PropDoor.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/battle/CameraControl.h"
#include "game/battle/PVELevel.h"
#include "game/battle/PlayerGroup.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/ui/UIManager.h"

namespace game {

void PropDoor::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    TimeEffFrom = fields.Float("TimeEffFrom", TimeEffFrom);
    TimeEffTo = fields.Float("TimeEffTo", TimeEffTo);
    cameraImmediately = fields.Bool("cameraImmediately", cameraImmediately);
    needShowCard = fields.Bool("needShowCard", needShowCard);
    longLevelDoor = fields.Bool("longLevelDoor", longLevelDoor);
    OnlyOnce = fields.Bool("OnlyOnce", OnlyOnce);
    TargetPath_ = fields.String("Target", TargetPath_);
    EffFromPath_ = fields.String("EffFrom", EffFromPath_);
    EffToPath_ = fields.String("EffTo", EffToPath_);
}

void PropDoor::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropDoor*>(&source)) {
        TimeEffFrom = o->TimeEffFrom;
        TimeEffTo = o->TimeEffTo;
        cameraImmediately = o->cameraImmediately;
        needShowCard = o->needShowCard;
        longLevelDoor = o->longLevelDoor;
        OnlyOnce = o->OnlyOnce;
        TargetPath_ = o->TargetPath_;
        EffFromPath_ = o->EffFromPath_;
        EffToPath_ = o->EffToPath_;
    }
}

void PropDoor::ResolveRefs() {
    if (wh::SceneObject* o = FindRef(TargetPath_)) Target = wh::Ref<wh::Transform>(&o->GetTransform());
    // The effects are optional: an empty path is skipped rather than looked up.
    if (!EffFromPath_.empty()) EffFrom = wh::Ref<wh::SceneObject>(FindRef(EffFromPath_));
    if (!EffToPath_.empty()) EffTo = wh::Ref<wh::SceneObject>(FindRef(EffToPath_));
}

void PropDoor::Start() {
    PropBase::Start();
    Show(EffFrom.Get(), false);
    Show(EffTo.Get(), false);
}

void PropDoor::FixedUpdate() {
    if (!isActivity) return;
    if (!canAttack) {
        // Closing at 20.0 s with IntervalTime 5 lets the door open in the first step after 25.0 s;
        // groups are looked for from the following step on.
        if (NextOpenTime < Now()) PlayOpen();
        return;
    }
    std::vector<PlayerGroup*> groups = CalculateAttackedGroup();
    if (groups.empty()) return;
    if (!PlayerData::BattleIs(EGameType::Level)) {
        wh::Log::Error("？？？？说好的关卡呢");
        return;
    }
    StepOn.clear();
    for (PlayerGroup* g : groups) StepOn.emplace_back(g);
    StartRoutine(Move(StepOn));
    // Closing right after the start keeps the next step from starting a second move for the same
    // groups.
    PlayClose();
    if (OnlyOnce) SetActivity(false);
}

void PropDoor::PlayClose() {
    PropBase::PlayClose();
    NextOpenTime = Now() + IntervalTime;
}

void PropDoor::GroupMoveTo(const std::vector<GroupHandle>& groups, const glm::vec3& target, const glm::vec3& euler) {
    for (const GroupHandle& h : groups) {
        PlayerGroup* g = h.Get();
        if (!g) continue;
        g->GetTransform().SetPosition({target.x, 0.2f, target.z});
        g->GetTransform().SetEulerAngles(euler);
        g->ResetGroupPos(1.0f);
    }
}

// The list is taken by value: the routine outlives the call that starts it, and StepOn is refilled
// by a later use of the door.
wh::Routine PropDoor::Move(std::vector<GroupHandle> groups) {
    Running_ = true;
    PVELevel& level = PVELevel::Instance();
    level.OnPause();
    if (needShowCard) {
        if (UIManager::HasInstance()) UIManager::Instance().ShowGameUI(CardScreen, wh::Args{});
        // The wait comes before the first look, so this takes at least one poll; a screen closed
        // after 0.7 s is noticed at the second one.
        do {
            co_await wh::WaitForSeconds(CardPollTime);
        } while (UIManager::IsShowing(CardScreen));
    }
    if (wh::SceneObject* from = EffFrom.Get()) {
        if (PlayerGroup* first = groups.empty() ? nullptr : groups.front().Get()) {
            const glm::vec3 at = first->GetTransform().Position();
            const glm::vec3 own = from->GetTransform().Position();
            // The departure effect goes under the first group but keeps its own height.
            from->GetTransform().SetPosition({at.x, own.y, at.z});
        }
        from->SetActive(true);
    }
    for (const GroupHandle& h : groups)
        if (PlayerGroup* g = h.Get()) g->CloseGroup(1.0f);
    co_await wh::WaitForSeconds(TimeEffFrom);

    Show(EffFrom.Get(), false);
    Show(EffTo.Get(), true);
    const wh::Transform* target = Target.Get();
    // Without a target the groups come out at the door itself with zero rotation.
    const glm::vec3 to = target ? target->Position() : GetTransform().Position();
    const glm::vec3 euler = target ? target->EulerAngles() : glm::vec3(0.0f);
    if (longLevelDoor) {
        // The move waits for the next part of the level; it must not need the door.
        level.ToNextLongLevel([groups, to, euler] { GroupMoveTo(groups, to, euler); });
    } else {
        GroupMoveTo(groups, to, euler);
        if (cameraImmediately)
            if (CameraControl* camera = CameraControl::Instance()) camera->SkipAnimation();
    }
    co_await wh::WaitForSeconds(TimeEffTo);

    Running_ = false;
    // With a parent, the whole parent object is removed.
    if (longLevelDoor) {
        // The door is part of what goes: its removal waits for the end of the
        // frame, so this routine finishes and the level resumes first.
        wh::SceneObject& gone = GetTransform().Parent() ? GetTransform().Parent()->GetObject() : GetObject();
        GetObject().GetWorld().Destroy(gone);
    } else {
        Show(EffTo.Get(), false);
    }
    level.OnResume();
}

} // namespace game
