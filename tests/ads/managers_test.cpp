/*
 * Puts the admob and levelplay managers through the same scenarios, then covers behaviour tied to
 * LevelPlay, a manager whose banners fail to display, and the placeholder networks. The parameter
 * of ManagerTest selects the main manager, and its helpers translate it into the platform and
 * event names found in the reports. LaunchIn() chooses how the simulated ads behave before it
 * launches. Requests go through api to adsManager, their answers collect in lists, and the order
 * of the reported states shows the path each ad took.
 */
#include "ads/networks/iron_scr_manager.h"
#include "ads/networks/placeholders.h"
#include "ads_test.h"
#include "analytics/apps_flyer_initializer.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// What both networks must do alike.
class ManagerTest : public AdsTest, public testing::WithParamInterface<std::string> {
protected:
    // Written in the constructor so that the choice stands before a test body launches.
    ManagerTest() { services["mainManager"] = GetParam(); }

    static bool IsAdmob() { return GetParam() == "admob"; }
    // Hides the base version so that a test can name the format alone. The levelplay parameter is
    // reported under the name ironSource.
    static Texts States(std::string_view format) {
        return AdsTest::States(format, IsAdmob() ? "admob" : "ironSource");
    }
    static Texts Impressions(std::string_view parameter) {
        return Reports().Values(IsAdmob() ? "ad_impression_admob" : "ad_impression_mediation", parameter);
    }

    // One request of each full-screen format, whose cards close by themselves.
    std::pair<Answers, Answers> AskBoth() {
        // False leaves the interval out, so it cannot be the cause of a refusal. When a card does
        // open, the four seconds are enough because LaunchIn() makes it close after one.
        const Answers& interstitial = AskInterstitial(false);
        RunSeconds(4);
        const Answers& reward = AskReward();
        RunSeconds(4);
        EXPECT_TRUE(IsPlaying());
        EXPECT_FALSE(IsUp("loadingObj") || IsUp("TestAdInterstitial") || IsUp("TestAdRewarded"));
        EXPECT_FALSE(api->HaveInterOrRewardShowing());
        // Copies both lists after the waits, so the caller compares finished answers and not
        // references that may still change.
        return {interstitial, reward};
    }

    void LaunchIn(const char* mode) {
        // Both settings are written ahead of Launch(). A test that changes the mode later goes
        // through StandInSettings instead.
        services["ads"] = mode;
        services["adAutoCloseSeconds"] = 1;
        Launch();
    }
};

// The parameter's text becomes part of the test's name. GoogleTest accepts letters, digits and
// underscores there, and each name has to be unique.
INSTANTIATE_TEST_SUITE_P(, ManagerTest, testing::Values("admob", "levelplay"),
                         [](const auto& each) { return each.param; });

TEST_P(ManagerTest, EveryFormatReportsItsStatesAndRevenue) {
    LaunchIn("fill");
    api->ShowBanner();
    EXPECT_EQ(AskBoth(), std::pair(Answers{true}, Answers{true}));

    // The last two entries belong to the next ad, which is requested as soon as this one closes. A
    // rewarded ad reports Completed before Close.
    EXPECT_THAT(States("interstitial"), ElementsAre("RequestLoad", "Loaded", "RequestShow", "ShowSuccess",
                                                    "Close", "RequestLoad", "Loaded"));
    EXPECT_THAT(States("rewarded"), ElementsAre("RequestLoad", "Loaded", "RequestShow", "ShowSuccess",
                                                "Completed", "Close", "RequestLoad", "Loaded"));
    // Checked as a superset because the banner's states may repeat or come in another order.
    EXPECT_THAT(States("banner"), testing::IsSupersetOf({"RequestLoad", "Loaded", "Hide", "RequestShow"}));
    EXPECT_THAT(Reports().Values("ads", "ad_button"), Contains("BtnAdsTutMix").Times(1));
    EXPECT_THAT(Impressions("ad_format"), ElementsAre("banner", "interstitial", "rewarded"));
    EXPECT_THAT(Impressions("value"), ElementsAre("0.001", "0.01", "0.02"));
    // The general revenue event has to carry the same three amounts as the network's own: 0.001,
    // 0.01 and 0.02. The attribution file receives them with levelplay and stays without entries
    // with admob.
    EXPECT_EQ(Reports().Values("ad_revenue_sdk", "value"), Impressions("value"));
    EXPECT_EQ(Reports("attribution.jsonl").Values("ad_revenue", "revenue"),
              IsAdmob() ? Texts() : Impressions("value"));
    EXPECT_THAT(heard->toasts, ElementsAre("Success Reward"));
}

