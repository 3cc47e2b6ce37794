/*
 * Declares the remote records and the component that hands them out. Each record exists as a
 * default member, a pointer to the one in force, a getter and a key. The pointer starts at the
 * default and moves to a fetched copy when that key's JSON parses, so the default itself is not
 * overwritten by a fetch. SetupDefaultConfig, GetRemoteData and OnValidate walk the same keys to
 * push the defaults, read the answers and list the records for tools. Parsing happens on a worker,
 * while the pointers and both completion flags change on the main thread.
 */
#pragma once

// The text between each pair of start and end markers is written by tools/remote_config from the schema
// beside it. To change a record, change the schema and build the target `remote-config`.
// clang-format off

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/signal.h"
#include "remote/beat_character_records.h"
#include "services/remote_config_service.h"
#include "engine/process_state.h"

class Json;

namespace Vantrel::FirebaseService {

// One record for each remote key. Times are in seconds. A member that the remote JSON lacks reads as zero,
// not as its default.
//CreateClassStart 
 
struct ApiInfor {
    bool IsEnableDebug = false;
    bool UseGDPR = false;
    // With a default of 30 here and {"UseGDPR": true} from the server, the fetched record holds 0,
    // not 30: it is built anew from the JSON and does not start from the default.
    float InterstitialInterval = 0;
    float AdmobInterstitialInterval = 0;
    float AppOpenInterval = 0;
    float CollapsibleBannerInterval = 0;
    float TimeLoading = 0;
    bool AppOpenAfterAds = false;
    int LevelStartShowInter = 0;
    int LevelStartShowBanner = 0;
    int LevelStartShowCollapsibleBanner = 0;
    int LevelStartShowNative = 0;
    int LevelStartShowPubScaleNative = 0;
    int LevelStartShowAppOpen = 0;
    int BannerSizeId = 0;
    int ShowInterSplash = 0;
    bool ShowAppOpenSplash = false;
    float MaxTimeWaitLoadAdsSceneStart = 0;
    float MaxTimeWaitLoadAppOpenSceneStart = 0;
    // The list is what the JSON conversion works from, in both directions. A member added above
    // but not here would be neither pushed with the defaults nor read from the server.
    REFLECT(IsEnableDebug, UseGDPR, InterstitialInterval, AdmobInterstitialInterval, AppOpenInterval,
            CollapsibleBannerInterval, TimeLoading, AppOpenAfterAds, LevelStartShowInter,
            LevelStartShowBanner, LevelStartShowCollapsibleBanner, LevelStartShowNative,
            LevelStartShowPubScaleNative, LevelStartShowAppOpen, BannerSizeId, ShowInterSplash,
            ShowAppOpenSplash, MaxTimeWaitLoadAdsSceneStart, MaxTimeWaitLoadAppOpenSceneStart)
};

struct FirebaseConfig {
    // WaitToGetToken asks for the push token only if this is true. It reads the final record, so
    // the server's value wins over the scene's when the key parses.
    bool LogFirebaseMessagingToken = false;
    REFLECT(LogFirebaseMessagingToken)
};

// ForceUpdate and ListVersion travel under one key, so a fetch replaces them together and a reader
// does not meet a new flag with an old list.
struct StoreConfig {
    std::string GooglePlayLinkGame;
    std::string AppStoreLinkGame;
    bool ForceUpdate = false;
    std::vector<std::string> ListVersion;
    REFLECT(GooglePlayLinkGame, AppStoreLinkGame, ForceUpdate, ListVersion)
};

struct GameRemote {
    bool NoInternetBlock = false;
    bool useAdsIngame = false;
    bool ShowMoregameVictory = false;
    bool useAppopenFloor = false;
    int BonusDiamondRewardAds = 0;
    REFLECT(NoInternetBlock, useAdsIngame, ShowMoregameVictory, useAppopenFloor, BonusDiamondRewardAds)
};

// The JSON sets the length of each list on its own. Code that uses one index for several of them
// has to check it against each. TimeResetSpin is an int and so holds whole seconds.
struct SpinConfig {
    int TimeResetSpin = 0;
    std::vector<float> ListPercentageSpin;
    std::vector<int> ListTypeSpinReward;
    std::vector<int> ListTypeSpin;
    std::vector<int> ListValueSpin;
    REFLECT(TimeResetSpin, ListPercentageSpin, ListTypeSpinReward, ListTypeSpin, ListValueSpin)
};

// Seven members instead of a list, so a day that the JSON leaves out reads as 0 and does not shift
// the later days. If only dailyCoinDay3 is missing, day 4 still has its own amount.
struct DailyRewardConfig {
    int dailyCoinDay1 = 0;
    int dailyCoinDay2 = 0;
    int dailyCoinDay3 = 0;
    int dailyCoinDay4 = 0;
    int dailyCoinDay5 = 0;
    int dailyCoinDay6 = 0;
    int dailyCoinDay7 = 0;
    REFLECT(dailyCoinDay1, dailyCoinDay2, dailyCoinDay3, dailyCoinDay4, dailyCoinDay5, dailyCoinDay6,
            dailyCoinDay7)
};

// As in SpinConfig, the parse does not compare the lengths of these lists.
struct SkinConfig {
    std::vector<int> ListTotalSkin;
    std::vector<int> Cost;
    std::vector<int> TypeSkinResource;
    REFLECT(ListTotalSkin, Cost, TypeSkinResource)
};

// Kept under another key than IAPId. If the JSON of one of them does not parse, that one stays at
// its default while the other is still replaced.
struct IAPConfig {
    int CoinPackAmount = 0;
    int DiamondPackAmount = 0;
    int CoinAdsAmount = 0;
    int DiamondAdsAmount = 0;
    REFLECT(CoinPackAmount, DiamondPackAmount, CoinAdsAmount, DiamondAdsAmount)
};

// These are strings, while the members of IAPConfig are numbers. An id that the JSON leaves out is
// an empty string, so a reader has to expect one.
struct IAPId {
    std::string RemoveAds;
    std::string CoinPack;
    std::string DiamondPack;
    REFLECT(RemoveAds, CoinPack, DiamondPack)
};

struct BannerConfig {
    // A list in spite of its singular name, and empty when the JSON has no such member.
    std::vector<std::string> CollapsibleBannerID;
    bool IsAdaptiveCollapsibleBanner = false;
    bool ShowOnlyAdmobBanner = false;
    bool IsAdaptiveAdmobBanner = false;
    bool IsAdaptiveMediationBanner = false;
    REFLECT(CollapsibleBannerID, IsAdaptiveCollapsibleBanner, ShowOnlyAdmobBanner, IsAdaptiveAdmobBanner,
            IsAdaptiveMediationBanner)
};

struct AudioAdsConfig {
    bool UseOdeeoAudioAd = false;
    // This and TimeIntervalShowAudioAdSkippable are ints, so they hold whole seconds, unlike the
    // float times in ApiInfor.
    int TimeIntervalOdeeoAds = 0;
    bool UseAudioMobSkippable = false;
    bool UseAudioMobRewarded = false;
    int TimeIntervalShowAudioAdSkippable = 0;
    int TypeShowInterAndReward = 0;
    REFLECT(UseOdeeoAudioAd, TimeIntervalOdeeoAds, UseAudioMobSkippable, UseAudioMobRewarded,
            TimeIntervalShowAudioAdSkippable, TypeShowInterAndReward)
};

struct ShowAdConfig {
    bool InterHomeSelectMode = false;
    bool InterResetBeat = false;
    bool InterPlayAgain = false;
    int CountInterPlayAgain = 0;
    bool InterNextQuestion = false;
    int CountInterNextQuestion = 0;
    bool InterGuessVoiceBackHome = false;
    bool InterGuessEmojiBackHome = false;
    bool InterGameBeatBackHome = false;
    // A float among counts and switches. It reads as 0 when left out, which a timer built on it
    // has to expect.
    float TimeAutoShowInterGameBeat = 0;
    REFLECT(InterHomeSelectMode, InterResetBeat, InterPlayAgain, CountInterPlayAgain, InterNextQuestion,
            CountInterNextQuestion, InterGuessVoiceBackHome, InterGuessEmojiBackHome, InterGameBeatBackHome,
            TimeAutoShowInterGameBeat)
};

struct MoreGameInPubScale {
    std::vector<std::string> ListImageLink;
    // Text, not numbers, so a size written badly still passes the parse and shows up only where it
    // is used.
    std::vector<std::string> ListSizeImage;
    std::vector<std::string> ListGameLink;
    std::vector<std::string> ListIdGame;
    REFLECT(ListImageLink, ListSizeImage, ListGameLink, ListIdGame)
};

// If the JSON leaves out CanShow, it reads as false even where the default is true, so a partial
// record can switch the feature off.
struct RateConfig {
    bool CanShow = false;
    int CountShowBeatMode = 0;
    int CountShowGuessEmojiMode = 0;
    int CountShowGuessVoiceMode = 0;
    REFLECT(CanShow, CountShowBeatMode, CountShowGuessEmojiMode, CountShowGuessVoiceMode)
};

struct NativeAdFullConfig {
    bool CanShow = false;
    int CountShowBeforeInter = 0;
    std::vector<int> ListDayCanShow;
    std::vector<std::string> ListIdNativeFull;
    REFLECT(CanShow, CountShowBeforeInter, ListDayCanShow, ListIdNativeFull)
};

struct NativeBannerConfig {
    bool CanShow = false;
    std::vector<std::string> ListIdNativeBanner;
    float AutoCollapseTime = 0;
    // Zero when left out, like AutoCollapseTime, and not the default that the scene gave.
    float RefreshTimeInterval = 0;
    REFLECT(CanShow, ListIdNativeBanner, AutoCollapseTime, RefreshTimeInterval)
};

struct YandexAdConfig {
    bool ShowAppOpenYandex = false;
    std::vector<std::string> ListUnitIdAppOpen;
    float TimeIntervalAppOpen = 0;
    REFLECT(ShowAppOpenYandex, ListUnitIdAppOpen, TimeIntervalAppOpen)
};

struct NativeImmersiveConfig {
    int MaxRetryCount = 0;
    float RefreshInterval = 0;
    std::vector<std::string> ListNativeImmersiveAdUnitId;
    REFLECT(MaxRetryCount, RefreshInterval, ListNativeImmersiveAdUnitId)
};

// One switch with a key of its own, so it can be changed on the server without sending another
// record again. An empty object reads as false.
struct InterNextStep {
    bool IsShowNextStep = false;
    REFLECT(IsShowNextStep)
};
 
