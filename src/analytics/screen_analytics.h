#pragma once

#include "engine/scene/component.h"
#include "player/analytic_id.h"

// Reports through the game's facade when its screen opens and closes, or when its button or toggle is used.
class ScreenAnalytics : public Component {
public:
    enum class TrackingType { Screen, Button };

    AnalyticID::ScreenID screenID = AnalyticID::ScreenID::none;
    AnalyticID::ButtonID buttonID = AnalyticID::ButtonID::none;
    TrackingType trackingType = TrackingType::Button;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Report(AnalyticID::ButtonID button) const;
};