TEST_P(ManagerTest, WithoutFillEachRequestIsRefusedAndStartsFiveLoads) {
    LaunchIn("no-fill");
    // The launch itself already asks for each format and gives up after five failures, so the
    // count is complete before any request is made.
    for (const char* format : {"banner", "interstitial", "rewarded"})
        EXPECT_THAT(States(format), Contains("LoadFailed").Times(5));

    api->ShowBanner();
    EXPECT_EQ(AskBoth(), std::pair(Answers{false}, Answers{false}));
    // Five loads come from the launch and five from the refused request, which makes ten. A
    // refusal therefore starts a fresh series instead of leaving the format dead.
    for (const char* format : {"banner", "interstitial", "rewarded"})
        EXPECT_THAT(States(format), Contains("RequestLoad").Times(10));
    EXPECT_THAT(heard->toasts, ElementsAre(IsAdmob() ? "Video Ads is unavailable at the moment"
                                                     : "Video Ads are unavailable at the moment"));
    EXPECT_FALSE(api->HaveBannerShowing());

    // Fill returns while the game is running, and one more ShowBanner() has to be enough to
    // recover.
    Services::Get<StandInSettings>().ads = StandInSettings::Ads::Fill;
    api->ShowBanner();
    Play({"until TestAdBanner"});
}

TEST_P(ManagerTest, AFailedShowAnswersFalseAndLoadsAnother) {
    LaunchIn("show-fails");
    EXPECT_EQ(AskBoth(), std::pair(Answers{false}, Answers{false}));
    for (const char* format : {"interstitial", "rewarded"}) {
        // A failed show uses up the loaded ad, so another load follows ShowFailed directly,
        // without a Close in between.
        EXPECT_THAT(States(format), ElementsAre("RequestLoad", "Loaded", "RequestShow", "ShowFailed",
                                                "RequestLoad", "Loaded"));
    }
    EXPECT_THAT(Impressions("value"), IsEmpty());
}

TEST_P(ManagerTest, AnAdWithoutItsRewardStillRestartsTheInterval) {
    LaunchIn("no-reward");
    EXPECT_EQ(AskBoth(), std::pair(Answers{true}, Answers{false}));
    EXPECT_THAT(heard->toasts, IsEmpty());
    // AskBoth() requested its interstitial without the interval, and such a one does not restart
    // it, as OnlyAnInterstitialThatCountsRestartsTheInterval shows. The refusal here thus comes
    // from the rewarded ad, although it earned nothing.
    EXPECT_EQ(AskInterstitial(), Answers{false});
}