 //CreateClassEnd

// The remote records that steer the game. Each starts as the default that the scene sets and is replaced
// at most once, when the fetch has ended. Nothing here times out.
class FirebaseRemote : public SingletonComponent<FirebaseRemote> {
public:
    // Lets other components add their own keys just before the defaults are pushed. Each engine starts it
    // empty.
    static inline Signal<RemoteValues&> OnSetDefault;
    static inline Fresh<Callback<>> OnSetDataCompleted{};

    // The start-up check has ended, well or not.
    static bool IsFirebaseInitCompleted() { return initCompleted_; }
    // The getters give their final records.
    static bool IsFirebaseGetDataCompleted() { return getDataCompleted_; }

    // Sets the defaults from an object of remote key to record. Throws a JsonError on a key or value that
    // does not fit.
    void SetDefaultRecords(const Json& records);
    // The JSON of a default record, as it would be pasted into the server's console.
    std::string CopyDefaultValue(int index);
    void GetKey(const std::string& /*key*/) {}

    // Starts the same wait as Init does. The token is requested only after the records are final,
    // and only if FirebaseConfig allows it.
    void InitializeFCM() { GetFirebaseTokenAsync(); }
    // Shows no result to the caller. Once the service has answered, it goes on to the token
    // request, unless the component has gone by then.
    void RequestPermissionAsync();

