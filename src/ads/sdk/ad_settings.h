/*
 * Holds each network's formats and ad-unit lists, and which network is primary; the REFLECT lists
 * name the fields that make up the stored form. Both networks' settings are present whichever is
 * chosen.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/sdk/ad_records.h"

namespace VantrelSDK::Runtime::Ad::Settings {

// In all of these `Key` is the network's ad-unit id.
struct AdUnitSettings {
    std::string Name;
    std::string Key;
    REFLECT(Name, Key)
};

using InterstitialSettings = AdUnitSettings;
using RewardedSettings = AdUnitSettings;
using NativeSettings = AdUnitSettings;
using AppOpenSettings = AdUnitSettings;
using NativeBannerSettings = AdUnitSettings;
using NativeFullScreenSettings = AdUnitSettings;

struct CollapsibleSettings : AdUnitSettings {
    AdPosition Position{};
    // Lists the inherited Name and Key too, so a field added to AdUnitSettings must be added here
    // and in BannerSettings to be listed for them.
    REFLECT(Name, Key, Position)
};

struct BannerSettings : AdUnitSettings {
    AdPosition Position{};
    bool IsAdaptive = false;
    REFLECT(Name, Key, Position, IsAdaptive)
};

struct BaseAdAdapterSettings {
    virtual ~BaseAdAdapterSettings() = default;

    virtual bool IsSupported(Types::AdTypes adType) const { return Supports(AdTypes, adType); }
    // Gives settings that nobody has filled in yet the network's usual formats.
    virtual void FirstSetup() {}

    // A mask: formats are joined with |, and `all` stands until FirstSetup or the stored settings
    // replace it. The member hides the type of the same name, hence the spelling Types::AdTypes.
    Types::AdTypes AdTypes = Types::AdTypes::all;
};

struct AdmobSettings : BaseAdAdapterSettings {
    void FirstSetup() override {
        using enum Types::AdTypes;
        // A key marks the settings as filled in, and then the formats already chosen stay: banner
        // alone with a key stays banner alone, while an empty key gets the seven formats below.
        if (!AppKey.empty()) return;
        AdTypes = banner | interstitial | native | rewarded | app_open | native_banner | native_fullscreen;
    }

    std::string AppKey;
    std::vector<BannerSettings> Banners;
    std::vector<InterstitialSettings> Interstitials;
    std::vector<RewardedSettings> Rewards;
    std::vector<NativeSettings> Natives;
    std::vector<AppOpenSettings> AppOpens;
    std::vector<NativeBannerSettings> NativeBanners;
    std::vector<NativeFullScreenSettings> NativeFullScreens;
    std::vector<CollapsibleSettings> Collapsibles;
    REFLECT(AdTypes, AppKey, Banners, Interstitials, Rewards, Natives, AppOpens, NativeBanners,
            NativeFullScreens, Collapsibles)
};

struct LevelPlaySettings : BaseAdAdapterSettings {
    void FirstSetup() override {
        using enum Types::AdTypes;
        // Fewer formats than AdmobSettings: no native, app-open, native banner or native
        // fullscreen ads. As there, a set key keeps the existing choice.
        if (AppKey.empty()) AdTypes = banner | interstitial | rewarded;
    }

    std::string AppKey;
    bool UseAdmobNetwork = false;
    std::vector<BannerSettings> Banners;
    std::vector<InterstitialSettings> Interstitials;
    std::vector<RewardedSettings> Rewards;
    REFLECT(AdTypes, AppKey, UseAdmobNetwork, Banners, Interstitials, Rewards)
};

// A build's settings for the SDK's ad layer: content/settings/VantrelAdSettings_Android.json. The layer only
// hands them to the adapters. Keep the keys out of the log.
struct AdSettings {
    struct PlatformSettings {
        bool SetupManually = false;
        AdNetworkType PrimaryAdapter = AdNetworkType::admob;
        std::vector<AdNetworkType> SecondaryAdapters;
        // Written with its namespace because the member has the type's name.
        Ad::Settings::AdmobSettings AdmobSettings;
        Ad::Settings::LevelPlaySettings LevelPlaySettings;
        REFLECT(SetupManually, PrimaryAdapter, SecondaryAdapters, AdmobSettings, LevelPlaySettings)
    };

    Types::BuildPlatform CurrentPlatform = Types::BuildPlatform::Android;
    PlatformSettings Settings;
    REFLECT(CurrentPlatform, Settings)
};

}  // namespace VantrelSDK::Runtime::Ad::Settings
