/*
 * Drives the splash bar by unscaled time alone, then raises the static flag that the scene
 * manager's start routines wait on.
 */
#include "game/start/splash_menu.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/routine/time.h"
#include "engine/ui/label.h"

namespace {

constexpr float kFull = 100;
constexpr float kPercentPerSecond = 20;

}  // namespace

void SplashMenu::OnCreate() {
    // Must be read before the width is set to 0, since UpdatePercent scales this saved width: 40
    // percent of 300 aims at 120.
    sizeOfFillImage = loadingFillImageRect->Size();
    loadingFillImageRect->SetSize({0, sizeOfFillImage.y});
}

void SplashMenu::SetPercentTxt(const std::string& value) {
    percentTxt->SetText(fmt::format("LOADING {0}%", value));
}

void SplashMenu::UpdatePercent(float percent) {
    percent = std::min(percent, kFull);
    const Vec2 size = loadingFillImageRect->Size();
    loadingFillImageRect->SetSize({Lerp(size.x, sizeOfFillImage.x * percent / kFull, 0.5f), size.y});
    SetPercentTxt(fmt::format("{}", percent));
}

Routine SplashMenu::FakeLoadingStart() {
    UpdatePercent(0);
    for (float percent = 0; percent < kFull;) {
        percent += kPercentPerSecond * Time::UnscaledDelta();
        // Rounding only what is shown keeps the label whole while `percent` gathers fractions.
        UpdatePercent(std::nearbyint(percent));
        co_await NextFrame();
    }
    loadingEffectDone = true;
}
