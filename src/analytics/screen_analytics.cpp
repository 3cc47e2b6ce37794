/*
 * Reports a screen's opening and closing, or the use of its button or toggle, to the tracking
 * manager together with the player's level.
 */
#include "analytics/screen_analytics.h"

#include "analytics/reported_level.h"
#include "analytics/tracking_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

void ScreenAnalytics::OnEnable() {
    if (trackingType == TrackingType::Screen) Report(AnalyticID::ButtonID::open);
}

void ScreenAnalytics::OnStart() {
    if (trackingType != TrackingType::Button) return;
    if (auto* button = GetObject().Get<Button>()) button->onClick.Add(*this, [this] { Report(buttonID); });
    // No else here: an object with both a button and a toggle reports from both.
    if (auto* toggle = GetObject().Get<Toggle>()) {
        toggle->onValueChanged.Add(*this, [this](bool) { Report(buttonID); });
    }
}

void ScreenAnalytics::OnDisable() {
    if (trackingType == TrackingType::Screen) Report(AnalyticID::ButtonID::close);
}

void ScreenAnalytics::Report(AnalyticID::ButtonID button) const {
    using Vantrel::Analytics::TrackingManager;
    // Without a manager the report is dropped and not kept for later.
    if (!TrackingManager::IsInstanceValid()) return;
    TrackingManager::Instance()->TrackButtonGameScreen(screenID, button, ReportedLevel());
}
