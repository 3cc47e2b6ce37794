#pragma once

#include <optional>

#include "ads/ad_types.h"
#include "ads/promotion/more_game_in_pub_scale.h"
#include "core/event_dispatcher.h"
#include "engine/scene/trigger_zone.h"
#include "player/analytic_id.h"

class Button;
class Image;
class NativeAdHolder;
class ResponseInfo;
struct AdValue;

// A place on a screen for a PubScale native ad. It shows while it is the latest slot and nothing covers it,
// and may promote one of our own games until its first ad arrives.
class PubscaleAdItemController : public Component {
public:
    // Shows the slot if it may, and hides it if not.
    void AddNativeAd();
    // Fetches as well, when a refresh is due.
    void UnHideNativeAd();
    void HideNativeAd();
    void FetchNativeAd();
    // Hides the slot and takes it off the stack.
    void DeleteNativeAd();
    void RemoveNativeAD();
    // A refresh is due.
    bool CheckTimeLastRequest();
    void CheckShowAdDisplayTemplate();

    bool CheckCover() const;
    // That rectangle has a corner in the slot, or encloses it.
    bool IsGameplayRectInsideOrOverlapUIRect(const Transform& uiRect) const;
    static Rect GetWorldRect(const Transform& rect) { return rect.WorldRect(); }

    void MoreGameClick();
    void TrackingClickMoreGame(AnalyticID::MonetizationState monetizationState) const;
    void CheckTrackingMoregame() {}
    AdTracking DictNativeTracking(const std::string& adNetwork, const std::string& error) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<NativeAdHolder> nativeAd;
    Ref<Object> objHideByRemoveAd;
    // Otherwise a trigger zone asks for the ad.
    bool isFetchAdOnEnable = true;
    // In real seconds. Without a period above 0 the ad is refreshed only when the slot shows again.
    float timeDelayCheckFetchAd = 0;
    float timeRefreshNativeAd = -1;
    bool isNativeAdCanDisableByOtherObj = false;
    Ref<Transform> uiRectCheckCover;
    // A trigger zone holds the slot.
    bool isNativeAdInShowAreaInGame = false;

    // The cross-promotion, which is optional.
    Ref<Button> moreGameButton;
    Ref<Image> imgPlaceHoldeMoreGame;
    int indexMoreGamePubScale = 0;
    TypeSizeImgMoreGamePubScale typeSizeImgMoreGamePubScale = TypeSizeImgMoreGamePubScale::S840x296;

    AdTracking nativeDictTracking;

private:
    Routine CheckShowOnEnable();
    Routine CheckNewFetchAd();
    Routine WaitLoadMoreGame();

    void OnAdLoaded(const ResponseInfo& response);
    void OnAdFailed();
    void OnAdImpression();
    void OnAdClicked();
    void OnAdPaid(const AdValue& value);
    void BuyRemoveAdsEventRegisterListener(Component*, const EventParams&) { RemoveNativeAD(); }
    // The holder's tag and refresh delay, for the log.
    std::string Describe() const;

    // In unscaled seconds: the last fetch, if there was one, and the last refresh test.
    std::optional<double> timeLoaded;
    double currentTime = 0;
    bool isLoadingAd = false;
    bool isShowAd = false;
    // The last fetch brought an ad; any fetch has.
    bool isHaveAdReal = false;
    bool isCanShowAdTemplate = false;
    bool isCover = false;
    std::string networkNativeAd;

    std::shared_ptr<const MoreGamePubScale> moreGamePubScale;
    std::string linkStoreMoregame;
    std::string idGameMoreGame = "none";
};

// A zone that asks for its slot's ad when a collider with the tag enters.
class RequestAdWithCollision : public TriggerZone {
public:
    void OnTriggerEnter2D(std::string_view otherTag) override;
    void OnTriggerExit2D(std::string_view otherTag) override;

    std::string tagName;
    Ref<PubscaleAdItemController> nativeAd;
    bool isRequestAd = false;
};

// Marks a slot's cross-promotion. Its appearances are not reported.
class TrackingMoregameEnable : public Component {
public:
    Ref<PubscaleAdItemController> pubscaleAdItemController;
};
