#pragma once

#include "core/event_dispatcher.h"
#include "engine/process_state.h"
#include "engine/scene/transform.h"

// Moves or insets a rectangle to make room for the banner. An inset stays when the banner hides, so that the
// screen does not jump; only removing ads gives the room back.
class CanvasDetechBanner : public Component {
public:
    // The last state that any of them heard of.
    static inline Fresh<bool> isShowBanner{false};

    Ref<Transform> uiRect;
    // The insets while a banner shows.
    float top = 0;
    float bottom = 0;
    // Moves between these two places instead of insetting.
    bool useForAnchor = false;
    Vec2 anchorPosBanner;
    Vec2 anchorPosNormal;
    // Waits a moment for the banner to come back before giving up the inset.
    bool keepPosition = false;

    void CheckBanner(bool isShow);
    void BackToNormal();

    void OnEnable() override;
    void OnDisable() override;

private:
    void BannerShowingEventRegisterListener(Component*, const EventParams& param);
};
