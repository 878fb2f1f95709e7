#pragma once
// One floating HP-change number in the world. It carries six text meshes, one
// per look: a gain of the player's side or of another side, a loss of one
// unit of either, and an army's loss of either. Exactly one is shown. It
// plays one of four rise animations (drawn from the cosmetic stream), hides
// itself after its show time (twice as long for an army's loss) and hands
// itself back through its callback. Parts: the six meshes by name and an
// optional Animator on the item.
#include <array>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/fx/TextMesh.h"

namespace game {

class HPItem : public wh::Behaviour {
public:
    enum Mesh { Gain = 0, Loss, OtherGain, OtherLoss, GroupPlayer, GroupEnemy, MeshCount };
    /// Child names of the meshes, in Mesh order.
    static constexpr std::array<const char*, MeshCount> MeshNames = {
        "TextHP3d_G", "TextHP3d_R", "TextHP3d_EG", "TextHP3d_ER", "TextHPGroup_Player", "TextHPGroup_Enemy"};
    static constexpr std::uint32_t GainText = 72, LossText = 73;
    static constexpr int AnimationCount = 4;
    /// The mesh a change shows on (a change of 0 is a loss).
    static Mesh MeshFor(float change, bool isSelf, bool isGroup);

    float showtime = 1.0f; ///< seconds of game time; twice this for an army's loss

    void Awake() override { Bind(); }
    void SetValue(float hp, bool isself, bool isgroup, std::function<void(HPItem&)> callback);

    const std::string& ValueText() const { return Text_; }
    Mesh ShownMesh() const { return Shown_; }
    wh::TextMesh* MeshText(Mesh mesh) const { return Meshes_[mesh].Get(); }
    int AnimationIndex() const { return Animation_; } ///< 1 to AnimationCount
    const std::string& AnimationState() const { return State_; }
    bool Showing() const { return Running_; }

protected:
    void Update() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void Bind();

    std::array<wh::Ref<wh::TextMesh>, MeshCount> Meshes_;
    wh::Ref<wh::Animator> Animator_;
    std::function<void(HPItem&)> CallBack;
    std::string Text_, State_;
    glm::vec3 Start_{0.0f};
    float Left_ = 0; ///< seconds still to show
    float Total_ = 0;
    int Animation_ = 0;
    Mesh Shown_ = Loss;
    bool Running_ = false;
    bool Bound_ = false;
};

} // namespace game
