/*
 * Refits a canvas when the camera's shape drifts from the one last fitted. ChangeAll() finds the
 * parts it needs, measures the screen, sets the scaler, then walks the table of shapes for the
 * camera and the match. The scaler comes first because a table row may replace its match. The
 * event goes out last, when all values are in place.
 */
#include "kit/screens/canvas_follow_device.h"

#include <algorithm>

#include "core/event_dispatcher.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kRefitChange = 0.01f;
constexpr float kRowTolerance = 0.05f;

}  // namespace

void CanvasFollowDevice::OnStart() {
    if (changeStart) ChangeAll();
}

void CanvasFollowDevice::OnUpdate() {
    // The stored aspect is the screen's; a difference of up to 0.01 is ignored.
    if (!cam || std::abs(cam->Aspect() - aspect) > kRefitChange) ChangeAll();
}

void CanvasFollowDevice::ChangeAll() {
    if (!mainRect) mainRect = GetTransform();
    if (!scaler) scaler = GetObject().Get<CanvasScaler>();
    if (!cam) cam = Camera::Main();

    aspect = Screen::Size().x / Screen::Size().y;
    IsInvert = aspect < 1;
    if (scaler) ChangeScaler();
    FixCamSizeFollowScreen();
}

void CanvasFollowDevice::ChangeScaler() {
    scaler->mode = CanvasScaler::Mode::ScaleWithScreenSize;
    scaler->referenceResolution = IsInvert ? Vec2{1080, 1920} : Vec2{1920, 1080};
    refAspect = scaler->referenceResolution.x / scaler->referenceResolution.y;
    // In portrait the reference is 1080 / 1920 = 0.5625, so a 0.45 screen gets 0 and a 0.75 one
    // gets 1.
    scaler->match = aspect < refAspect ? 0 : 1;
}

void CanvasFollowDevice::FixCamSizeFollowScreen() {
    if (!Enabled() || !cam) return;
    // The rows hold the long side over the short one, so a portrait 0.5 becomes 2.
    AspectCam = IsInvert ? 1 / cam->Aspect() : cam->Aspect();

    const int count = static_cast<int>(Resolutions.size());
    for (int i = 0; i < count; ++i) {
        const ResolutionInfor& row = Resolutions[i];
        const ResolutionInfor& next = Resolutions[std::min(i + 1, count - 1)];
        if (std::abs(AspectCam - row.AspectCam) < kRowTolerance) {
            UseRow(i, row, 0);
            break;
        }
        // A shape of 1.5 lies between 1.334 and 1.778 and gets t = 0.37. There is no break here:
        // 1.75 is interpolated first, then the next pass finds it within 0.05 of 1.778 and uses
        // that row as it is. On the last row `next` is the row itself, so the test fails and
        // nothing is divided by zero.
        if (row.AspectCam < AspectCam && AspectCam < next.AspectCam)
            UseRow(i, next, (AspectCam - row.AspectCam) / (next.AspectCam - row.AspectCam));
    }

    // Listeners measure their rectangles at once.
    if (auto* canvas = GetObject().Get<Canvas>()) canvas->Fit();
    PostEvent(this, EventID::ChangeCamera);
}

void CanvasFollowDevice::UseRow(int index, const ResolutionInfor& next, float t) {
    const ResolutionInfor& row = Resolutions[index];
    if (changeCamSize) {
        currentIndexCam = index;
        if (cam->orthographic) {
            cam->orthographicSize = Lerp(row.CamSize, next.CamSize, t);
        } else {
            cam->fieldOfView = Lerp(row.PerspectiveSize, next.PerspectiveSize, t);
        }
    }
    if (changeCanvasScaler && scaler) scaler->match = row.Match;
}
