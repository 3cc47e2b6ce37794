#pragma once

#include <string_view>

#include "ads/ad_pause.h"
#include "ads/ad_types.h"
#include "engine/scene/component.h"

class Button;
class Label;

// What the editor shows in place of an ad: a title, a countdown and then a close button. Any but the banner
// pauses the game.
class AdsFake : public Component {
public:
    Ref<Label> titleAds;
    Ref<Label> timeText;
    Ref<Button> closeButton;

    void Init(std::string_view title, AdCallback onClosed, int waitingTime);
    void CloseButton();

    void OnStart() override;

private:
    bool IsBanner() const;
    Routine TimeCountDown();

    AdCallback closeAction;
    int timeToClose = 5;
    AdPause timeScale;
};
