/*
 * Describes how a build is set up for its store, attribution, ad mediation and ad units, as data
 * to be read from a JSON asset. LoadInstance gets the asset's name from GetSettingName, records it
 * in VantrelSettingsFile and hands out a const record, so its readers can share it without
 * changing it. Ad ids come in three shapes: single strings, plain lists, and groups that tie a
 * list to a placement. The use flags and the ids are separate fields, so a flag can be on while
 * its id is empty.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/process_state.h"

// None comes first in this enum and the next two, and it is what a new VantrelSettings starts
// with.
REFLECT_ENUM(Store, None, GooglePlay, AppleAppstore, AmazonAppstore);
REFLECT_ENUM(MMPType, None, Appsflyer, Adjust, Singular);
REFLECT_ENUM(MediationType, None, Admob, Applovin, IronSource);
REFLECT_ENUM(AdPlace, start_game, in_game);
REFLECT_ENUM(AppOpenPlacement, app_open_ads, app_open_resume);

// The ids for one app-open placement. It has the shape of AdsInterIdsGroup but another enum, so
// the compiler keeps the two apart.
struct AdsIdsGroup {
    AppOpenPlacement placement = AppOpenPlacement::app_open_ads;
    std::vector<std::string> adsIds;
    REFLECT(placement, adsIds)
};

struct AdsInterIdsGroup {
    // A new group is in_game, although start_game is the enum's first value.
    AdPlace placement = AdPlace::in_game;
    std::vector<std::string> adsIds;
    REFLECT(placement, adsIds)
};

// A build's store, attribution, mediation and ad-unit settings: content/settings/VantrelSettings.json.
struct VantrelSettings {
    static constexpr const char* VantrelSettingFileNameAndroid = "VantrelSettings";
    static constexpr const char* VantrelSettingFileNameAmazon = "VantrelSettingsAmazon";
    static constexpr const char* VantrelSettingFileNameIOS = "VantrelSettingsIOS";
    // Starts as the Android name; LoadInstance assigns it anew even when it then finds no asset.
    static inline Fresh<std::string> VantrelSettingsFile{VantrelSettingFileNameAndroid};

    static std::string GetSettingName() { return VantrelSettingFileNameAndroid; }
    // Null when the build has no such asset.
    static std::shared_ptr<const VantrelSettings> LoadInstance();

    // The reference lasts only as long as the record, so keep the shared pointer while using it.
    const std::string& GetBuildVersion() const { return buildVersion; }

    // Shown beside the app's version unless it is "0".
    std::string buildVersion;
    // The flags that start as true are this one, Firebase, its messaging, purchases and AdMob; the
    // others start as false.
    bool activeSyncFeatureButton = true;
    Store store = Store::None;
    bool useGGReview = false;
    bool useFirebase = true;
    bool useFirebaseMessaging = true;
    bool useIAP = true;
    bool useSpine = false;
    bool useLocalNotification = false;

    MMPType mmpType = MMPType::None;
    std::string adjustAppToken;
    std::string afDevKey;
    std::string afAppID;
    std::string singularAPIKey;
    std::string singularAPISecret;

    MediationType mediationType = MediationType::None;
    std::string irsAppKey;
    std::vector<AdsInterIdsGroup> irsBannerID;
    std::vector<AdsInterIdsGroup> irsMRECBannerID;
    std::vector<AdsInterIdsGroup> irsInterstitialID;
    std::vector<AdsInterIdsGroup> irsRewardedID;
    std::string applovinSDKKey;
    std::string applovinBannerID;
    std::string applovinInterstitialID;
    std::string applovinRewardVideoID;

    bool mixAdmobAndMediation = false;
    bool useAdmobAd = true;
    std::string admobAppID;
    bool useAdmobAppOpen = false;
    // Grouped by AppOpenPlacement, while the interstitials below are grouped by AdPlace.
    std::vector<AdsIdsGroup> admobAppOpenID;
    bool useAdmobCollapsibleBanner = false;
    std::vector<std::string> admobCollapsibleBannerID;
    bool useAdmobNativeAds = false;
    std::vector<std::string> admobNativeID;
    std::vector<std::string> admobBannerID;
    std::vector<AdsInterIdsGroup> admobInterstitialID;
    std::vector<std::string> admobRewardVideoID;
    std::vector<std::string> admobTestDeviceIds;

    // With test ads as well, this keeps the log on.
    bool usePubscaleAd = false;
    std::string pubscaleAppId;
    bool pubscaleUseTestAds = false;
    std::string pubscaleNativeId;

    bool useOdeeoAudioAd = false;
    std::string odeeoAppKey;
    bool useAudioMobAds = false;
    bool useAdverty = false;
    std::string advertyApiKey;

    // Follows the order of the declarations, which makes a forgotten field easier to spot.
    REFLECT(buildVersion, activeSyncFeatureButton, store, useGGReview, useFirebase, useFirebaseMessaging,
            useIAP, useSpine, useLocalNotification, mmpType, adjustAppToken, afDevKey, afAppID,
            singularAPIKey, singularAPISecret, mediationType, irsAppKey, irsBannerID, irsMRECBannerID,
            irsInterstitialID, irsRewardedID, applovinSDKKey, applovinBannerID, applovinInterstitialID,
            applovinRewardVideoID, mixAdmobAndMediation, useAdmobAd, admobAppID, useAdmobAppOpen,
            admobAppOpenID, useAdmobCollapsibleBanner, admobCollapsibleBannerID, useAdmobNativeAds,
            admobNativeID, admobBannerID, admobInterstitialID, admobRewardVideoID, admobTestDeviceIds,
            usePubscaleAd, pubscaleAppId, pubscaleUseTestAds, pubscaleNativeId, useOdeeoAudioAd, odeeoAppKey,
            useAudioMobAds, useAdverty, advertyApiKey)
};