    // Sets the pointers to the defaults before the gate is asked, because the gate may run Init at
    // once when Firebase is already available.
    void OnCreate() override;

    // A record that a getter has given never changes, and lasts as long as this component.
    //initdefaultstart 
    void InitDefault() {
        // Only addresses are taken, so defaults that are set later still show through the getters
        // until a fetch replaces them. Running this again after Publish would put every getter
        // back on its default.
        apiInfor = &apiInforDF;
        firebaseConfig = &firebaseConfigDF;
        storeConfig = &storeConfigDF;
        gameRemote = &gameRemoteDF;
        spinConfig = &spinConfigDF;
        dailyRewardConfig = &dailyRewardConfigDF;
        skinConfig = &skinConfigDF;
        iAPConfig = &iAPConfigDF;
        iAPid = &iAPidDF;
        bannerConfig = &bannerConfigDF;
        audioadsConfig = &audioadsConfigDF;
        itemBeatCharacterConfig = &itemBeatCharacterConfigDF;
        itemBeatHorrorCharacterConfig = &itemBeatHorrorCharacterConfigDF;
        showAdConfig = &showAdConfigDF;
        moreGameInPubScale = &moreGameInPubScaleDF;
        rateConfig = &rateConfigDF;
        nativeAdFullConfig = &nativeAdFullConfigDF;
        nativeBannerConfig = &nativeBannerConfigDF;
        yandexAdConfig = &yandexAdConfigDF;
        nativeImmersiveConfig = &nativeImmersiveConfigDF;
        interNextStep = &interNextStepDF;
    }

