#pragma once

#include "native_ads/native_ad.h"
#include "native_ads/native_ad_settings.h"

class Canvas;
class Transform;

// A loaded ad that the platform draws over a rectangle of the UI. Without a client it does nothing.
class NativeImmersive : public NativeAd, public AdViewEvents {
public:
    // In whole screen pixels; the position is that of the centre, from the top left.
    struct ViewElementInfo {
        int PosX = 0;
        int PosY = 0;
        int Width = 0;
        int Height = 0;
    };

    struct Options : ViewElementInfo {
        // Of the screen on which the rectangle was measured.
        int CanvasWidth = 0;
        int CanvasHeight = 0;
        int AdChoicePosition = -1;
        std::string Template = NativeImmersiveTemplate::Default;
        float RefreshInterval = 0;  // seconds; 0 or less is never

        std::string ToString() const;
    };

    static void Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                     const AdLoadCallback<NativeImmersive>& adLoadCallback);
    static bool IsAdAvailable(const std::string& adUnitId);

    // Where a UI rectangle lies on the screen. Both log what is missing when they give nothing.
    static std::optional<Options> GetOptions(const Canvas* canvas, const Transform* viewRect);
    static std::optional<ViewElementInfo> GetViewElementInfo(const Canvas* canvas, const Transform& rect);

    explicit NativeImmersive(std::shared_ptr<INativeImmersiveClient> client = nullptr);

    bool IsShowing() const { return client_ && client_->IsShowing(); }
    std::string GetAdUnitID() const { return client_ ? client_->GetAdUnitID() : ""; }
    std::string GetLayout() const { return client_ ? client_->GetLayout() : ""; }

    void Refresh(const std::string& adUnitId, const AdRequest& request);
    void Refresh() { Refresh(GetAdUnitID(), AdRequest()); }
    void Show(const std::string& layout);
    void Hide();
    void UpdatePosition(int x, int y);
    void UpdatePosition(int x, int y, int width, int height);
    void UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height);
    void Destroy();

    void RemoveListeners(const Referable& owner);

private:
    void RegisterAdEvents();

    std::shared_ptr<INativeImmersiveClient> client_;
};

namespace VSDK::Mediation::NativeAds::Controllers {
struct NativeImmersiveConfig : NativeImmersive::Options {};
}  // namespace VSDK::Mediation::NativeAds::Controllers
