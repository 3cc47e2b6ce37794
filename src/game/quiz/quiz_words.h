#pragma once

#include "analytics/tracking_manager_custom.h"
#include "kit/screens/base_ui.h"

// What one quiz calls its popups, and its screens, buttons and ad places in the reports.
struct QuizWords {
    using ButtonName = TrackingManagerCustom::ButtonName;
    using ScreenName = TrackingManagerCustom::ScreenName;
    using Location = AnalyticID::LocationTracking;

    eUIName correctPopup;
    eUIName losePopup;

    ScreenName menuScreen;
    ScreenName victoryScreen;
    ScreenName loseScreen;

    ButtonName settingButton;
    ButtonName hintButton;
    ButtonName fiftyFiftyButton;
    ButtonName nextQuestionButton;
    ButtonName playAgainButton;
    ButtonName skipButton;

    Location backHomeAd;
    Location nextQuestionAd;
    Location playAgainAd;

    // Next is reported when the popup starts to close, after any interstitial, rather than at the tap.
    bool reportsNextOnClosing;
};