TEST_P(ManagerTest, InChaosEveryCallerHearsBackOnceAndTheGamePlaysOn) {
    UseNativeAds();
    // A short interval lets app-open ads come up repeatedly among the other requests.
    Remote("ApiInfor", "AppOpenInterval") = 5;
    LaunchIn("chaos");
    // The fixed seed makes each run take the same steps, so a failure can be repeated.
    RandomGenerator dice(7);
    // Holds the addresses of the answer lists. This relies on the fixture keeping each list in
    // place while later requests add more.
    std::vector<const Answers*> requests;
    for (int step = 0; step < 400; ++step) {
        switch (dice.Range(0, 7)) {
            case 0: requests.push_back(&AskInterstitial(false)); break;
            case 1: requests.push_back(&AskReward()); break;
            case 2: ReturnToForeground(); break;
            case 3: api->ShowBanner(false, step % 2 ? BannerPosition::Top : BannerPosition::Bottom); break;
            case 4: api->HideBanner(); break;
            case 5: api->ShowNativeBanner(); break;
            default: Play({"back"});
        }
        RunSeconds(dice.Range(0.f, 1.f));
    }
    // Gives the last ad time to finish, so that no request is still open when the answers are
    // counted.
    RunSeconds(20);

    int granted = 0;
    for (const Answers* answers : requests) {
        // One entry means answered exactly once: zero would be a lost callback and two a repeated
        // one. ASSERT stops the test here, so front() is not called on an empty list.
        ASSERT_EQ(answers->size(), 1u);
        granted += answers->front();
    }
    // Guards against a run that passes because nearly everything was refused. The formats checked
    // next prove that app-open and native full-screen ads took part as well.
    EXPECT_GT(granted, 10);
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "ad_format"),
                testing::IsSupersetOf({"app_open", "rewarded_inter"}));
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(IsUp("loadingObj") || api->HaveInterOrRewardShowing());
}

TEST_P(ManagerTest, ASecondRequestIsRefusedAndTheFirstKeepsItsReward) {
    Launch();
    const Answers& first = AskReward();
    EXPECT_EQ(AskReward(), Answers{false});
    EXPECT_EQ(AskInterstitial(), Answers{false});
    Answers direct;
    // Goes past the API straight to the manager, which has to refuse a second ad by itself and
    // still answer its caller.
    api->adsManager->ShowAdsReward([&](bool earned) { direct.push_back(earned); }, nullptr, {});
    EXPECT_EQ(direct, Answers{false});

    // Waiting for TestAdWatched before closing earns the reward. The second ad below is closed
    // without that wait and answers false, which leaves a single toast from the two.
    Play({"until TestAdWatched", "tap btnCloseAd"});
    EXPECT_EQ(first, Answers{true});

    const Answers& cutShort = AskReward();
    Play({"tap btnCloseAd"});
    EXPECT_EQ(cutShort, Answers{false});
    EXPECT_THAT(heard->toasts, ElementsAre("Success Reward"));
}

TEST_P(ManagerTest, ACallerMayAskAgainFromItsCallback) {
    Launch();
    const Answers* next = nullptr;
    // The new request starts inside the callback of the old one. It can succeed only if the
    // manager has finished with the first ad before it answers; otherwise the nested request would
    // be refused.
    api->ShowReward([&](bool) { next = &AskInterstitial(false); }, {});
    Play({"tap btnCloseAd", "until TestAdInterstitial"});
    EXPECT_TRUE(api->HaveInterOrRewardShowing());
    Play({"tap btnCloseAd"});
    EXPECT_EQ(*next, Answers{true});
}

TEST_P(ManagerTest, OnlyAnInterstitialThatCountsRestartsTheInterval) {
    LaunchIn("fill");
    // The round without the interval comes first. If it restarted the interval, the second
    // request, two seconds later, would be refused.
    for (const bool withInterval : {false, true}) {
        const Answers& answers = AskInterstitial(withInterval);
        EXPECT_TRUE(IsUp("loadingObj"));
        RunSeconds(2);
        EXPECT_EQ(answers, Answers{true});
    }
    // With the two seconds of the last round, 30 have passed since the counted request, and the
    // interval still holds. Two more bring it to 32, and the next request is accepted, which its
    // empty list shows.
    RunSeconds(28);
    EXPECT_EQ(AskInterstitial(), Answers{false});
    RunSeconds(2);
    EXPECT_THAT(AskInterstitial(), IsEmpty());
}

