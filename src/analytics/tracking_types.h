/*
 * Declares the vocabularies of the analytics and ad code as reflected enums, so that a value can
 * be turned into its name with EnumName. A TrackingPair built from a TrackingParam takes its key
 * that way, so renaming an enumerator changes what is sent. The ad formats are bit flags and come
 * with operators to combine and test them.
 */
#pragma once

#include "engine/assets/reflect.h"

// The names of all these values are wire texts: reports rely on their spelling.

namespace VantrelSDK::Runtime::Analytics {

REFLECT_ENUM(TrackingEvent, level_start, tutorial, level_end, iap_sdk, ads, ad_impression,
             ad_impression_mediation, ad_impression_admob, ad_revenue_sdk, resource_source, resource_sink,
             user_behaviour, skin, game_screen);

REFLECT_ENUM(TrackingParam, action, action_order, active_day, ad_duration, ad_format, ad_network, ad_platform,
             ad_source, amount, app_open_hour, balance, booster, button, check_point, currency,
             iap_purchased_count, id, inter_session_count, item, item_type, level, location, mediation, name,
             placement, play_mode, prelocation, product_id, reason, rw_day_count, rw_lifetime_count,
             rw_session_count, session, skin_id, state, success, time, time_count_min, time_count_sec,
             times_count, tut_state, tut_step, tut_type, type, value, week_day);

namespace Types {

REFLECT_ENUM(UserPropertyKey, current_level, current_play_mode, session_in_day, res_coin, res_gem, res_life,
             res_booster, week_day, session, active_day);
REFLECT_ENUM(TrackingType, None, Firebase, AppMetrica);
REFLECT_ENUM(MmpType, None, Adjust, AppsFlyer, AirBridge);
REFLECT_ENUM(AdState, None, RequestLoad, Loaded, LoadFailed, Hide, RequestShow, ShowFailed, ShowSuccess,
             Completed, Click, Close, Collapsed);

}  // namespace Types
}  // namespace VantrelSDK::Runtime::Analytics

namespace VantrelSDK::Runtime::Ad::Types {

REFLECT_ENUM(AdNetworkType, None, admob, ironSource, max, pubscale);
// A set of formats.
REFLECT_ENUM(AdTypes, banner = 1, collapsible = 2, interstitial = 4, native = 8, rewarded = 16, app_open = 32,
             native_banner = 64, native_fullscreen = 128, all = -1);

// The result may be a value without a name of its own: banner | interstitial is 5.
constexpr AdTypes operator|(AdTypes a, AdTypes b) {
    return static_cast<AdTypes>(static_cast<int>(a) | static_cast<int>(b));
}

// Every format of the request is in the set.
constexpr bool Supports(AdTypes set, AdTypes requested) {
    // Adding the request must change nothing. With the set 5, a request for 4 gives 5 and passes,
    // while 6 gives 7 and fails. `all` has every bit set and so supports any request.
    return (set | requested) == set;
}

}  // namespace VantrelSDK::Runtime::Ad::Types
