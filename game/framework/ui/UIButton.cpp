/*
 * Adds a click sound, a cool-down and hover and press callbacks to a button, the first two by
 * hooking its own methods onto OnClick. _hasAddListener and _cdListening record which hooks are
 * attached, so that attaching and detaching stay paired. A click with a cool-down set switches off
 * RaycastTarget on the button's graphic, and a Scheduler timer switches it on again. OnDestroy
 * takes off the hooks and the timer.
 */
#include "game/framework/ui/UIButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Scheduler.h"
#include "game/framework/SoundManager.h"

namespace game {

void UIButton::Register() {
    if (!wh::ComponentRegistry::Contains("UIButton")) wh::ComponentRegistry::Register<UIButton>("UIButton");
}

void UIButton::Awake() {
    wh::Button::Awake();
    SetBtnNeedSound(true);
    // LoadFields sets _cdTimer without hooking anything, so a cool-down from the layout is
    // attached here. The flag avoids a second hook when SetCDTimer has already added one.
    if (_cdTimer > 0 && !_cdListening) {
        OnClick += wh::Delegate(this, &UIButton::CDControl);
        _cdListening = true;
    }
}

void UIButton::OnDestroy() {
    SetBtnNeedSound(false);
    if (_cdListening) {
        OnClick -= wh::Delegate(this, &UIButton::CDControl);
        _cdListening = false;
    }
    // A pending timer holds a delegate to this button and must not fire after it is gone.
    // HasInstance is asked first, as there may be no scheduler at this point.
    if (Scheduler::HasInstance())
        Scheduler::Instance().RemoveTimer(wh::Delegate(this, &UIButton::EnableBtnClick));
    wh::Button::OnDestroy();
}

void UIButton::SetBtnSound(const std::string& sound, bool needSound) {
    if (!sound.empty()) _btnSound = sound;
    SetBtnNeedSound(needSound);
}

void UIButton::SetBtnNeedSound(bool needSound) {
    if (needSound == _hasAddListener) return;
    if (needSound)
        OnClick += wh::Delegate(this, &UIButton::PlaySound);
    else
        OnClick -= wh::Delegate(this, &UIButton::PlaySound);
    _hasAddListener = needSound;
}

void UIButton::SetCDTimer(float seconds) {
    // The hook changes only when the cool-down is turned on or off: 0 to 2 attaches it, 2 to 3
    // changes just the length, and 2 to 0 detaches it. A timer already running keeps its old
    // length.
    if (seconds <= 0 && _cdTimer > 0 && _cdListening) {
        OnClick -= wh::Delegate(this, &UIButton::CDControl);
        _cdListening = false;
    } else if (seconds > 0 && _cdTimer <= 0 && !_cdListening) {
        OnClick += wh::Delegate(this, &UIButton::CDControl);
        _cdListening = true;
    }
    _cdTimer = seconds;
}

void UIButton::PlaySound() {
    // The default name is filled in on first use, so until then BtnSound() is empty for a button
    // with no sound set.
    if (_btnSound.empty()) _btnSound = DEFAULT_BTN_SOUND;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound(_btnSound, 1.0f, 1.0f);
}

wh::Graphic* UIButton::HitGraphic() const {
    // The target graphic wins over one on the button's own object. The result is null when there
    // is neither, so callers test it.
    if (wh::Graphic* g = TargetGraphic.Get()) return g;
    return GetObject().GetComponent<wh::Graphic>();
}

bool UIButton::InCoolDown() const {
    const wh::Graphic* g = HitGraphic();
    // Derived from the graphic, not from the timer: touches switched off while the hook is
    // attached count as a cool-down.
    return _cdListening && g && !g->RaycastTarget;
}

void UIButton::CDControl() {
    if (wh::Graphic* g = HitGraphic()) g->RaycastTarget = false;
    Scheduler& scheduler = Scheduler::Instance();
    // Removing first keeps one pending timer at most, so a click raised during the wait restarts
    // the full time and the older timer cannot end it early.
    scheduler.RemoveTimer(wh::Delegate(this, &UIButton::EnableBtnClick));
    scheduler.AddTimer(_cdTimer, false, wh::Delegate(this, &UIButton::EnableBtnClick));
}

void UIButton::EnableBtnClick() {
    if (wh::Graphic* g = HitGraphic()) g->RaycastTarget = true;
}

void UIButton::OnPointerEnter(wh::PointerEventData& e) {
    wh::Button::OnPointerEnter(e);
    if (onHover) onHover(true);
}

void UIButton::OnPointerExit(wh::PointerEventData& e) {
    wh::Button::OnPointerExit(e);
    if (onHover) onHover(false);
}

void UIButton::OnPointerDown(wh::PointerEventData& e) {
    wh::Button::OnPointerDown(e);
    if (onPress) onPress(true);
}

void UIButton::OnPointerUp(wh::PointerEventData& e) {
    wh::Button::OnPointerUp(e);
    if (onPress) onPress(false);
}

void UIButton::OnSubmit(wh::PointerEventData&) {}

void UIButton::LoadFields(wh::FieldReader& fields) {
    wh::Button::LoadFields(fields);
    _btnSound = fields.String("btnSound", _btnSound);
    const float cd = fields.Float("cdTimer", _cdTimer);
    // Zero or less becomes 0, the value Awake takes as no cool-down.
    _cdTimer = cd > 0 ? cd : 0;
}

} // namespace game
