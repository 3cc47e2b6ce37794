#pragma once

#include "analytics/tracking_manager_custom.h"
#include "engine/scene/component.h"

// Reports the screen or the button that it is on, so that screens need no code for it.
class TrackingGameScreen : public Component {
public:
    using ButtonName = TrackingManagerCustom::ButtonName;
    using ScreenName = TrackingManagerCustom::ScreenName;

    // None on a screen.
    ButtonName buttonName = ButtonName::None;
    ScreenName screenOpen = ScreenName::None;
    // Left as None, it becomes the screen that is current when this first opens one, and stays so.
    ScreenName screenClose = ScreenName::None;
    bool isTrackingShowButton = false;
    bool isTrackingClickButton = true;

    void OnEnable() override;
    void OnStart() override;

private:
    void FillScreenClose();
    void Report(TrackingManagerCustom::ButtonState state);
};
