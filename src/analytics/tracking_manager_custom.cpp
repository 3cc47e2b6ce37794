/*
 * Builds the parameter lists of the game's events and hands them to the SDK's tracking hub, which
 * also keeps the current and previous location. The two helpers for opening a screen and clicking
 * a button read that location, send their event and then move it, while events for resources, ads
 * and skins pick it up as it stands. Levels come from ReportedLevel and not from callers. A screen
 * change therefore has to reach the hub before later events can carry the right place.
 */
#include "analytics/tracking_manager_custom.h"

#include "analytics/reported_level.h"
#include "analytics/sdk_tracking_manager.h"
#include "engine/routine/time.h"
#include "player/play_mode.h"
#include "remote/vantrel_logger.h"

namespace {

using Hub = VantrelSDK::Runtime::Analytics::TrackingManager;
using ScreenName = TrackingManagerCustom::ScreenName;
using VantrelSDK::Runtime::Analytics::TrackingEvent;

// The cast cuts off the fraction, so a clock reading of 12.9 is sent as 12 and two events close
// together can carry equal times.
TrackingPair TimeStamp() {
    return {"time_event", static_cast<int>(Time::UnscaledNow())};
}

// Text that is not the name of a ScreenName gives None, so a caller needs no check for a failed
// parse but cannot tell it from a real None.
ScreenName ParseScreen(const Hub::Text& text) {
    return ParseEnum<ScreenName>(text.value_or("")).value_or(ScreenName::None);
}

// Earning and spending share this list so that their keys cannot drift apart; the event alone
// tells them apart, and the amount goes out as given, with no sign added. The level and location
// are those at the moment of the call.
void LogResource(TrackingEvent event, ItemResourceType resourceName, int amount, int balance,
                 TrackingManagerCustom::TypeGetResource itemTypeGet, TrackingManagerCustom::TypeItem typeItem,
                 const TrackingValue& booster, AnalyticID::GameModeName gameModeName) {
    Hub::LogEvent(event, {{"play_mode", gameModeName},
                          {"level", ReportedLevel()},
                          {"name", resourceName},
                          {"amount", amount},
                          {"balance", balance},
                          {"item", itemTypeGet},
                          {"item_type", typeItem},
                          {"booster", booster},
                          {"location", Hub::Location()},
                          TimeStamp()});
}

}  // namespace

ScreenName TrackingManagerCustom::GetLocation() {
    return ParseScreen(Hub::Location());
}

ScreenName TrackingManagerCustom::GetPreLocation() {
    return ParseScreen(Hub::Prelocation());
}

// Stores the enumerator's name, the same spelling that ParseScreen reads: MenuHome goes in as that
// text and comes back from GetLocation as ScreenName::MenuHome. None is not filtered here; the
// callers in this class test for it first.
void TrackingManagerCustom::SetLocation(ScreenName location) {
    VantrelLogger::LogColor("green", "Tracking: game_screen :" + EnumName(location));
    Hub::SetLocation(EnumName(location));
}

// Reads both locations from the hub and changes neither. With MenuHome current and PopupSetting
// opening, it sends MenuHome as location and PopupSetting as screen_open, which holds only while
// the caller moves the location afterwards.
void TrackingManagerCustom::TrackingGameScreen(ButtonName buttonName, ButtonState buttonState,
                                               ScreenName screenOpen, ScreenName screenClose, int valueInt,
                                               const std::string& valueString, float valueFloat,
                                               GameModeName gameModeName) {
    Hub::LogEvent(TrackingEvent::game_screen, {{"play_mode", gameModeName},
                                               {"location", Hub::Location()},
                                               {"prelocation", Hub::Prelocation()},
                                               {"button", buttonName},
                                               {"state", buttonState},
                                               {"screen_open", screenOpen},
                                               {"screen_close", screenClose},
                                               {"button_value_int", valueInt},
                                               {"button_value_string", valueString},
                                               {"button_value_float", valueFloat},
                                               TimeStamp()});
}

void TrackingManagerCustom::TrackingGameScreenAutoOpen(ScreenName screenOpen, ScreenName screenClose,
                                                       int valueInt, const std::string& valueString,
                                                       float valueFloat) {
    // Must come before SetLocation below, which would make the opened screen its own closed
    // screen. An explicit screenClose is kept.
    if (screenClose == ScreenName::None) screenClose = GetLocation();
    TrackingGameScreen(ButtonName::None, ButtonState::Show, screenOpen, screenClose, valueInt, valueString,
                       valueFloat, PlayMode::Current());
    if (screenOpen != ScreenName::None) SetLocation(screenOpen);
}

void TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName buttonName, ScreenName screenOpen,
                                                          ScreenName screenClose, int valueInt,
                                                          const std::string& valueString, float valueFloat) {
    // A click that opens nothing gets no closed screen filled in, unlike the automatic opening
    // above. For example, BtnSoundSetting alone reports None for both screens and leaves the
    // location, while BtnSettingHome opening PopupSetting from MenuHome reports MenuHome as closed
    // and moves the location to PopupSetting.
    if (screenOpen != ScreenName::None && screenClose == ScreenName::None) screenClose = GetLocation();
    TrackingGameScreen(buttonName, ButtonState::Click, screenOpen, screenClose, valueInt, valueString,
                       valueFloat, PlayMode::Current());
    if (screenOpen != ScreenName::None) SetLocation(screenOpen);
}

// This event and the next go by literal names instead of a TrackingEvent, and carry neither level
// nor time.
void TrackingManagerCustom::TrackingPlayMode(GameModeName gameModeName, int times) {
    Hub::LogEvent("select_mode", {{"play_mode", gameModeName}, {"times", times}});
}

void TrackingManagerCustom::TrackingAnswerFullQuestion(GameModeName gameModeName, int timesPlay) {
    Hub::LogEvent("answer_full_question", {{"play_mode", gameModeName}, {"times_play", timesPlay}});
}

void TrackingManagerCustom::TrackingAd(AdFormatTracking adFormat, AdState adState, AdMediation adMediation,
                                       double /*time*/, const std::string& adNetwork,
                                       GameModeName gameModeName, ButtonName button) {
    // The stamp, level and location are all taken here, so a late report of an ad carries the
    // place and time of reporting, not those of the ad itself.
    Hub::LogEvent(TrackingEvent::ads, {{"play_mode", gameModeName},
                                       {"level", ReportedLevel()},
                                       {"ad_format", adFormat},
                                       {"ad_network", adNetwork},
                                       {"ad_state", adState},
                                       {"ad_button", button},
                                       {"location", Hub::Location()},
                                       {"mediation", adMediation},
                                       TimeStamp()});
}

void TrackingManagerCustom::TrackingAdImpresstionCostCenter(AdImpressionCostCenterType type,
                                                            AdMediation adMediation,
                                                            AdFormatTracking adFormat,
                                                            const std::string& adNetwork,
                                                            const std::string& currency, double revenue) {
    // The cast carries the enumerator's number across, not its name, so the two enums must keep
    // the same order: Mediation, third in this class's list, has to be third in the hub's as well.
    Hub::TrackingAdImpressionCostCenter(static_cast<Hub::AdImpressionCostCenterType>(type), adMediation,
                                        adFormat, adNetwork, currency, revenue);
}

void TrackingManagerCustom::TrackingAdRevenueCostcenter(AdMediation adMediation, AdFormatTracking adFormat,
                                                        double revenue, const std::string& adNetwork,
                                                        const std::string& currency,
                                                        GameModeName gameModeName) {
    // The hub shapes the parameters, and the named fields keep the several strings from being
    // swapped unnoticed. Designated initialisers must follow the order in which the struct
    // declares its fields.
    Hub::LogEvent(TrackingEvent::ad_revenue_sdk, Hub::AdRevenueParameters({.playMode = gameModeName,
                                                                           .level = ReportedLevel(),
                                                                           .adFormat = adFormat,
                                                                           .revenue = revenue,
                                                                           .currency = currency,
                                                                           .adMediation = adMediation,
                                                                           .adNetwork = adNetwork,
                                                                           .placement = Hub::Location()}));
}

void TrackingManagerCustom::TrackingAdImpresstionNativeBanner(AdMediation adMediation,
                                                              AdFormatTracking adFormat,
                                                              const std::string& adNetwork,
                                                              const std::string& currency, double revenue) {
    Hub::LogEvent("ad_impression_native_banner",
                  Hub::ImpressionParameters(adMediation, adFormat, adNetwork, currency, revenue));
}

void TrackingManagerCustom::TrackingMoreGamePubScale(const std::string& more_game_ad_tag,
                                                     const std::string& more_game_state,
                                                     const std::string& game_target) {
    Hub::LogEvent("more_games", {{"more_game_ad_tag", more_game_ad_tag},
                                 {"more_game_state", more_game_state},
                                 {"game_target", game_target},
                                 TimeStamp()});
}

