// The facade's event builders: the level funnel, the economy, ads and purchases.

#include "analytics/reported_level.h"
#include "analytics/tracking_manager.h"
#include "core/utility.h"
#include "engine/platform/log.h"
#include "services/services.h"

namespace Vantrel::Analytics {
namespace {

// Appends the mode's name after an underscore, so "lv_start" can become "lv_start_beat_horror";
// `none` leaves the name as it is.
std::string WithMode(const std::string& name, AnalyticID::GameModeName mode) {
    return mode == AnalyticID::GameModeName::none ? name : name + "_" + EnumName(mode);
}

// "Lv_Start_3", or "Lv_Start_beat_horror_3".
std::string LevelEventName(const char* prefix, AnalyticID::GameModeName mode, int level) {
    // The mode brings its own trailing underscore, so `none` adds no second underscore between
    // prefix and level.
    return prefix + (mode == AnalyticID::GameModeName::none ? "" : EnumName(mode) + "_") +
           std::to_string(level);
}

// Falls back to 0 while no GameData instance exists, so an event can still be built. A reported 0
// may thus mean an empty balance or no game data.
int Balance(ItemResourceType resource) {
    return GameData::IsInstanceValid() ? GameData::Instance()->TotalValueOfCurrency(resource) : 0;
}

// The key "level" is followed directly by the dashes, other keys by a blank first: level 3 of
// "level_start" gives "level_start- Parameters: level--3".
void LogCostCenter(std::string_view label, const TrackingPair& parameter) {
    Log::Info("FirebaseAnalytics - CostCenter: {}- Parameters: {}{}--{}", label, parameter.key,
              parameter.key == "level" ? "" : " ", parameter.value.Text());
}

// Sends the event straight to Firebase Analytics. The reason of a failure leads the event but ends its lines
// in the log.
void SendCostCenter(const std::string& eventName, const TrackingParams& parameters,
                    std::optional<AnalyticID::LevelFailedReason> reason = std::nullopt) {
    // The reason goes in first so that it leads the event. A "reason" among the caller's
    // parameters as well would be a repeated key, which throws before anything is sent.
    TrackingParams all;
    if (reason) all.Add("reason", *reason);
    Utility::AddRange(all, parameters.Pairs());
    Services::Get<AnalyticsService>().LogEvent(eventName, ToParameters(all.Pairs()));
    for (const TrackingPair& parameter : parameters.Pairs()) LogCostCenter(eventName, parameter);
    // The front pair is the reason, since it was added to an empty list. Its line is labelled
    // "reason" where the others carry the event name.
    if (reason) LogCostCenter("reason", all.Pairs().front());
}

}  // namespace

// `parameters` is a copy, so the extras are appended without touching the caller's list. An extra
// that repeats one of the event's own keys throws, and TrackEvent is then not reached.
void TrackingManager::TrackWithExtras(const std::string& eventName, TrackingParams parameters,
                                      const TrackingParams& extras) {
    Utility::AddRange(parameters, extras.Pairs());
    TrackEvent(eventName, parameters);
}

// Reports one start three ways: a limited event without the level, the cost center event with its
// Adjust event, and an event with the level in its name. Level 3 without a mode gives "lv_start",
// "level_start" and "Lv_Start_3".
void TrackingManager::TrackLevelFirstPlay(int value, GameModeName mode) {
    TrackLimitedEvent(WithMode("lv_start", mode));
    TrackLevelStartCostCenter(value, mode);
    TrackEvent(LevelEventName("Lv_Start_", mode, value));
}

// Shared by the four endings below. The mode goes into both names, the level just into
// `plainName`. `isSuccess` picks the Adjust event and decides whether `reason` is sent at all.
void TrackingManager::TrackFirstEnd(const char* limitedName, const char* plainName, int level,
                                    GameModeName mode, bool isSuccess, LevelFailedReason reason) {
    TrackLimitedEvent(WithMode(limitedName, mode));
    TrackLevelEndCostCenter(level, mode, isSuccess, reason);
    TrackEvent(LevelEventName(plainName, mode, level));
}

// The reason is passed on but not sent, because a success is reported without one.
void TrackingManager::TrackLevelFirstVictory(int value, GameModeName mode, LevelFailedReason reason) {
    TrackFirstEnd("lv_com", "Lv_Com_", value, mode, true, reason);
}

void TrackingManager::TrackLevelFirstLose(int value, GameModeName mode, LevelFailedReason reason) {
    TrackFirstEnd("lv_lose", "Lv_Lose_", value, mode, false, reason);
}

// A skip counts as a success: level_end carries "True" and no reason, and Adjust gets
// level_complete.
void TrackingManager::TrackLevelFirstSkip(int value, GameModeName mode, LevelFailedReason reason) {
    TrackFirstEnd("lv_skip", "Lv_Skip_", value, mode, true, reason);
}

// A replay counts as a failure, so it sends its reason and adds a level_lose to Adjust just as a
// loss does.
void TrackingManager::TrackLevelFirstReplay(int value, GameModeName mode, LevelFailedReason reason) {
    TrackFirstEnd("lv_replay", "Lv_Replay_", value, mode, false, reason);
}

// The level is turned into text here, whereas TrackSpin hands it over as a number, so the two
// events differ in the type of that value.
void TrackingManager::TrackLevelStartCostCenter(int currentLevel, GameModeName mode) {
    SendCostCenter("level_start", {{"level", std::to_string(currentLevel)}, {"play_mode", mode}});
    TrackLevelStartAdjust(currentLevel, mode);
}

void TrackingManager::TrackLevelEndCostCenter(int currentLevel, GameModeName mode, bool isSuccess,
                                              LevelFailedReason reason) {
    const TrackingParams parameters = {
        {"level", std::to_string(currentLevel)}, {"play_mode", mode}, {"success", isSuccess}};
    if (isSuccess) {
        SendCostCenter("level_end", parameters);
        TrackLevelCompleteAdjust(currentLevel, mode);
    } else {
        SendCostCenter("level_end", parameters, reason);
        TrackLevelLoseAdjust(currentLevel, mode);
    }
}

// This and the next two methods differ just in the event token. The cost center methods call them
// after their own event has been sent.
void TrackingManager::TrackLevelStartAdjust(int level, GameModeName mode) {
    LevelAdjustTracking(AnalyticID::AdjustEventToken::level_start, level, mode);
}

void TrackingManager::TrackLevelCompleteAdjust(int level, GameModeName mode) {
    LevelAdjustTracking(AnalyticID::AdjustEventToken::level_complete, level, mode);
}

void TrackingManager::TrackLevelLoseAdjust(int level, GameModeName mode) {
    LevelAdjustTracking(AnalyticID::AdjustEventToken::level_lose, level, mode);
}

// The mode becomes part of the event's name and is not a parameter. The key "level" is taken, so
// `addingTracking` must not hold it.
void TrackingManager::TrackGamePlay(AnalyticID::GamePlayEvent gamePlayEvent, int level, GameModeName mode,
                                    const TrackingParams& addingTracking) {
    TrackWithExtras(WithMode(EnumName(gamePlayEvent), mode), {{"level", std::to_string(level)}},
                    addingTracking);
}

void TrackingManager::TrackGameEconomy(const std::string& currency, int value,
                                       AnalyticID::GameEconomyState state, LocationTracking location,
                                       const TrackingParams& addingTracking) {
    TrackWithExtras(
        "game_economy",
        {{"currency", currency}, {"value", std::to_string(value)}, {"state", state}, {"location", location}},
        addingTracking);
}

void TrackingManager::TrackGameSkin(const std::string& type, int id, AnalyticID::GameItemState state,
                                    LocationTracking location, const TrackingParams& addingTracking) {
    TrackWithExtras("game_skin",
                    {{"type", type}, {"id", std::to_string(id)}, {"state", state}, {"location", location}},
                    addingTracking);
}

void TrackingManager::TrackGameSkill(const std::string& type, AnalyticID::GameItemState state,
                                     LocationTracking location, const TrackingParams& addingTracking) {
    TrackWithExtras("game_skill", {{"type", type}, {"state", state}, {"location", location}}, addingTracking);
}

void TrackingManager::TrackSpin(int currentLevel, GameModeName mode, int times) {
    TrackEvent("user_spin", {{"level", currentLevel}, {"play_mode", mode}, {"times", times}});
}

void TrackingManager::TrackDailyReward(int currentLevel, GameModeName mode, int day,
                                       const std::string& claimType) {
    TrackEvent("user_claim_daily",
               {{"level", currentLevel}, {"play_mode", mode}, {"day", day}, {"claim_type", claimType}});
}

// The level comes from ReportedLevel() and not from the caller, unlike in the events above.
void TrackingManager::TrackingTotalResource(ItemResourceType itemResourceType) {
    TrackEvent("total_item", {{"level", ReportedLevel()}, {"total_value", Balance(itemResourceType)}});
}

// A spend becomes "resource_sink" and an earn "resource_source"; another state sends nothing. The
// balance is read during the call, so the caller's order decides it: with 100 coins and 30 spent,
// a call before the deduction reports 100, one after it 70.
void TrackingManager::TrackingResourceCostCenter(AnalyticID::GameEconomyState state, int currentLevel,
                                                 GameModeName mode, ItemResourceType itemResourceType,
                                                 int amount, LocationTracking location, TypeGet typeGet,
                                                 ItemResourceType boosterForItemAtTime) {
    TrackingParams parameters = {{"level", std::to_string(currentLevel)},
                                 {"play_mode", mode},
                                 {"name", itemResourceType},
                                 {"amount", amount},
                                 {"balance", Balance(itemResourceType)},
                                 {"item", location},
                                 {"item_type", typeGet}};
    if (state == AnalyticID::GameEconomyState::spend) {
        SendCostCenter("resource_sink", parameters);
    } else if (state == AnalyticID::GameEconomyState::earn) {
        // Added last and just for an earn; on a spend the booster argument is ignored.
        parameters.Add("booster", boosterForItemAtTime);
        SendCostCenter("resource_source", parameters);
    }
}

void TrackingManager::TrackAds(AnalyticID::AdsType type, AnalyticID::MonetizationState state,
                               LocationTracking location, const TrackingParams& addingTracking) {
    TrackWithExtras("ads", {{"type", type}, {"state", state}, {"location", location}}, addingTracking);
}

void TrackingManager::TrackIAP(const std::string& id, LocationTracking location,
                               AnalyticID::MonetizationState state, const TrackingParams& addingTracking) {
    TrackWithExtras("iap", {{"id", id}, {"location", location}, {"state", state}}, addingTracking);
}

// The price stays a number, and its currency code travels as a separate parameter.
void TrackingManager::TrackIAPCostCenter(int currentLevel, GameModeName mode, const std::string& productId,
                                         double valueCurrency, const std::string& currencyCode) {
    SendCostCenter("iap_sdk", {{"level", std::to_string(currentLevel)},
                               {"play_mode", mode},
                               {"value", valueCurrency},
                               {"currency", currencyCode},
                               {"product_id", productId}});
}

void TrackingManager::TrackUserBehavior(AnalyticID::UseBehaviourState state, LocationTracking location,
                                        const TrackingParams& addingTracking) {
    TrackWithExtras("user_behaviour", {{"state", state}, {"location", location}}, addingTracking);
}

}  // namespace Vantrel::Analytics