TEST_P(ManagerTest, TheBannerShowsOnlyWhenAskedAndSaysSo) {
    Launch();
    // Compares three views of the same fact: the card on screen, the API's answer and the latest
    // notice sent to listeners.
    const auto expectShown = [this](bool shown) {
        RunFrames(5);
        EXPECT_EQ(IsUp("TestAdBanner"), shown);
        EXPECT_EQ(api->HaveBannerShowing(), shown);
        EXPECT_EQ(heard->bannerShowing.back(), shown);
    };
    // With true the banner is prepared but not shown.
    api->ShowBanner(true);
    expectShown(false);
    api->ShowBanner();
    expectShown(true);
    api->HideBanner();
    expectShown(false);
    // Loading ahead, showing and hiding share one load; hiding keeps the banner for the next
    // request.
    EXPECT_THAT(States("banner"), Contains("RequestLoad").Times(1));

    // The second move comes while the first is still loading.
    api->ShowBanner(false, BannerPosition::Center);
    api->ShowBanner(false, BannerPosition::Top);
    expectShown(true);
    // The later position has to win, so the banner's centre must lie near the top.
    EXPECT_GT(CenterOf(*FindActive("TestAdBanner")).y, 1800);

    PostEvent(nullptr, EventID::BuyRemoveAds);
    expectShown(false);
}

TEST_P(ManagerTest, WithoutASettingsAssetRequestsAreRefused) {
    // Clears the settings before the launch. Requests still have to answer false, and no load may
    // even be attempted.
    settings = Json();
    Launch();
    api->ShowBanner();
    EXPECT_EQ(AskBoth(), std::pair(Answers{false}, Answers{false}));
    EXPECT_GT(Logged("Vantrel Settings is NULL"), 0);
    EXPECT_THAT(Reports().Values("ads", "ad_state"), Contains("RequestLoad").Times(0));
}

class LevelPlayTest : public AdsTest {
protected:
    LevelPlayTest() { services["mainManager"] = "levelplay"; }
};

TEST_F(LevelPlayTest, AnImpressionsTextGivesItsFormat) {
    Launch();
    // Matching ignores case, accepts "rewarded_video" as rewarded, and turns an empty text into
    // "none". No revenue is filled in, which is why the amounts below are zero.
    for (const char* text : {"BANNER", "Interstitial", "rewarded_video", ""}) {
        LevelPlayImpressionData impression;
        impression.adFormat = text;
        Services::Get<LevelPlayService>().impressionDataReady.Emit(impression);
    }
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "ad_format"),
                ElementsAre("banner", "interstitial", "rewarded", "none"));
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "value"), testing::Each(testing::AnyOf("0", "0.0")));
}

TEST_F(LevelPlayTest, ItWaitsTenSecondsAtMostForAUserId) {
    Launch();
    EXPECT_EQ(Logged("IronSource Set User Id: "), 1);

    // Clears the shared id before the new manager starts, so that it finds none and has to wait.
    // The manager from the launch is destroyed first, so the two do not run side by side.
    VantrelSDK::Runtime::Analytics::Adapters::AppsFlyerInitializer::firebaseAppInstanceId->clear();
    api->adsManager->GetObject().Destroy();
    auto& manager = SpawnWith<IronScrManager>();
    manager.Init();
    // At 9.5 seconds the manager is still waiting; at 10.5 it has gone on without an id and even
    // has a rewarded ad ready.
    RunSeconds(9.5);
    EXPECT_FALSE(manager.adsInitializationCompleted);
    RunSeconds(1);
    EXPECT_TRUE(manager.IsRewardAdReady());
}

TEST_F(LevelPlayTest, TheRemoteRecordMayGiveTheBannerToAdmob) {
    Remote("BannerConfig", "ShowOnlyAdmobBanner") = true;
    Launch();
    // The third round goes back to admob, so both directions of the switch are covered. The banner
    // of the manager that loses its turn has to disappear, and a "#1" would be a second card.
    for (const bool mediation : {false, true, false}) {
        api->ShowBanner(false, BannerPosition::Bottom, mediation);
        RunFrames(5);
        EXPECT_EQ(api->adsManager->HaveBannerAdsShowing(), mediation);
        EXPECT_EQ(api->admobAdsManager->HaveBannerAdsShowing(), !mediation);
        EXPECT_TRUE(IsUp("TestAdBanner") && !IsUp("TestAdBanner#1"));
    }
}