    // The getters fall back on the default while the pointer is null, which is the case until
    // InitDefault has run. A reference taken before Publish goes on naming the default, so callers
    // that want the fetched values have to call the getter again after IsFirebaseGetDataCompleted
    // turns true.
    const ApiInfor& GetApiInfor() const { return apiInfor ? *apiInfor : apiInforDF; }
    const FirebaseConfig& GetFirebaseConfig() const { return firebaseConfig ? *firebaseConfig : firebaseConfigDF; }
    const StoreConfig& GetStoreConfig() const { return storeConfig ? *storeConfig : storeConfigDF; }
    const GameRemote& GetGameRemote() const { return gameRemote ? *gameRemote : gameRemoteDF; }
    const SpinConfig& GetSpinConfig() const { return spinConfig ? *spinConfig : spinConfigDF; }
    const DailyRewardConfig& GetDailyRewardConfig() const { return dailyRewardConfig ? *dailyRewardConfig : dailyRewardConfigDF; }
    const SkinConfig& GetSkinConfig() const { return skinConfig ? *skinConfig : skinConfigDF; }
    const IAPConfig& GetIAPConfig() const { return iAPConfig ? *iAPConfig : iAPConfigDF; }
    const IAPId& GetIAPId() const { return iAPid ? *iAPid : iAPidDF; }
    const BannerConfig& GetBannerConfig() const { return bannerConfig ? *bannerConfig : bannerConfigDF; }
    const AudioAdsConfig& GetAudioAdsConfig() const { return audioadsConfig ? *audioadsConfig : audioadsConfigDF; }
    const ItemBeatCharacterConfig& GetItemBeatCharacterConfig() const { return itemBeatCharacterConfig ? *itemBeatCharacterConfig : itemBeatCharacterConfigDF; }
    const ItemBeatHorrorCharacterConfig& GetItemBeatHorrorCharacterConfig() const { return itemBeatHorrorCharacterConfig ? *itemBeatHorrorCharacterConfig : itemBeatHorrorCharacterConfigDF; }
    const ShowAdConfig& GetShowAdConfig() const { return showAdConfig ? *showAdConfig : showAdConfigDF; }
    const MoreGameInPubScale& GetMoreGameInPubScale() const { return moreGameInPubScale ? *moreGameInPubScale : moreGameInPubScaleDF; }
    const RateConfig& GetRateConfig() const { return rateConfig ? *rateConfig : rateConfigDF; }
    const NativeAdFullConfig& GetNativeAdFullConfig() const { return nativeAdFullConfig ? *nativeAdFullConfig : nativeAdFullConfigDF; }
    const NativeBannerConfig& GetNativeBannerConfig() const { return nativeBannerConfig ? *nativeBannerConfig : nativeBannerConfigDF; }
    const YandexAdConfig& GetYandexAdConfig() const { return yandexAdConfig ? *yandexAdConfig : yandexAdConfigDF; }
    const NativeImmersiveConfig& GetNativeImmersiveConfig() const { return nativeImmersiveConfig ? *nativeImmersiveConfig : nativeImmersiveConfigDF; }
    const InterNextStep& GetInterNextStep() const { return interNextStep ? *interNextStep : interNextStepDF; }
 
 //initdefaultend

