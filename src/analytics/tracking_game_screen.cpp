/*
 * Sends a show report when the component is enabled and a click report when its object's button is
 * pressed. Both settle the closed screen first, and a report that opens a screen then makes it the
 * current location.
 */
#include "analytics/tracking_game_screen.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"

using ButtonState = TrackingManagerCustom::ButtonState;

void TrackingGameScreen::OnEnable() {
    FillScreenClose();
    if (buttonName == ButtonName::None) {
        if (screenOpen != ScreenName::None) Report(ButtonState::Show);
    } else if (isTrackingShowButton) {
        TrackingManagerCustom::TrackingGameScreen(buttonName, ButtonState::Show, ScreenName::None,
                                                  ScreenName::None);
    }
}

void TrackingGameScreen::OnStart() {
    Button* button = GetObject().Get<Button>();
    if (!button || !isTrackingClickButton) return;
    button->onClick.Add(*this, [this] {
        FillScreenClose();
        Report(ButtonState::Click);
    });
}

void TrackingGameScreen::FillScreenClose() {
    // Has to run ahead of Report: once that has set the location, the lookup would give the screen
    // just opened as the closed one.
    if (screenClose == ScreenName::None && screenOpen != ScreenName::None) {
        screenClose = TrackingManagerCustom::GetLocation();
    }
}

void TrackingGameScreen::Report(ButtonState state) {
    TrackingManagerCustom::TrackingGameScreen(buttonName, state, screenOpen, screenClose);
    if (screenOpen != ScreenName::None) TrackingManagerCustom::SetLocation(screenOpen);
}
