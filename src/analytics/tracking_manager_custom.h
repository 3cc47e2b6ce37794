/*
 * Gives game code typed calls for its analytics, so that screens, buttons, ads and resources are
 * chosen from enums and not typed as text. The calls are static, and LocationStart is the one
 * value kept here, while the current location is held behind GetLocation and SetLocation. Two of
 * the screen calls also move that location; the plain one leaves this to its caller. Several other
 * events pick up the location at the time they are sent.
 */
#pragma once

#include <string>

#include "analytics/tracking_params.h"
#include "engine/process_state.h"
#include "player/analytic_id.h"
#include "player/item_resource_type.h"

// The game's analytics vocabulary: the words for its screens, buttons and ads, which travel as their names,
// and a builder for each event.
class TrackingManagerCustom {
public:
    using GameModeName = AnalyticID::GameModeName;

    // Where an enum here is sent as a parameter, the enumerator's name is the value, so renaming
    // one changes the data that reports are built on.
    REFLECT_NESTED_ENUM(LocationStartType, Home);
    REFLECT_NESTED_ENUM(LevelEndReason, None, Replay, Lose, BackHome, Win);
    REFLECT_NESTED_ENUM(TutorialType, None);
    REFLECT_NESTED_ENUM(TutorialState, None, Done);
    REFLECT_NESTED_ENUM(IAPState, Complete, Failed);
    REFLECT_NESTED_ENUM(AdFormatTracking, none, banner, interstitial, rewarded, app_open, collapsible, native,
                        audio, mrec, rewarded_inter);
    REFLECT_NESTED_ENUM(AdState, None, RequestLoad, Loaded, LoadFailed, Hide, RequestShow, ShowFailed,
                        ShowSuccess, Completed, Click, Close, Collapsed);
    REFLECT_NESTED_ENUM(AdMediation, none, admob, ironSource, max, pubscale, yandex);
    // Handed on by number, so a member inserted or moved here must be matched in the hub's enum of
    // the same name.
    REFLECT_NESTED_ENUM(AdImpressionCostCenterType, OnlyImpression, Admob, Mediation, All);
    // Chooses between the source and sink events and is not itself sent.
    REFLECT_NESTED_ENUM(ResourceState, None, Earn, Spend);
    REFLECT_NESTED_ENUM(TypeGetResource, None, BuyIAP, RewardEndLevel, Reward, Spin, BuySong, UnlockSkin,
                        X2Reward, Victory);
    REFLECT_NESTED_ENUM(TypeItem, None, Reward, Continuity, Purchase);
    REFLECT_NESTED_ENUM(Booster, None);
    REFLECT_NESTED_ENUM(ButtonState, None, Click, Show);
    REFLECT_NESTED_ENUM(SkinType, None, Skin, Step, Tube);
    REFLECT_NESTED_ENUM(SkinState, None, Get, Selected);
    REFLECT_NESTED_ENUM(FeatureName, None, Loading);
    REFLECT_NESTED_ENUM(FeatureState, None);
    // These names serve as property keys, in the spelling given here.
    REFLECT_NESTED_ENUM(UserProperties, none, current_level, current_play_mode, res_ticket, skin_ball,
                        skin_step);

    // None marks a report about a screen and not a button; the component that reports screens
    // branches on it when enabled.
    REFLECT_NESTED_ENUM(ButtonName, None, BtnUnlockBeatAdNormal, BtnUnlockBeatAdHorror,
                        BtnSkipQuestionGuessEmoji, BtnSkipQuestionGuessVoice, BtnHintGuessEmoji,
                        BtnFiftyFiftyGuessEmoji, BtnHintGuessVoice, BtnFiftyFiftyGuessVoice,
                        BtnBeatNormalModeSelect, BtnGuessVoiceModeSelect, BtnGuessEmojiModeSelect,
                        BtnBeatHorrorModeSelect, BtnSettingHome, BtnClose, BtnMusicSetting, BtnSoundSetting,
                        BtnVibrationSetting, BtnSelectBeatAd, BtnReplayBeat, BtnBackHome,
                        BtnSettingBeatNormal, BtnSettingBeatHorror, BtnSettingGuessEmoji,
                        BtnNextQuestionVictoryGuessEmoji, BtnPlayAgainLoseGuessEmoji, BtnSettingGuessVoice,
                        BtnNextQuestionVictoryGuessVoice, BtnPlayAgainLoseGuessVoice, BtnRetryNoInternet,
                        BtnOneToFourStar, BtnFiveStar, BtnAdsRewardMixMode, BtnAdsTutMix);

    // These names make a round trip as text through SetLocation and GetLocation, so the text in
    // the hub has to match a name here or it reads as None.
    REFLECT_NESTED_ENUM(ScreenName, None, MenuHome, MenuBeatNormal, MenuBeatHorror, MenuGuessVoice,
                        MenuGuessEmoji, PopupSetting, PopupLoseEmoji, PopupVictoryGuessEmoji,
                        PopupLoseGuessEmoji, PopupVictoryGuessVoice, PopupLoseGuessVoice, PopupNoInternet,
                        PopupRate);

