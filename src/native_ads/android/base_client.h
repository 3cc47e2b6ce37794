#pragma once

#include "native_ads/android/callback_table.h"

namespace VSDK::Mediation::AdmobNative::Android {

// A banner's events, and the proxy through which the library raises them.
class BaseClient : public virtual BannerClientEvents {
public:
    explicit BaseClient(const std::string& callbackInterface) : BaseClient(Java::Class(callbackInterface)) {}
    explicit BaseClient(const JavaObject& callbackInterface)
        : BaseClient(callbackInterface, "Native Ads: ") {}

    const JavaObject& Proxy() const { return proxy_; }

protected:
    BaseClient(const JavaObject& callbackInterface, std::string logPrefix);

    // On either banner's Java options. A setter that fails is logged, and the banner is made regardless.
    static void SetCollapseOptions(const JavaObject& options, int delayCollapseButton,
                                   bool pressCollapseHideAd);

private:
    JavaObject proxy_;
};

class BaseNativeBanner : public BaseClient {
public:
    using BaseClient::BaseClient;
};

// The same, as a base class only.
class BaseNativeAdClient : public BaseClient {
protected:
    explicit BaseNativeAdClient(const std::string& callbackInterface) : BaseClient(callbackInterface) {}
    explicit BaseNativeAdClient(const JavaObject& callbackInterface) : BaseClient(callbackInterface) {}
};

}  // namespace VSDK::Mediation::AdmobNative::Android
