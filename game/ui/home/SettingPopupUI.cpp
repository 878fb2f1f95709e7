/*
 * Connects the settings buttons to the sound manager and the vibration tool. OnInitialize binds
 * the buttons once, and OnShow fills in the version line and calls Refresh. Each setting handler
 * writes its change first and then calls Refresh, which reads the state back and picks the visible
 * face of each pair. The class keeps no copy of the settings, so the faces follow whatever the
 * managers report.
 */
#include "game/ui/home/SettingPopupUI.h"

#include "engine/formats/TextFormat.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Main.h"
#include "game/framework/SoundManager.h"
#include "game/framework/VibratorTool.h"
#include "game/framework/ui/UIManager.h"

namespace game {

namespace {

void ShowFace(const wh::Ref<wh::Button>& button, bool shown) {
    if (wh::Button* b = button.Get()) b->GetObject().SetActive(shown);
}

} // namespace

void SettingPopupUI::OnInitialize(wh::Transform& uiRoot) {
    // The base call must come first, because it finds the buttons that the lines below bind.
    SettingPopupUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &SettingPopupUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &SettingPopupUI::BtnEvnt_Close));
    // The "Open" face is the one visible while the setting is on, so it leads to the Off handler.
    // Swapping the two would make a press write the state that is already set.
    BindingBtnEvent(Btn_BtnOpen_Music, wh::Delegate(this, &SettingPopupUI::BtnEvnt_MusicOff));
    BindingBtnEvent(Btn_BtnClose_Music, wh::Delegate(this, &SettingPopupUI::BtnEvnt_MusicOn));
    BindingBtnEvent(Btn_BtnOpen_Sound, wh::Delegate(this, &SettingPopupUI::BtnEvnt_SoundOff));
    BindingBtnEvent(Btn_BtnClose_Sound, wh::Delegate(this, &SettingPopupUI::BtnEvnt_SoundOn));
    BindingBtnEvent(Btn_BtnOpen_Vibrator, wh::Delegate(this, &SettingPopupUI::BtnEvnt_VibratorOff));
    BindingBtnEvent(Btn_BtnClose_Vibrator, wh::Delegate(this, &SettingPopupUI::BtnEvnt_VibratorOn));
    if (wh::SceneObject* test = Gobj_test.Get()) test->SetActive(false);
}

void SettingPopupUI::OnShow(const wh::Args& /*paras*/) {
    if (wh::Text* version = Txt_TextVision.Get())
        version->SetText(
            wh::Format(CommonFunction::GetConstString(VersionText), std::string(Main::GameVersion)));
    Refresh();
}

// Shows exactly one face of each pair, since both take the same flag, once plain and once negated.
// A volume above 0 counts as on, and a missing manager or tool also reads as on.
void SettingPopupUI::Refresh() {
    const SoundManager* sound = SoundManager::Existing();
    const bool music = sound ? sound->musicVolume() > 0 : true;
    const bool sounds = sound ? sound->soundVolume() > 0 : true;
    const VibratorTool* vibrator = VibratorTool::Existing();
    const bool vibration = vibrator ? vibrator->GetVibatorState() : true;
    ShowFace(Btn_BtnOpen_Music, music);
    ShowFace(Btn_BtnClose_Music, !music);
    ShowFace(Btn_BtnOpen_Sound, sounds);
    ShowFace(Btn_BtnClose_Sound, !sounds);
    ShowFace(Btn_BtnOpen_Vibrator, vibration);
    ShowFace(Btn_BtnClose_Vibrator, !vibration);
}

void SettingPopupUI::BtnEvnt_Close() {
    UIManager::Instance().CloseGameUI(NAME);
}

void SettingPopupUI::BtnEvnt_MusicOff() {
    // With no sound manager nothing is written, and Refresh still redraws from the current state.
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicMute(true);
    Refresh();
}

void SettingPopupUI::BtnEvnt_MusicOn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicMute(false);
    Refresh();
}

void SettingPopupUI::BtnEvnt_SoundOff() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundMute(true);
    Refresh();
}

void SettingPopupUI::BtnEvnt_SoundOn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundMute(false);
    Refresh();
}

void SettingPopupUI::BtnEvnt_VibratorOff() {
    if (VibratorTool* vibrator = VibratorTool::Instance()) vibrator->SetVibatorState(false);
    Refresh();
}

void SettingPopupUI::BtnEvnt_VibratorOn() {
    if (VibratorTool* vibrator = VibratorTool::Instance()) vibrator->SetVibatorState(true);
    Refresh();
}

void SettingPopupUI::DoCloseAnimation(UICallback callback) {
    // The callback is moved on to the animation call, so it must not be used here afterwards.
    PlayCloseAnimation(Anim_Content, std::move(callback));
}

} // namespace game