    //CreateClassContructorStart
private:
    // These own nothing. After InitDefault each points either to its default member below or to a
    // record that fetchedRecords_ keeps alive. Only the main thread may change them, since the
    // getters read them without a lock.
    const ApiInfor* apiInfor = nullptr;
    const FirebaseConfig* firebaseConfig = nullptr;
    const StoreConfig* storeConfig = nullptr;
    const GameRemote* gameRemote = nullptr;
    const SpinConfig* spinConfig = nullptr;
    const DailyRewardConfig* dailyRewardConfig = nullptr;
    const SkinConfig* skinConfig = nullptr;
    const IAPConfig* iAPConfig = nullptr;
    const IAPId* iAPid = nullptr;
    const BannerConfig* bannerConfig = nullptr;
    const AudioAdsConfig* audioadsConfig = nullptr;
    const ItemBeatCharacterConfig* itemBeatCharacterConfig = nullptr;
    const ItemBeatHorrorCharacterConfig* itemBeatHorrorCharacterConfig = nullptr;
    const ShowAdConfig* showAdConfig = nullptr;
    const MoreGameInPubScale* moreGameInPubScale = nullptr;
    const RateConfig* rateConfig = nullptr;
    const NativeAdFullConfig* nativeAdFullConfig = nullptr;
    const NativeBannerConfig* nativeBannerConfig = nullptr;
    const YandexAdConfig* yandexAdConfig = nullptr;
    const NativeImmersiveConfig* nativeImmersiveConfig = nullptr;
    const InterNextStep* interNextStep = nullptr;

public:
    // The defaults, open for the scene to fill. Their values are turned into JSON when
    // SetupDefaultConfig runs, so a change after that no longer reaches the service, though a
    // getter still on the default shows it.
    ApiInfor apiInforDF;
    FirebaseConfig firebaseConfigDF;
    StoreConfig storeConfigDF;
    GameRemote gameRemoteDF;
    SpinConfig spinConfigDF;
    DailyRewardConfig dailyRewardConfigDF;
    SkinConfig skinConfigDF;
    IAPConfig iAPConfigDF;
    IAPId iAPidDF;
    BannerConfig bannerConfigDF;
    AudioAdsConfig audioadsConfigDF;
    ItemBeatCharacterConfig itemBeatCharacterConfigDF;
    ItemBeatHorrorCharacterConfig itemBeatHorrorCharacterConfigDF;
    ShowAdConfig showAdConfigDF;
    MoreGameInPubScale moreGameInPubScaleDF;
    RateConfig rateConfigDF;
    NativeAdFullConfig nativeAdFullConfigDF;
    NativeBannerConfig nativeBannerConfigDF;
    YandexAdConfig yandexAdConfigDF;
    NativeImmersiveConfig nativeImmersiveConfigDF;
    InterNextStep interNextStepDF;
 
 //CreateClassContructorEnd

private:
    // Ties a remote key to one default member without naming its type, so records of different
    // types can share one list. It refers to the component's own members and must not outlive it.
    struct DefaultRecord {
        std::string key;
        // Builds the JSON anew on each call.
        std::function<std::string()> text;
        // Converts first and assigns after, so JSON that does not fit throws and leaves the old
        // record whole.
        std::function<void(const Json&)> set;
    };
    // Puts a record that a worker has parsed in its place, on the main thread.
    using Replacement = std::function<void(FirebaseRemote&)>;
    using Replacements = std::vector<Replacement>;

    static void ApiDebug(const std::string& content);

    // Called by the gate when the check has ended, and not at all if the component is gone by
    // then.
    void Init();
    // Returns at once. The outcome arrives in FetchComplete, which gets a Ref because the
    // component may be destroyed in the meantime.
    void FetchDataAsync();
    // Started in OnCreate and not in Init, so it may wait through the whole dependency check as
    // well as the fetch.
    Routine WaitForFetch();
    // Takes the map by value, because the caller gives it up and the service takes it over.
    void PushDefaults(RemoteValues defaults);
    void GetFirebaseTokenAsync();
    // Polls a static flag, so it goes straight on if the records are already final when it starts.
    Routine WaitToGetToken();
    void GetTokenAsync();

