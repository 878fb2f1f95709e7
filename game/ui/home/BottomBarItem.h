#pragma once
// The look of one bottom-bar tab: wide with its title and an opening icon
// while selected, narrow and idle otherwise. Parts: the tab's LayoutElement
// (on its own object), "Layout/ObjTitle" and the icon's animator
// "Layout/ObjIcon/Icon".
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"

namespace game {

class BottomBarItem : public wh::Behaviour {
public:
    static constexpr float MinWidth = 101.0f; ///< units, not selected
    static constexpr float MaxWidth = 171.0f; ///< units, selected
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* OPEN = "Open";

    void InitUI();
    void SetState(bool on);
    bool IsOn() const { return On_; }

    void Awake() override { InitUI(); }
    static void Register();

private:
    wh::Ref<wh::LayoutElement> layout;
    wh::Ref<wh::SceneObject> ObjTitle;
    wh::Ref<wh::Animator> AnimIcon;
    bool Bound_ = false;
    bool On_ = false;
};

} // namespace game