    // Read at the moment TrackingLevelStart is called, so a new value has to be set before the
    // level start is reported.
    static inline Fresh<LocationStartType> LocationStart{LocationStartType::Home};

    // The current screen and the one before it.
    static ScreenName GetLocation();
    static ScreenName GetPreLocation();
    // Sets the location that later events carry; call it after the event that opens the screen, as
    // that event should still name the screen being left.
    static void SetLocation(ScreenName location);

    // Reports the screen history as it stands, and leaves it so.
    static void TrackingGameScreen(ButtonName buttonName, ButtonState buttonState, ScreenName screenOpen,
                                   ScreenName screenClose, int valueInt = 0,
                                   const std::string& valueString = "None", float valueFloat = 0,
                                   GameModeName gameModeName = GameModeName::none);
    // These two fill in the play mode and the closed screen, and then make the opened screen the current one.
    static void TrackingGameScreenAutoOpen(ScreenName screenOpen, ScreenName screenClose = ScreenName::None,
                                           int valueInt = 0, const std::string& valueString = "None",
                                           float valueFloat = 0);
    // With screenOpen left as None, this reports a bare click and keeps the current location.
    static void TrackingGameScreenButtonClick(ButtonName buttonName, ScreenName screenOpen = ScreenName::None,
                                              ScreenName screenClose = ScreenName::None, int valueInt = 0,
                                              const std::string& valueString = "None", float valueFloat = 0);

    static void TrackingPlayMode(GameModeName gameModeName, int times);
    static void TrackingAnswerFullQuestion(GameModeName gameModeName, int timesPlay);

    // The time is not sent.
    static void TrackingAd(AdFormatTracking adFormat, AdState adState, AdMediation adMediation, double time,
                           const std::string& adNetwork, GameModeName gameModeName = GameModeName::none,
                           ButtonName button = ButtonName::None);
    static void TrackingAdImpresstionCostCenter(AdImpressionCostCenterType type, AdMediation adMediation,
                                                AdFormatTracking adFormat, const std::string& adNetwork,
                                                const std::string& currency, double revenue);
    // The level and placement are not asked for, as they are read when the event is built.
    static void TrackingAdRevenueCostcenter(AdMediation adMediation, AdFormatTracking adFormat,
                                            double revenue, const std::string& adNetwork,
                                            const std::string& currency,
                                            GameModeName gameModeName = GameModeName::none);
    // Ad revenue reaches the attribution partner only where a network's manager sends it itself.
    static void TrackingAdRevenueMMP(AdMediation, AdFormatTracking, double /*revenue*/,
                                     const std::string& /*adNetwork*/, const std::string& /*currency*/,
                                     const std::string& /*adUnit*/) {}
    // Sends an event of its own name, so these impressions can be told from the ones that go
    // through TrackingAdImpresstionCostCenter.
    static void TrackingAdImpresstionNativeBanner(AdMediation adMediation, AdFormatTracking adFormat,
                                                  const std::string& adNetwork, const std::string& currency,
                                                  double revenue);
    static void TrackingMoreGamePubScale(const std::string& more_game_ad_tag,
                                         const std::string& more_game_state, const std::string& game_target);

    static void TrackingLevelStart(GameModeName gameModeName);
    static void TrackingLevelEnd(GameModeName gameModeName, bool success, LevelEndReason reason);
    static void TrackingUnlockBeat(int id, GameModeName gameModeName);
    // Takes no play mode, and the booster is limited to the enum; the next two accept a mode and
    // any TrackingValue as booster.
    static void TrackingResource(ResourceState resourceState, ItemResourceType resourceName, int amount,
                                 int balance, TypeGetResource itemTypeGet, TypeItem typeItem,
                                 Booster booster);
    // The balance is not worked out from the amount, so the caller has to pass the figure it wants
    // reported.
    static void TrackingResourceSource(ItemResourceType resourceName, int amount, int balance,
                                       TypeGetResource itemTypeGet, TypeItem typeItem,
                                       const TrackingValue& booster, GameModeName gameModeName);
    static void TrackingResourceSink(ItemResourceType resourceName, int amount, int balance,
                                     TypeGetResource itemTypeGet, TypeItem typeItem,
                                     const TrackingValue& booster, GameModeName gameModeName);
    static void TrackingSkin(int skinId, SkinType skinType, SkinState skinState, GameModeName gameModeName);
    // Both values go out each time, so the one a feature does not use still needs a neutral
    // filler.
    static void TrackingFeature(FeatureName featureName, FeatureState featureState, int featureValueInt,
                                const std::string& featureValueString);
    // The name is accepted but not passed on; the other arguments go to the hub's revenue call and
    // not through LogEvent.
    static void TrackIAPMMP(const std::string& name, double revenue, const std::string& currencyCode,
                            const std::string& productId, const std::string& transactionId,
                            const std::string& receipt);

    // Returns unknown for a mediation it has no name for, so the result is never an empty string.
    static std::string GetSourceNameAdjust(AdMediation adMediation);
    // Sets one property per call, despite the plural name.
    static void SetUserProperties(UserProperties key, const TrackingValue& value);
};
