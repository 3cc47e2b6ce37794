/*
 * Counts idle time in a variable that the caller owns, and expands the banner.
 */
#include "game/idle_banner.h"

#include "ads/api.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/routine/time.h"

void ExpandBannerWhenIdle(float& idleSeconds, bool mayExpand) {
    constexpr float kPatience = 20;
    // The count goes on while mayExpand is false, so a banner held back until 35 seconds expands
    // on the first frame that allows it.
    if (idleSeconds >= kPatience && mayExpand) {
        idleSeconds = 0;
        API::Instance()->ShowNativeBannerExpanded();
        Log::Info("nativeCollap");
    }
    idleSeconds = Input::PointerPressed() ? 0 : idleSeconds + Time::Delta();
}
