#pragma once

#include "ads/ad_pause.h"
#include "ads/sdk/ad_records.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace VantrelSDK::Runtime::Ad {

// The overlay's full-screen ad: it pauses the game, counts down and then offers its close button.
class EditorAdsFullScreen : public Component {
public:
    // The reward is always null.
    using CloseCall = Callback<bool, const Types::QorbReward*>;

    // The panel, below this object.
    Ref<Object> AdsObject;
    Ref<Label> TitleAds;
    Ref<Label> TimeText;
    Ref<Button> CloseButton;

    // Refused with false while an ad shows. A format that is not full-screen only closes the panel.
    void Init(AdNetworkType networkType, AdTypes adsType, CloseCall onClosed, int waitingTime);
    // Does nothing unless an ad shows.
    void Hide();

    void OnCreate() override { AdsObject->SetActive(false); }
    void OnEnable() override { CloseButton->onClick.Add(this, &EditorAdsFullScreen::Hide); }
    void OnDisable() override;

private:
    Routine TimeCountDown();
    void OnEnd();

    CloseCall _closeAction;
    int _timeToClose = 1;
    AdPause _timeScale;
};

}  // namespace VantrelSDK::Runtime::Ad
