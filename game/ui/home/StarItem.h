#pragma once
// The five-star strip of an item cell. Each child of the strip is a star
// slot and holds the lit star "Lit" with its animation state machine; slots
// count from the first child. Stars appear with "UI_Star_chuxian" and go with
// "UI_Star_xiaoshi", whose last key hides the star.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace game {

class StarItem : public wh::Behaviour {
public:
    static constexpr const char* StarIdle = "UI_Star_idle";
    static constexpr const char* StarAdd = "UI_Star_chuxian";
    static constexpr const char* StarSub = "UI_Star_xiaoshi";
    static constexpr const char* LitName = "Lit";

    /// `animnum` 0 shows `curstar` stars at once; above 0 the stars from
    /// `curstar - animnum` up to `curstar` appear; below 0 the stars from
    /// `curstar` up to `curstar - animnum` vanish. `allstar` is the callers'
    /// 5; the strip shows as many stars as its layout holds.
    void SetStarNum(int allstar, int curstar, int animnum);

    int StarCount();
    wh::SceneObject* LitStar(int index);

    void Awake() override;

    static void Register();

private:
    void Bind();

    bool Bound_ = false;
    std::vector<wh::Ref<wh::SceneObject>> AllStarNum;
    std::vector<wh::Ref<wh::SceneObject>> CurStarNum;
    std::vector<wh::Ref<wh::Animator>> StarAnims;
};

} // namespace game
