#pragma once
// A prayer prize cell: an item cell whose content flies out of the opened
// chest, with a quality glow for blue, purple and orange equipment.
//
// Children: "Fly" (the PropItem cell that flies), "Effect" (where the glow goes).
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/ui/home/DropItem.h"

namespace game {

class PrayAwardItem : public DropItem {
public:
    /// The glow "UI_QF_{n}" of an equipment prize: 3 for ids ending 12 to 16,
    /// 4 for 17 to 21, 5 from 22; none otherwise.
    static std::optional<int> EffectLevel(const wh::DropPropData& prize);

    void SetValue(const wh::DropPropData& data) override;
    /// Flies from the world point `startpos` to the cell over `flytime` after `delay` seconds.
    void PlayFly(const glm::vec3& startpos, float flytime, float delay);

    wh::SceneObject* CurEffect() const { return curEffect.Get(); }
    wh::Transform* Flying() const { return transContent.Get(); }

    void Awake() override;
    static void Register();

private:
    void Bind();
    bool Bound_ = false;
    wh::Ref<wh::Transform> transContent, effectParent;
    wh::Ref<wh::SceneObject> curEffect;
};

} // namespace game
