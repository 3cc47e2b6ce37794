/*
 * Fixes the vocabulary of the reports as enums whose names can be read back as text. Since the
 * name is what is sent, renaming a value splits its figures in two. Names such as none, gameplay
 * and lose recur in several enums, so a name means something only together with its enum. The
 * value none stands first in each, which makes it what a zero-initialised variable holds.
 */
#pragma once

#include <string_view>

#include "engine/assets/reflect.h"

// The words of the game's reports. A value travels as its name.
namespace AnalyticID {

// Saves store these by number: append only.
REFLECT_ENUM(GameModeName, none, beat_normal, beat_horror, guess_emoji, guess_voice);

REFLECT_ENUM(ScreenID, none, home, gameplay, setting, pause, shop, skin_shop, spin, daily_reward, victory,
             lose, revive, new_version, no_internet);
// Failures are kept apart: load_failed, show_failed, server_failed and interval_failed are
// distinct from the plain failed, and a total of failures has to add them up.
REFLECT_ENUM(MonetizationState, none, click, loaded, completed, pending, load_failed, show_failed, deny,
             show_success, close, failed, request, show_request, server_ready, interval_ready, server_failed,
             interval_failed);
// A total for banners has to add banner and collapsible_banner, which are separate values.
REFLECT_ENUM(AdsType, none, banner, interstitial, rewarded, iap, app_open, collapsible_banner, native);
REFLECT_ENUM(GamePlayEvent, none, game_start, game_playing, game_end);
REFLECT_ENUM(GamePlayParam, none, level, mode, map, location, state);
REFLECT_ENUM(GamePlayState, none, victory, lose, die, revive, quit, skip, pause, playing, replay);
REFLECT_ENUM(GameEconomyState, none, spend, earn);
REFLECT_ENUM(GameItemState, none, unlock, trying, select, preview);
REFLECT_ENUM(UseBehaviourState, none, app_quit, uninstall);
REFLECT_ENUM(LevelFailedReason, none);

// try and continue are C++ keywords and cannot be enumerators; the names to use here are trying
// and continues.
REFLECT_ENUM(ButtonID, none, play, home, close, open, setting, sound, music, vibration, more_coin,
             more_diamond, ads_coin_iap, ads_diamond_iap, restore_iap, remove_ads, no_thanks, get, trying,
             select, pause, replay, resume, buy_free, buy_by_iap, buy_by_diamond, buy_by_coin, open_free,
             open_by_ads, open_by_coin, open_by_diamond, x2_reward_free, x2_reward_ads, get_it, continues,
             revive_free, revive_ads, rewards_free, rewards_ads, open_spin, spin_free, spin_ads, shop_iap,
             shop_skin, special, more_game, random_by_coin, random_by_diamond, yes, no, update, retry);

// Some names differ by little, such as unlock_by_ads_skin_popup and unlock_skin_ads_skin_popup, or
// spin_ads and bonus_spin_ads. They are separate values with separate figures, so take the exact
// one.
REFLECT_ENUM(LocationTracking, none, main_menu, gameplay, spin_popup, daily_reward_popup, skin_popup,
             shop_popup, coin_pack_shop, diamond_pack_shop, coin_ads_shop, diamond_ads_shop, lose_popup,
             victory_popup, x2_reward_victory, revive_popup, x2_reward_spin, unlock_by_diamond_skin_popup,
             unlock_by_coin_skin_popup, random_skin_coin, random_skin_diamond, more_coin_skin_popup,
             unlock_by_ads_skin_popup, new_skin_popup, more_time_popup, booster_popup, bonus_diamond_ads_shop,
             x2_daily_reward, bonus_x2_daily_reward, bonus_more_time, bonus_revive_popup, bonus_try_skill,
             skill_popup, coin_ads_shop_skin, bonus_skin_popup, bonus_coin_ads_skin_popup,
             bonus_skin_ads_skin_popup, unlock_skin_ads_skin_popup, bonus_x2_reward_victory,
             close_victory_popup, bonus_get_new_skin, get_new_skin, get_diamond_new_skin, spin_ads,
             bonus_spin_ads, bonus_x2_reward_spin, setting_replay, setting_back_home, splash,
             unlock_beat_ad_normal, unlock_beat_ad_horror, skip_question_guess_emoji,
             skip_question_guess_voice, hint_guess_voice, fifty_fifty_guess_voice, hint_guess_emoji,
             fifty_fifty_guess_emoji, game_beat_normal_home_select, game_beat_horror_home_select,
             guess_emoji_home_select, guess_voice_home_select, reset_beat, game_beat_back_home,
             game_mix_back_home, game_mix_back_setting, guess_voice_back_home, guess_emoji_back_home,
             play_again_guess_voice, next_question_guess_voice, play_again_guess_emoji,
             next_question_guess_emoji, inter_auto_game_beat, inter_next);

// The attribution service's tokens of four events. This game has none.
namespace AdjustEventToken {

// A string_view owns no characters, so a token set here must be a literal or other storage that
// lasts as long as the program.
inline constexpr std::string_view level_start;
inline constexpr std::string_view level_lose;
inline constexpr std::string_view level_complete;
inline constexpr std::string_view iap;

}  // namespace AdjustEventToken
}  // namespace AnalyticID