void TrackingManagerCustom::TrackingLevelStart(GameModeName gameModeName) {
    // The starting place comes from LocationStart and not from the hub, so a change of the current
    // screen does not alter it.
    Hub::LogEvent(TrackingEvent::level_start, {{"play_mode", gameModeName},
                                               {"level", ReportedLevel()},
                                               {"location_start", *LocationStart},
                                               TimeStamp()});
}

void TrackingManagerCustom::TrackingLevelEnd(GameModeName gameModeName, bool success, LevelEndReason reason) {
    // Unlike the start event, it carries no time or starting place. The success flag and the
    // reason are sent as given, so the caller has to keep the two in step.
    Hub::LogEvent(
        TrackingEvent::level_end,
        {{"play_mode", gameModeName}, {"level", ReportedLevel()}, {"success", success}, {"reason", reason}});
}

void TrackingManagerCustom::TrackingUnlockBeat(int id, GameModeName gameModeName) {
    Hub::LogEvent("unlock_beat", {{"play_mode", gameModeName}, {"id", id}});
}

void TrackingManagerCustom::TrackingResource(ResourceState resourceState, ItemResourceType resourceName,
                                             int amount, int balance, TypeGetResource itemTypeGet,
                                             TypeItem typeItem, Booster booster) {
    // Earn alone selects the source; None goes to the sink together with Spend. The conditional
    // needs both builders to have the same signature, so a parameter added to one has to be added
    // to the other.
    const auto track = resourceState == ResourceState::Earn ? TrackingResourceSource : TrackingResourceSink;
    // No play mode comes in by this route, so none is sent; a caller that knows the mode uses one
    // of the two builders directly. A default argument would not help, as a call through a
    // function pointer ignores it.
    track(resourceName, amount, balance, itemTypeGet, typeItem, booster, GameModeName::none);
}

void TrackingManagerCustom::TrackingResourceSource(ItemResourceType resourceName, int amount, int balance,
                                                   TypeGetResource itemTypeGet, TypeItem typeItem,
                                                   const TrackingValue& booster, GameModeName gameModeName) {
    LogResource(TrackingEvent::resource_source, resourceName, amount, balance, itemTypeGet, typeItem, booster,
                gameModeName);
}

void TrackingManagerCustom::TrackingResourceSink(ItemResourceType resourceName, int amount, int balance,
                                                 TypeGetResource itemTypeGet, TypeItem typeItem,
                                                 const TrackingValue& booster, GameModeName gameModeName) {
    LogResource(TrackingEvent::resource_sink, resourceName, amount, balance, itemTypeGet, typeItem, booster,
                gameModeName);
}

void TrackingManagerCustom::TrackingSkin(int skinId, SkinType skinType, SkinState skinState,
                                         GameModeName gameModeName) {
    Hub::LogEvent(TrackingEvent::skin, {{"play_mode", gameModeName},
                                        {"level", ReportedLevel()},
                                        {"skin_id", skinId},
                                        {"skin_type", skinType},
                                        {"skin_state", skinState},
                                        {"location", Hub::Location()},
                                        TimeStamp()});
}

void TrackingManagerCustom::TrackingFeature(FeatureName featureName, FeatureState featureState,
                                            int featureValueInt, const std::string& featureValueString) {
    Hub::LogEvent("feature", {{"feature_name", featureName},
                              {"feature_state", featureState},
                              {"feature_value_int", featureValueInt},
                              {"feature_value_string", featureValueString},
                              TimeStamp()});
}

void TrackingManagerCustom::TrackIAPMMP(const std::string& /*name*/, double revenue,
                                        const std::string& currencyCode, const std::string& productId,
                                        const std::string& transactionId, const std::string& receipt) {
    Hub::TrackIAPRevenue(revenue, currencyCode, productId, transactionId, receipt);
}

std::string TrackingManagerCustom::GetSourceNameAdjust(AdMediation adMediation) {
    switch (adMediation) {
        case AdMediation::admob:
        // The pubscale mediation shares the name of admob; none and yandex have no case of their
        // own and get unknown.
        case AdMediation::pubscale: return "admob_sdk";
        case AdMediation::ironSource: return "ironsource_sdk";
        case AdMediation::max: return "applovin_max_sdk";
        default: return "unknown";
    }
}

void TrackingManagerCustom::SetUserProperties(UserProperties key, const TrackingValue& value) {
    // The enumerator's name is the property's key, so current_level is sent as that text, and
    // renaming it would begin a new property. The value goes out as text whatever type it holds.
    Hub::SetUserProperty(EnumName(key), value.Text());
}