// Its banners always load and never appear.
class BlankBannerManager : public NetworkAdsManager {
public:
    BlankBannerManager() : NetworkAdsManager(AdMediation::ironSource, "") {
        // No network starts up behind this manager, so it declares itself ready; otherwise banner
        // requests would find it uninitialised.
        adsInitializationCompleted = true;
    }

private:
    void LoadBannerAdInit(BannerPosition, bool) override {
        // The results arrive through CallAfter, outside the call that asked for them, as a
        // network's callbacks would.
        CallAfter(0.01f, [this] { OnBannerLoaded("network"); });
    }
    void PresentBanner() override {
        CallAfter(0.01f, [this] { BannerAdShowFailEvent(AdMediation::ironSource); });
    }
    void PresentInterstitial() override {}
    void PresentRewarded() override {}
};

TEST_F(AdsTest, ABannerThatCannotBeDisplayedIsTriedFiveTimesForEachRequest) {
    Launch();
    api->adsManager = SpawnWith<BlankBannerManager>();
    // The counts run from the launch: five failures after the first request, ten after the second.
    // The limit therefore applies to each request, and the tries end within its two seconds.
    for (const int tries : {5, 10}) {
        api->ShowBanner();
        RunSeconds(2);
        EXPECT_THAT(States("banner", "ironSource"), Contains("ShowFailed").Times(tries));
        EXPECT_FALSE(api->HaveBannerShowing() || heard->bannerShowing.back());
    }
}

TEST_F(AdsTest, ThePlaceholdersCheckTheirSettingsAndShowNothing) {
    // One setting is empty and the other filled, so one warning is expected and the other must be
    // absent.
    settings["advertyApiKey"] = "";
    settings["admobNativeID"] = Json::Parse(R"(["native"])");
    Launch();
    SpawnWith<AdvertyManager>();
    const auto& native = SpawnWith<NativeAdsAdmobManager>();
    const auto& item = SpawnWith<AdvertyAdsItem>();
    Object& place = Spawn();
    place.SetActive(false);
    SpawnWith<DelayShowPositionAudioMobAd>([&](auto& delay) {
        delay.posAudio = place;
        delay.timeDelay = 2;
    });

    // The delay is 2 seconds: at 1.5 the place is still hidden, and at 2.5 it has been switched
    // on.
    RunSeconds(1.5);
    EXPECT_EQ(Logged("AdvertyApiKey is EMPTY"), 1);
    EXPECT_EQ(Logged("AdmobNativeId is EMPTY"), 0);
    EXPECT_THAT(native.admobNativeID, ElementsAre("native"));
    EXPECT_FALSE(item.GetObject().ActiveSelf() || place.ActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(place.ActiveSelf());
}

TEST_F(AdsTest, AManagerWithoutAdsOrNoneAtAllAnswersFalse) {
    Launch();
    // The second round has no manager at all, so the API itself must supply the false answers.
    for (AdsManager* manager : std::initializer_list<AdsManager*>{&SpawnWith<MaxManager>(), nullptr}) {
        api->adsManager = manager;
        EXPECT_EQ(AskInterstitial(), Answers{false});
        EXPECT_EQ(AskReward(), Answers{false});
        EXPECT_FALSE(api->InterAdReady());
        api->ShowBanner();
        EXPECT_FALSE(api->HaveBannerShowing());
    }
    // adsManager is still null from the last round, yet this interstitial appears, so the call
    // does not depend on it.
    api->ShowFullAdmob(nullptr, AnalyticID::LocationTracking::splash);
    Play({"until TestAdInterstitial"});
}

}  // namespace
