/*
 * Passes immersive ad calls straight to the Java object in ad_, which the constructor creates. The
 * ad unit id is the one piece of ad state kept on this side: LoadAd writes it, and GetAdUnitID
 * answers from it without asking Java.
 */
#pragma once

#include "native_ads/native_immersive.h"
#include "services/java_bridge.h"

namespace VSDK::Mediation::AdmobNative::Android {

// Drives the library's NativeImmersiveAd.
class NativeImmersiveClient : public INativeImmersiveClient {
public:
    explicit NativeImmersiveClient(const NativeImmersive::Options& options);

    // Nothing is left to do here, because the constructor has already made the Java ad.
    void CreateNativeImmersive() override {}
    bool IsAdAvailable(const std::string&) override { return !adUnitId_.empty(); }
    void LoadAd(const std::string& adUnitId, const AdRequest& request) override;
    void Refresh(const std::string& adUnitId, const AdRequest& request) override;
    void Show(const std::string& layout) override { ad_.Call("show", layout); }
    void Hide() override { ad_.Call("hide"); }
    bool IsShowing() override { return ad_.Call<bool>("isShowing"); }
    void UpdatePosition(int x, int y) override { ad_.Call("updatePosition", x, y); }
    // Java picks between its updatePosition overloads by the arguments, so this one must pass all
    // four.
    void UpdatePosition(int x, int y, int width, int height) override {
        ad_.Call("updatePosition", x, y, width, height);
    }
    void UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) override {
        ad_.Call("updatePositionAndShow", layout, x, y, width, height);
    }
    // Destroys the Java ad but keeps the reference in ad_ and the stored ad unit id.
    void DestroyNativeFloating() override { ad_.Call("destroy"); }
    std::string GetAdUnitID() override { return adUnitId_; }
    std::string GetLayout() override { return ad_.Call<std::string>("getLayout"); }
    std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() override;

private:
    JavaObject activity_;
    JavaObject ad_;
    std::string adUnitId_;  // of the last load
};

}  // namespace VSDK::Mediation::AdmobNative::Android
