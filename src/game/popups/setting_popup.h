#pragma once

#include "analytics/tracking_manager_custom.h"
#include "engine/render/sprite.h"
#include "kit/screens/base_ui.h"

class Button;
class Image;
class Label;
class PopupAnimatorController;

// Music, sound and vibration, each saved as soon as it is switched.
class SettingPopup : public BaseUI {
public:
    // Opens it and reports the button that did.
    static void Open(TrackingManagerCustom::ButtonName button);
    // Reports the close and, on Home, brings the banner back. The daily reward ends the same way.
    static void AnnounceClosed();

    void UpdateVersionTxt();
    void UpdateUIMusicBtn();
    void UpdateUISoundBtn();
    void UpdateUIVibrationBtn();

    void MusicBtnClick();
    void SoundBtnClick();
    void VibrationBtnClick();
    void CloseBtnClick();
    void EventEndAnimClosePopup();

    void OnStart() override;
    void OnEnable() override;

    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<Button> musicBtn, soundBtn, vibrationBtn;
    Ref<Label> musicTitleTxt, soundTitleTxt, vibrationTitleTxt;
    Ref<Image> musicIconImg, soundIconImg, vibrationIconImg;
    Ref<Image> musicBgImg, soundBgImg, vibrationBgImg;
    Sprite musicOnSprite, soundOnSprite, vibrationOnSprite;
    Sprite musicOffSprite, soundOffSprite, vibrationOffSprite;
    Sprite bgOnSprite, bgOffSprite;
    Ref<Button> closeBtn;
    Ref<Label> versionTxt;
    // The rows, and their place outside the home screen.
    Ref<Object> content;
    Ref<Transform> tfHorizontal;

private:
    void ShowRow(bool on, Image& icon, const Sprite& picture, Image& background, Label& title) const;
};
