#pragma once
// A door that carries the army groups stepping on it to its Target: the
// level pauses, the card screen may come first ("CardSelectUI", polled every
// 0.5 s until it closes), the groups shrink away at the departure effect,
// reappear at the arrival point and regroup, and the level resumes. A
// long-level door hands the move to the level instead, which runs it once
// the level's next part is in, and removes the door at the end of the frame.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/battle/props/PropBase.h"

namespace game {

class PropDoor : public PropBase {
public:
    static constexpr const char* CardScreen = "CardSelectUI";
    static constexpr float CardPollTime = 0.5f; ///< seconds between two looks at the card screen

    float TimeEffFrom = 2.5f; ///< seconds of the departure effect
    float TimeEffTo = 2.5f;   ///< seconds of the arrival effect
    bool cameraImmediately = false;
    bool needShowCard = false;
    bool longLevelDoor = false;
    bool OnlyOnce = true;
    float NextOpenTime = 0;
    std::vector<GroupHandle> StepOn;

    void PlayClose() override;
    /// The move to Target of `groups` (those that stepped on the door).
    static void GroupMoveTo(const std::vector<GroupHandle>& groups, const glm::vec3& target, const glm::vec3& euler);
    bool RoutineRunning() const { return Running_; }
    /// The arrival point (a scene names it by path in "Target").
    void SetTarget(wh::Transform* target) { Target = wh::Ref<wh::Transform>(target); }

protected:
    void ResolveRefs() override;
    void Start() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    wh::Routine Move(std::vector<GroupHandle> groups);
    std::string TargetPath_, EffFromPath_, EffToPath_;
    wh::Ref<wh::Transform> Target;
    wh::Ref<wh::SceneObject> EffFrom, EffTo;
    bool Running_ = false;
};

} // namespace game