    // These run on a worker that may outlive the component, so they reach it only by posting.
    static void FetchComplete(RemoteConfigService& service, const FetchResult& fetch, Ref<FirebaseRemote> remote);
    // Gives an empty function when the text is missing, is not JSON or does not fit the record,
    // and Publish skips it. Apart from the log it touches nothing shared: the new record is
    // reached only through the function it returns.
    template <class Record>
    static Replacement Read(const RemoteConfigService& service, const char* key, const Record* FirebaseRemote::*field);
    // The replacements move into the posted task, which keeps the parsed records alive until the
    // main thread runs it. If the component is gone by then, they are dropped and the completion
    // flag is left alone.
    static void Publish(Replacements replacements, Ref<FirebaseRemote> remote);

    // The one way from record to text, used for the pushed defaults and for CopyDefaultValue, so
    // both give the same JSON.
    template <class Record>
    static std::string TextOf(const Record& record);
    // The record must be a member of this component, since the entry keeps a reference to it.
    template <class Record>
    void ListDefault(const char* key, Record& record);

    //adddefaultstart 
    void SetupDefaultConfig() {
        // The keys must match those in GetRemoteData letter for letter. A key spelled differently
        // there would be read without the default that is pushed here, and the getter would keep
        // the scene's record.
        RemoteValues defaults;
        defaults["ApiInfor"] = TextOf(apiInforDF);
        defaults["FirebaseConfig"] = TextOf(firebaseConfigDF);
        defaults["StoreConfig"] = TextOf(storeConfigDF);
        defaults["GameRemote"] = TextOf(gameRemoteDF);
        defaults["SpinConfig"] = TextOf(spinConfigDF);
        defaults["DailyRewardConfig"] = TextOf(dailyRewardConfigDF);
        defaults["SkinConfig"] = TextOf(skinConfigDF);
        defaults["IAPConfig"] = TextOf(iAPConfigDF);
        defaults["IAPId"] = TextOf(iAPidDF);
        defaults["BannerConfig"] = TextOf(bannerConfigDF);
        defaults["AudioAdsConfig"] = TextOf(audioadsConfigDF);
        defaults["ItemBeatCharacterConfig"] = TextOf(itemBeatCharacterConfigDF);
        defaults["ItemBeatHorrorCharacterConfig"] = TextOf(itemBeatHorrorCharacterConfigDF);
        defaults["ShowAdConfig"] = TextOf(showAdConfigDF);
        defaults["MoreGameInPubScale"] = TextOf(moreGameInPubScaleDF);
        defaults["RateConfig"] = TextOf(rateConfigDF);
        defaults["NativeAdFullConfig"] = TextOf(nativeAdFullConfigDF);
        defaults["NativeBannerConfig"] = TextOf(nativeBannerConfigDF);
        defaults["YandexAdConfig"] = TextOf(yandexAdConfigDF);
        defaults["NativeImmersiveConfig"] = TextOf(nativeImmersiveConfigDF);
        defaults["InterNextStep"] = TextOf(interNextStepDF);
        // Sent after the game's own keys are in, so a listener that assigns one of them replaces
        // what is pushed for it. Listeners must write before they return, as the map is moved away
        // next. GetRemoteData does not read the keys they add.
        OnSetDefault.Emit(defaults);
        PushDefaults(std::move(defaults));
    }
 
 //adddefaultend

