/*
 * Shows the three switches and the version, and closes through an animation. GameData holds the
 * settings, and the rows are redrawn from it after each tap rather than keeping a state of their
 * own. A tap on close only starts the animation, whose end calls EventEndAnimClosePopup to pop the
 * popup and announce the close.
 */
#include "game/popups/setting_popup.h"

#include <fmt/core.h>

#include "ads/api.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/home_menu.h"
#include "kit/audio/audio_manager.h"
#include "kit/screens/canvas_manager.h"
#include "kit/widgets/popup_animator_controller.h"
#include "player/game_data.h"
#include "remote/vantrel_settings.h"

using ButtonName = TrackingManagerCustom::ButtonName;
using ScreenName = TrackingManagerCustom::ScreenName;

namespace {

constexpr Color kOffGrey = Color32{88, 89, 83, 255}.ToColor();

}  // namespace

void SettingPopup::Open(ButtonName button) {
    CanvasManager::Instance()->Push(eUIName::SettingPopup);
    TrackingManagerCustom::TrackingGameScreenButtonClick(button, ScreenName::PopupSetting);
}

// Static, so that another popup can end the same way without a SettingPopup at hand. The banner is
// asked for only while a HomeMenu exists.
void SettingPopup::AnnounceClosed() {
    TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnClose, ScreenName::None,
                                                         ScreenName::PopupSetting);
    if (HomeMenu::IsInstanceValid()) API::Instance()->ShowNativeBanner();
}

void SettingPopup::OnStart() {
    popupAnimatorController->SetEventEndAnimClosePopup(WhileAlive([this] { EventEndAnimClosePopup(); }));
    musicBtn->onClick.Add(this, &SettingPopup::MusicBtnClick);
    soundBtn->onClick.Add(this, &SettingPopup::SoundBtnClick);
    vibrationBtn->onClick.Add(this, &SettingPopup::VibrationBtnClick);
    closeBtn->onClick.Add(this, &SettingPopup::CloseBtnClick);
    UpdateVersionTxt();
    if (GameData::stateSelect != StateGame::Home)
        content->GetTransform().SetPosition(tfHorizontal->Position());
}

// The rows are read afresh each time the popup is enabled, so a setting changed elsewhere in the
// meantime shows correctly.
void SettingPopup::OnEnable() {
    popupAnimatorController->OpenAnimator(true);
    UpdateUIMusicBtn();
    UpdateUISoundBtn();
    UpdateUIVibrationBtn();
}

void SettingPopup::UpdateVersionTxt() {
    std::string text = "Version " + Device::AppVersion();
    const auto settings = API::Instance()->GetVantrelSettings();
    // The build number is added straight after the version, as in "Version 1.4(52)". It is left
    // out on iOS, when there are no settings, and when it is "0".
    if (settings && settings->buildVersion != "0" && !API::IsIOS())
        text += fmt::format("({0})", settings->buildVersion);
    versionTxt->SetText(text);
}

void SettingPopup::UpdateUIMusicBtn() {
    const bool on = GameData::Instance()->Music();
    ShowRow(on, *musicIconImg, on ? musicOnSprite : musicOffSprite, *musicBgImg, *musicTitleTxt);
}

void SettingPopup::UpdateUISoundBtn() {
    const bool on = GameData::Instance()->SoundFX();
    ShowRow(on, *soundIconImg, on ? soundOnSprite : soundOffSprite, *soundBgImg, *soundTitleTxt);
}

void SettingPopup::UpdateUIVibrationBtn() {
    const bool on = GameData::Instance()->Vibrate();
    ShowRow(on, *vibrationIconImg, on ? vibrationOnSprite : vibrationOffSprite, *vibrationBgImg,
            *vibrationTitleTxt);
}

// Paints one row for all three switches, so they cannot drift apart in look. The caller picks the
// icon, as that is the only picture that differs from row to row.
void SettingPopup::ShowRow(bool on, Image& icon, const Sprite& picture, Image& background,
                           Label& title) const {
    icon.SetSprite(picture);
    // The size is taken from the sprite just set, so this must follow SetSprite.
    icon.SetNativeSize();
    background.SetSprite(on ? bgOnSprite : bgOffSprite);
    title.SetText(on ? "ON" : "OFF");
    title.SetColor(on ? kWhite : kOffGrey);
    // Opposite the switch's knob.
    title.style.align = on ? TextAlign::Left : TextAlign::Right;
}

// The new value has to be stored before the row is redrawn, because UpdateUIMusicBtn reads it back
// from GameData. The sound and vibration handlers depend on the same order.
void SettingPopup::MusicBtnClick() {
    AudioManager::Instance()->SetMusic(!GameData::Instance()->Music());
    UpdateUIMusicBtn();
    TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnMusicSetting);
}

void SettingPopup::SoundBtnClick() {
    AudioManager::Instance()->SetSFX(!GameData::Instance()->SoundFX());
    UpdateUISoundBtn();
    TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnSoundSetting);
}

void SettingPopup::VibrationBtnClick() {
    // Vibration has no player to adjust, so it is written to GameData directly, where music and
    // sound go through AudioManager.
    GameData::Instance()->SetVibrate(!GameData::Instance()->Vibrate());
    UpdateUIVibrationBtn();
    TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnVibrationSetting);
}

void SettingPopup::CloseBtnClick() {
    popupAnimatorController->CloseAnimator(true);
    // Nothing waits for the ad: its callback is empty, and the pop comes from the end of the
    // animation.
    API::Instance()->ShowFull([](bool) {}, AnalyticID::LocationTracking::game_mix_back_setting);
}

void SettingPopup::EventEndAnimClosePopup() {
    Pop();
    AnnounceClosed();
}
