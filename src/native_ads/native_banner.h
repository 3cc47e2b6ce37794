/*
 * Describes a banner from a single ad unit: the options to request it with, and the object that
 * stands for it once loaded. Load and IsAdAvailable are static and need no banner, while the other
 * methods ask the wrapped client and fall back to an empty or zero answer without one.
 */
#pragma once

#include "native_ads/banner_ad.h"
#include "native_ads/native_ad_settings.h"

// A loaded banner from one ad unit, which can collapse and expand.
class NativeBanner : public BannerAd {
public:
    // Plain strings, because Options::Position is one. The compiler does not check a value written
    // by hand.
    struct Position {
        static constexpr const char* Top = "top";
        static constexpr const char* Bottom = "bottom";
        static constexpr const char* Left = "left";
        static constexpr const char* Right = "right";
        static constexpr const char* Center = "center";
        static constexpr const char* BottomLeft = "bottom-left";
        static constexpr const char* BottomRight = "bottom-right";
        static constexpr const char* TopLeft = "top-left";
        static constexpr const char* TopRight = "top-right";
    };

    struct Layout {
        static constexpr const char* Default = "";
        static constexpr const char* Compact = "compact";
        static constexpr const char* Center = "center";
    };

    struct Options {
        std::string Position = NativeBanner::Position::Bottom;
        int Width = -1;  // -1 leaves it to the library
        int Height = 150;
        bool IsCollapsible = true;
        std::string Template = NativeTemplateId::BannerFull;
        int AdChoicePosition = -1;
        int DelayCollapseButton = 0;
        bool PressCollapseHideAd = false;
    };

    static void Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                     const AdLoadCallback<NativeBanner>& adLoadCallback);
    static bool IsAdAvailable(const std::string& adUnitId);

    // The base is built first and gets a copy of the pointer. Moving it there would leave nothing
    // for client.get(), and client_ would be null.
    explicit NativeBanner(std::shared_ptr<INativeBannerClient> client = nullptr)
        : BannerAd(client), client_(client.get()) {}

    void Refresh(const std::string& adUnitId, const AdRequest& request);
    std::string GetAdUnitID() const { return client_ ? client_->GetAdUnitID() : ""; }
    std::optional<ResponseInfo> GetResponseInfo() const;
    // 0 also stands for having no client.
    int GetBannerHeight() const { return client_ ? client_->GetBannerHeight() : 0; }

private:
    // Owns nothing. It is valid only while the shared pointer given to BannerAd keeps the client
    // alive.
    INativeBannerClient* client_;
};

// Inherits the fields and defaults unchanged, so it can be passed wherever NativeBanner::Options
// is expected.
struct NativeBannerOption : NativeBanner::Options {};