    //getremotedatastart 
    static void GetRemoteData(const RemoteConfigService& service, Ref<FirebaseRemote> remote) {
        // A braced list is evaluated from first to last, so the 21 keys are read one after another
        // and Publish runs once, after the last. A key that fails leaves an empty entry and does
        // not stop the rest.
        Publish({
            Read<ApiInfor>(service, "ApiInfor", &FirebaseRemote::apiInfor),
            Read<FirebaseConfig>(service, "FirebaseConfig", &FirebaseRemote::firebaseConfig),
            Read<StoreConfig>(service, "StoreConfig", &FirebaseRemote::storeConfig),
            Read<GameRemote>(service, "GameRemote", &FirebaseRemote::gameRemote),
            Read<SpinConfig>(service, "SpinConfig", &FirebaseRemote::spinConfig),
            Read<DailyRewardConfig>(service, "DailyRewardConfig", &FirebaseRemote::dailyRewardConfig),
            Read<SkinConfig>(service, "SkinConfig", &FirebaseRemote::skinConfig),
            Read<IAPConfig>(service, "IAPConfig", &FirebaseRemote::iAPConfig),
            Read<IAPId>(service, "IAPId", &FirebaseRemote::iAPid),
            Read<BannerConfig>(service, "BannerConfig", &FirebaseRemote::bannerConfig),
            Read<AudioAdsConfig>(service, "AudioAdsConfig", &FirebaseRemote::audioadsConfig),
            Read<ItemBeatCharacterConfig>(service, "ItemBeatCharacterConfig", &FirebaseRemote::itemBeatCharacterConfig),
            Read<ItemBeatHorrorCharacterConfig>(service, "ItemBeatHorrorCharacterConfig", &FirebaseRemote::itemBeatHorrorCharacterConfig),
            Read<ShowAdConfig>(service, "ShowAdConfig", &FirebaseRemote::showAdConfig),
            Read<MoreGameInPubScale>(service, "MoreGameInPubScale", &FirebaseRemote::moreGameInPubScale),
            Read<RateConfig>(service, "RateConfig", &FirebaseRemote::rateConfig),
            Read<NativeAdFullConfig>(service, "NativeAdFullConfig", &FirebaseRemote::nativeAdFullConfig),
            Read<NativeBannerConfig>(service, "NativeBannerConfig", &FirebaseRemote::nativeBannerConfig),
            Read<YandexAdConfig>(service, "YandexAdConfig", &FirebaseRemote::yandexAdConfig),
            Read<NativeImmersiveConfig>(service, "NativeImmersiveConfig", &FirebaseRemote::nativeImmersiveConfig),
            Read<InterNextStep>(service, "InterNextStep", &FirebaseRemote::interNextStep),
        }, remote);
    }
 
 //getremotedataend

    //updateonvalidatestart 
    void OnValidate() {
        // Cleared first, because SetDefaultRecords and CopyDefaultValue both call this each time
        // and the entries would otherwise pile up. The order below is the index that
        // CopyDefaultValue takes: 0 gives ApiInfor, 4 gives SpinConfig and 20 gives InterNextStep.
        // A record put in the middle shifts the indexes after it.
        commonClass.clear();
        ListDefault("ApiInfor", apiInforDF);
        ListDefault("FirebaseConfig", firebaseConfigDF);
        ListDefault("StoreConfig", storeConfigDF);
        ListDefault("GameRemote", gameRemoteDF);
        ListDefault("SpinConfig", spinConfigDF);
        ListDefault("DailyRewardConfig", dailyRewardConfigDF);
        ListDefault("SkinConfig", skinConfigDF);
        ListDefault("IAPConfig", iAPConfigDF);
        ListDefault("IAPId", iAPidDF);
        ListDefault("BannerConfig", bannerConfigDF);
        ListDefault("AudioAdsConfig", audioadsConfigDF);
        ListDefault("ItemBeatCharacterConfig", itemBeatCharacterConfigDF);
        ListDefault("ItemBeatHorrorCharacterConfig", itemBeatHorrorCharacterConfigDF);
        ListDefault("ShowAdConfig", showAdConfigDF);
        ListDefault("MoreGameInPubScale", moreGameInPubScaleDF);
        ListDefault("RateConfig", rateConfigDF);
        ListDefault("NativeAdFullConfig", nativeAdFullConfigDF);
        ListDefault("NativeBannerConfig", nativeBannerConfigDF);
        ListDefault("YandexAdConfig", yandexAdConfigDF);
        ListDefault("NativeImmersiveConfig", nativeImmersiveConfigDF);
        ListDefault("InterNextStep", interNextStepDF);
    }
 
 //updateonvalidateend

    static inline Fresh<bool> initCompleted_{false};
    // Set by Publish after the pointers have moved, so whoever sees it true gets the final
    // records. It also turns true when some or all keys kept their defaults.
    static inline Fresh<bool> getDataCompleted_{false};
    // Belongs to the component, unlike the two static flags, and means only that the fetch has
    // ended. The defaults are pushed after it, so the getters are not final yet.
    bool IsFirebaseFetchCompleted = false;
    // Empty until OnValidate fills it.
    std::vector<DefaultRecord> commonClass;
    // Owns the fetched records behind the raw pointers above. A shared_ptr to void still destroys
    // each as the type it was made with, so one list can hold them all. Entries are not removed,
    // which keeps references from the getters valid.
    std::vector<std::shared_ptr<const void>> fetchedRecords_;
};

}  // namespace Vantrel::FirebaseService

using Vantrel::FirebaseService::FirebaseRemote;
