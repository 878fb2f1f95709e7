#pragma once
// The button of every screen: the toolkit's button with a click sound and an
// optional cool-down. During the cool-down the button's image stops taking
// touches (it keeps its look), and a one-shot Scheduler timer of CDTimer
// seconds of game time turns them back on. Keyboard or controller "submit"
// does nothing: the button reacts to pointer clicks only.
#include <functional>
#include <string>

#include "engine/ui/Button.h"

namespace game {

class UIButton : public wh::Button {
public:
    static constexpr const char* DEFAULT_BTN_SOUND = "button";

    std::function<void(bool)> onHover; ///< pointer entered (true) or left (false)
    std::function<void(bool)> onPress; ///< pointer went down (true) or up (false)

    /// A non-empty `sound` becomes the click sound; then the sound listener
    /// is attached (`needSound`) or detached. Reward buttons use "get".
    void SetBtnSound(const std::string& sound, bool needSound);
    /// Attaches or detaches the click-sound listener (never twice).
    void SetBtnNeedSound(bool needSound);

    float CDTimer() const { return _cdTimer; }
    /// Seconds of game time; 0 or less turns the cool-down off.
    void SetCDTimer(float seconds);

    const std::string& BtnSound() const { return _btnSound; }
    bool HasSoundListener() const { return _hasAddListener; }
    /// Touches are refused while a cool-down runs.
    bool InCoolDown() const;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerEnter(wh::PointerEventData& e) override;
    void OnPointerExit(wh::PointerEventData& e) override;
    void OnPointerDown(wh::PointerEventData& e) override;
    void OnPointerUp(wh::PointerEventData& e) override;
    void OnSubmit(wh::PointerEventData& e) override;
    /// Fields: "btnSound" (string), "cdTimer" (seconds).
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    void PlaySound();
    void CDControl();
    void EnableBtnClick();
    wh::Graphic* HitGraphic() const;

    std::string _btnSound;
    bool _hasAddListener = false;
    bool _cdListening = false;
    float _cdTimer = 0; ///< seconds of game time, 0 = no cool-down
};

} // namespace game
