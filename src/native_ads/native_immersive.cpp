#include "native_ads/native_immersive.h"

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/transform.h"
#include "native_ads/client_factory.h"

namespace {

// Halves go to the even neighbour.
int Round(float value) {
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
    return Options{*info, Round(Screen::Size().x), Round(Screen::Size().y)};
}

std::optional<NativeImmersive::ViewElementInfo> NativeImmersive::GetViewElementInfo(const Canvas* canvas,
                                                                                    const Transform& rect) {
    if (!canvas) {
        Log::Error("Canvas not found.");
        return std::nullopt;
    }
    // Every canvas is drawn straight onto the screen, so world units are screen pixels with y upward.
    const Rect box = rect.WorldRect();
    const float top = Screen::Size().y - box.max.y;
    const float bottom = Screen::Size().y - box.min.y;
    const int width = Round(box.Width());
    const int height = Round(bottom - top);
    return ViewElementInfo{Round(box.min.x) + width / 2, Round(top) + height / 2, width, height};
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
    if (client_) client_->DestroyNativeFloating();
}

void NativeImmersive::RemoveListeners(const Referable& owner) {
    NativeAd::RemoveListeners(owner);
    AdViewEvents::RemoveListeners(owner);
}

void NativeImmersive::RegisterAdEvents() {
    NativeAd::RegisterAdEvents(*client_);
    AdViewEvents::RegisterAdEvents(*client_);
}
