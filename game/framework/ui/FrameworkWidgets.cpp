/*
 * Makes the framework's widget components known to the component registry by calling each class's
 * own Register in turn.
 */
#include "game/framework/ui/FrameworkWidgets.h"

#include "game/framework/ui/BtnGather.h"
#include "game/framework/ui/ColorCorrentionEffect.h"
#include "game/framework/ui/ColorName.h"
#include "game/framework/ui/DrawCircleLine.h"
#include "game/framework/ui/EffectColor.h"
#include "game/framework/ui/EffectRotate.h"
#include "game/framework/ui/FrameAnimator.h"
#include "game/framework/ui/GradientEffect.h"
#include "game/framework/ui/ParticleUIMask.h"
#include "game/framework/ui/TweenNumber.h"
#include "game/framework/ui/UIButton.h"
#include "game/framework/ui/UIDynamic.h"
#include "game/framework/ui/UIDynamicItem.h"
#include "game/framework/ui/UIExtensions_PageView.h"
#include "game/framework/ui/UIScreenBlur.h"
#include "game/framework/ui/UIText.h"
#include "game/framework/ui/UvAnimator.h"

namespace game {

// A new widget needs its header included above and its call added here. The Register functions of
// classes such as ColorName and FrameAnimator first check whether their name is already taken, so
// running this again leaves those entries as they are.
void RegisterFrameworkWidgets() {
    UIButton::Register();
    BtnGather::Register();
    TweenNumber::Register();
    ColorName::Register();
    UIText::Register();
    UIScreenBlur::Register();
    FrameAnimator::Register();
    UvAnimator::Register();
    GradientEffect::Register();
    ParticleUIMask::Register();
    DrawCircleLine::Register();
    ColorCorrentionEffect::Register();
    EffectColor::Register();
    EffectRotate::Register();
    UIDynamic::Register();
    UIDynamicItem::Register();
    UIExtensions_PageView::Register();
}

} // namespace game
