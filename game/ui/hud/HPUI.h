#pragma once
// The 2D layer of HP-change numbers over the battle, shown and closed with
// the battle HUD. Its first show makes a fixed pool of 20 numbers from the
// layout's template; a change takes the next free one and places it over the
// world point (mirrored when behind the camera). With all 20 in flight a
// change shows nothing. While shown it puts up the HP changes of the
// player's own army, which the battle announces (HP::HPChanged), so the
// player's losses read on screen above the world's numbers.
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class PlayerHPItem;

class HPUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::SceneObject> Gobj_HPItem; ///< template of the numbers

    void OnInitialize(wh::Transform& uiRoot) override { Gobj_HPItem = FindObject(uiRoot, "HPItem"); }
};

class HPUI : public HPUIBase {
public:
    static constexpr const char* NAME = "HPUI";
    static constexpr int PoolSize = 20;

    /// Shows `change` over `worldPos` while the layer is up and a number is free.
    static void ShowHP(const glm::vec3& worldPos, float change);
    /// Hands a finished number back to the queue.
    static void AddHPItem(PlayerHPItem& item);

    std::size_t FreeCount() const { return allHpItem.size(); }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    static HPUI* Shown();
    static void OnUnitHP(const glm::vec3& worldPos, float change, bool isSelf, bool isGroup);
    void Show(const glm::vec3& worldPos, float change);

    std::deque<wh::Ref<PlayerHPItem>> allHpItem;
    wh::Ref<wh::Camera> camera3D;
    wh::Ref<wh::Transform> Root_;
};

} // namespace game
