#pragma once
// The settings pop-up: music, sounds and vibration on or off, and the
// version line. It only shows and flips the three settings, which the sound
// manager and the vibration tool keep in the preference store. Pressing the
// shown face of a pair flips the setting and the face.
#include "game/ui/home/SettingPopupUIBase.h"

namespace game {

class SettingPopupUI : public SettingPopupUIBase {
public:
    static constexpr const char* NAME = "SettingPopupUI";
    static constexpr std::uint32_t VersionText = 33; ///< "Version {0}"

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void DoCloseAnimation(UICallback callback) override;

private:
    void Refresh();
    void BtnEvnt_Close();
    void BtnEvnt_MusicOff();
    void BtnEvnt_MusicOn();
    void BtnEvnt_SoundOff();
    void BtnEvnt_SoundOn();
    void BtnEvnt_VibratorOff();
    void BtnEvnt_VibratorOn();
};

} // namespace game
