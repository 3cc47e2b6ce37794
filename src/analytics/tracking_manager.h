/*
 * Declares a facade that passes events to two separate lists of sinks, along with builders for
 * level, economy, ad and purchase events. The plain and limited forms of an event differ in which
 * list they walk. The instance also remembers the current screen and a recent ad type, because the
 * engine's focus callback brings only a flag. Two ids are static and are filled as they become
 * known.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/analytic_sink.h"
#include "core/singleton.h"
#include "engine/process_state.h"
#include "player/analytic_id.h"
#include "player/item_resource_type.h"

// A declaration is enough here, since the class holds the settings only through a shared pointer;
// code that reads their fields needs the full definition.
struct VantrelSettings;

// How a resource was gained.
REFLECT_ENUM(TypeGet, None, Free, Coin, Diamond, Ads, Spin, Spend, Buy_With_Ticket, Reward_Ad, Buy_With_Coin,
             Buy_iap, Bonus_reward_daily);

namespace Vantrel::Analytics {

// The game kit's own analytics facade, beside the SDK's dispatcher. It reports the app's focus by itself.
// The operations that end in CostCenter go straight to Firebase Analytics, past the sinks.
class TrackingManager : public SingletonComponent<TrackingManager> {
public:
    using GameModeName = AnalyticID::GameModeName;
    using LevelFailedReason = AnalyticID::LevelFailedReason;
    using LocationTracking = AnalyticID::LocationTracking;

    static inline Fresh<std::string> attributionId{};
    // Filled by the answer to GetAnalyticsId, so a reader has to allow for an empty value before
    // then and after a failed request.
    static inline Fresh<std::string> firebaseAppInstanceId{};

    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    void InitTracking();
    void GetAnalyticsId();
    // Despite the general name, it sets one property, attribution_id, and the value is sent only
    // when Firebase is ready.
    void SetUserProperty(const std::string& id);

    // Only this form leaves the blanks in the name.
    void TrackEvent(const std::string& eventName, const TrackingParams& parameters);
    // Passes the name through WithoutBlanks, so the same spaced name can arrive differently here
    // and in the form with parameters.
    void TrackEvent(const std::string& eventName);
    void TrackLimitedEvent(const std::string& eventName);
    void TrackLimitedEvent(const std::string& eventName, const TrackingParams& parameters);

    // Besides sending game_screen, it sets the screen that focus events name from then on, so
    // leaving it out on a screen change keeps them on the old one.
    void TrackButtonGameScreen(AnalyticID::ScreenID screenName, AnalyticID::ButtonID buttonName, int level);
    // For a moment after an AnalyticID::AdsType has shown, focus events name the ad in place of the screen.
    void ShowAdsEvent(int adsTypeInt);
    // Does not clear the ad type at once but starts the same delayed reset as ShowAdsEvent.
    void CloseAdsEvent();

    void TrackLevelFirstPlay(int value, GameModeName mode = GameModeName::none);
    void TrackLevelFirstVictory(int value, GameModeName mode = GameModeName::none,
                                LevelFailedReason reason = LevelFailedReason::none);
    void TrackLevelFirstLose(int value, GameModeName mode = GameModeName::none,
                             LevelFailedReason reason = LevelFailedReason::none);
    void TrackLevelFirstSkip(int value, GameModeName mode = GameModeName::none,
                             LevelFailedReason reason = LevelFailedReason::none);
    void TrackLevelFirstReplay(int value, GameModeName mode = GameModeName::none,
                               LevelFailedReason reason = LevelFailedReason::none);
    void TrackLevelStartCostCenter(int currentLevel, GameModeName mode);
    void TrackLevelEndCostCenter(int currentLevel, GameModeName mode, bool isSuccess,
                                 LevelFailedReason reason = LevelFailedReason::none);
    void TrackGamePlay(AnalyticID::GamePlayEvent gamePlayEvent, int level, GameModeName mode,
                       const TrackingParams& addingTracking = {});

    void TrackGameEconomy(const std::string& currency, int value, AnalyticID::GameEconomyState state,
                          LocationTracking location, const TrackingParams& addingTracking = {});
    void TrackGameSkin(const std::string& type, int id, AnalyticID::GameItemState state,
                       LocationTracking location, const TrackingParams& addingTracking = {});
    void TrackGameSkill(const std::string& type, AnalyticID::GameItemState state, LocationTracking location,
                        const TrackingParams& addingTracking = {});
    void TrackSpin(int currentLevel, GameModeName mode, int times);
    void TrackDailyReward(int currentLevel, GameModeName mode, int day, const std::string& claimType);
    void TrackingTotalResource(ItemResourceType itemResourceType);
    void TrackingResourceCostCenter(AnalyticID::GameEconomyState state, int currentLevel, GameModeName mode,
                                    ItemResourceType itemResourceType, int amount, LocationTracking location,
                                    TypeGet typeGet, ItemResourceType boosterForItemAtTime);
    void TrackAds(AnalyticID::AdsType type, AnalyticID::MonetizationState state, LocationTracking location,
                  const TrackingParams& addingTracking = {});
    void TrackIAP(const std::string& id, LocationTracking location, AnalyticID::MonetizationState state,
                  const TrackingParams& addingTracking = {});
    void TrackIAPCostCenter(int currentLevel, GameModeName mode, const std::string& productId,
                            double valueCurrency, const std::string& currencyCode);
    void TrackUserBehavior(AnalyticID::UseBehaviourState state, LocationTracking location,
                           const TrackingParams& addingTracking = {});

    // Adjust and Singular are not in this build, so their events go nowhere.
    void TrackAjustEvent(const std::string& /*eventName*/) {}
    void TrackSingularEvent(const std::string& /*eventName*/) {}
    void LevelAdjustTracking(std::string_view /*eventToken*/, int /*level*/, GameModeName) {}
    void TrackAdjustIAPRevenue(double /*revenue*/, const std::string& /*currencyCode*/,
                               const std::string& /*productId*/, const std::string& /*transactionId*/,
                               const std::string& /*receipt*/) {}
    void TrackLevelStartAdjust(int level, GameModeName mode);
    void TrackLevelCompleteAdjust(int level, GameModeName mode);
    void TrackLevelLoseAdjust(int level, GameModeName mode);

    // Owns its sinks: clearing the list destroys them, so no pointer to one may be kept across
    // InitTracking.
    std::vector<std::unique_ptr<IAnalytic>> Analytics;
    // Walked by TrackLimitedEvent and not by TrackEvent; a sink that should get both kinds of
    // event needs an entry in each list.
    std::vector<std::unique_ptr<IAnalytic>> LimitedAnalytics;
    // Set once InitTracking has built the list; TrackEvent does not look at it.
    bool IsInited = false;

private:
    Routine WaitToGetAnalyticsId();
    // Takes its own copy of the id, because the routine goes on after SetUserProperty has returned
    // and the caller's string may be gone.
    Routine WaitToSetAttributionId(std::string id);
    Routine ResetAdsType();
    std::string FocusScreen() const;
    void TrackWithExtras(const std::string& eventName, TrackingParams parameters,
                         const TrackingParams& extras);
    void TrackFirstEnd(const char* limitedName, const char* plainName, int level, GameModeName mode,
                       bool isSuccess, LevelFailedReason reason);

    // The starting value names the screen in focus events that come before the first screen
    // report.
    std::string currentScreen = "spl";
    // May be null: OnStart logs that and still builds the sinks.
    std::shared_ptr<const VantrelSettings> vantrelSettings;
    // Holds an AnalyticID::AdsType as an int, the form ShowAdsEvent takes; the reset puts it back
    // to 0.
    int adsType = 0;
};

}  // namespace Vantrel::Analytics
