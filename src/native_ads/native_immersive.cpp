/*
 * Measures UI rectangles in window pixels and passes placement, visibility and refreshes on to a
 * client. GetOptions joins the rectangle from GetViewElementInfo with the window size, and Load
 * builds the client from such options. The constructor links the client's events to the public
 * ones, and the methods of a loaded ad do nothing without a client.
 */
#include "native_ads/native_immersive.h"

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/transform.h"
#include "native_ads/client_factory.h"

namespace {

// Halves go to the even neighbour.
int Round(float value) {
    // nearbyint follows the current rounding mode, by default to the nearest even: 2.5 gives 2 and
    // 3.5 gives 4, where std::round would give 3 and 4.
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace

std::string NativeImmersive::Options::ToString() const {
    return fmt::format("Pos: ({0}, {1}), Size: {2}x{3}, Canvas: {4}x{5}, Template: {6}", PosX, PosY, Width,
                       Height, CanvasWidth, CanvasHeight, Template);
}

void NativeImmersive::Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                           const AdLoadCallback<NativeImmersive>& adLoadCallback) {
    if (!AdLoad::CheckCallback(bool(adLoadCallback))) return;
    const auto client = NativeMobileAds::GetClientFactory().BuildNativeImmersiveClient(options);
    client->CreateNativeImmersive();
    AdLoad::Start(client, adLoadCallback, [&] { client->LoadAd(adUnitId, request); });
}

bool NativeImmersive::IsAdAvailable(const std::string& adUnitId) {
    // Asking needs a client but no placement, so default options will do.
    return AdLoad::CheckAdUnitId(adUnitId) &&
           NativeMobileAds::GetClientFactory().BuildNativeImmersiveClient({})->IsAdAvailable(adUnitId);
}

std::optional<NativeImmersive::Options> NativeImmersive::GetOptions(const Canvas* canvas,
                                                                    const Transform* viewRect) {
    if (!viewRect) {
        Log::Error("View Rect is null.");
        return std::nullopt;
    }
    const auto info = GetViewElementInfo(canvas, *viewRect);
    if (!info) return std::nullopt;
    const Vec2 screen = Screen::WindowSize();
    // The braces fill the ViewElementInfo base first, then CanvasWidth and CanvasHeight, so the
    // order of the fields in Options matters. The remaining fields keep their defaults.
    return Options{*info, Round(screen.x), Round(screen.y)};
}

std::optional<NativeImmersive::ViewElementInfo> NativeImmersive::GetViewElementInfo(const Canvas* canvas,
                                                                                    const Transform& rect) {
    // Only its presence is tested. The measuring below uses the rectangle alone.
    if (!canvas) {
        Log::Error("Canvas not found.");
        return std::nullopt;
    }
    // Every canvas is drawn straight onto the screen, and the library places the ad in its pixels.
    const Rect box = rect.WorldRect();
    // The top edge is max.y in the world but the smaller y in the window. With the corners
    // swapped, the height would come out negative.
    const Vec2 topLeft = Screen::ToWindow({box.min.x, box.max.y});
    const Vec2 bottomRight = Screen::ToWindow({box.max.x, box.min.y});
    const int width = Round(bottomRight.x - topLeft.x);
    const int height = Round(bottomRight.y - topLeft.y);
    // Half of the size moves the position from the corner to the centre. Corners (100, 200) and
    // (401, 300) give 301 x 100 around (250, 250), as 301 / 2 drops the half pixel.
    return ViewElementInfo{Round(topLeft.x) + width / 2, Round(topLeft.y) + height / 2, width, height};
}

NativeImmersive::NativeImmersive(std::shared_ptr<INativeImmersiveClient> client)
    : client_(std::move(client)) {
    if (client_) RegisterAdEvents();
}

void NativeImmersive::Refresh(const std::string& adUnitId, const AdRequest& request) {
    if (client_) client_->Refresh(adUnitId, request);
}

void NativeImmersive::Show(const std::string& layout) {
    if (client_) client_->Show(layout);
}

void NativeImmersive::Hide() {
    if (client_) client_->Hide();
}

void NativeImmersive::UpdatePosition(int x, int y) {
    if (client_) client_->UpdatePosition(x, y);
}

void NativeImmersive::UpdatePosition(int x, int y, int width, int height) {
    if (client_) client_->UpdatePosition(x, y, width, height);
}

void NativeImmersive::UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) {
    if (client_) client_->UpdatePositionAndShow(layout, x, y, width, height);
}

void NativeImmersive::Destroy() {
    // client_ is kept, unlike in NativeFull::Destroy, so later calls still reach the client.
    if (client_) client_->DestroyNativeFloating();
}

void NativeImmersive::RemoveListeners(const Referable& owner) {
    // The base must be named: a bare RemoveListeners(owner) would call this very method without
    // end.
    NativeAd::RemoveListeners(owner);
    AdViewEvents::RemoveListeners(owner);
}

void NativeImmersive::RegisterAdEvents() {
    // The method without parameters hides those of both bases, so these calls compile only with
    // the base named.
    NativeAd::RegisterAdEvents(*client_);
    AdViewEvents::RegisterAdEvents(*client_);
}
