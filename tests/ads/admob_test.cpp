#include "ads_test.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// Notes the ad units that are asked for, on their way to the stand-in.
class RecordingAdmob final : public AdmobService {
public:
    void RaiseAdEventsOnMainThread() override {}
    void SetRequestConfiguration(const RequestConfiguration&) override {}
    void Initialize(std::function<void(const std::string&)> done) override { inner_->Initialize(done); }
    std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& id, AdmobBannerView::Size size,
                                                      AdmobBannerView::Position position) override {
        return inner_->CreateBannerView(id, size, position);
    }
    void Load(AdmobFullScreenAd::Format format, const std::string& id, const AdRequest& request,
              LoadHandler done) override {
        // Noted before forwarding, so a request that then fails is listed too.
        asked[format].push_back(id);
        inner_->Load(format, id, request, done);
    }

    std::map<AdmobFullScreenAd::Format, std::vector<std::string>> asked;

private:
    std::shared_ptr<AdmobService> inner_ = Services::provided<AdmobService>;
};

class AdmobTest : public AdsTest {
protected:
    using enum AdmobFullScreenAd::Format;

    // Launch calls this before it adds the ad objects, so even their first loads are recorded.
    void BeforeObjects() override { asked = &Replace<AdmobService, RecordingAdmob>().asked; }

    std::map<AdmobFullScreenAd::Format, Texts>* asked = nullptr;
};

TEST_F(AdmobTest, AnAppOpenStartAdUsesTheStartGroupOnce) {
    Launch();
    EXPECT_TRUE(api->isShowAppOpenOrInterStartGame);
    api->admobAdsManager->ShowAdIfAvailable(true);
    Play({"tap btnCloseAd"});
    // The start ad's unit is asked for once. The load that follows its showing already uses the
    // resume group.
    EXPECT_THAT(asked->at(AppOpen), ElementsAre("test-app-open-start", "test-app-open-resume"));
    EXPECT_THAT(asked->at(Interstitial), ElementsAre("test-interstitial"));
}

TEST_F(AdmobTest, FailedLoadsRotateThroughTheGroupInUse) {
    services["ads"] = "no-fill";
    Remote("ApiInfor", "ShowAppOpenSplash") = false;
    settings["admobRewardVideoID"] = Json::Parse(R"(["r1", "r2"])");
    // Expected below: a later entry for the same placement replaces an earlier one, so "overruled"
    // is not requested, and an entry without ids leaves x and y in force.
    settings["admobInterstitialID"] = Json::Parse(R"([
        {"placement": "start_game", "adsIds": ["overruled"]},
        {"placement": "start_game", "adsIds": ["a", "b", "c"]},
        {"placement": "in_game", "adsIds": ["x", "y"]},
        {"placement": "in_game", "adsIds": []}])");
    Launch();
    // One load and four retries make five requests, which wrap around the two ids.
    EXPECT_THAT(asked->at(Rewarded), ElementsAre("r1", "r2", "r1", "r2", "r1"));
    EXPECT_EQ(asked->at(AppOpen), Texts(5, "test-app-open-resume"));

    // The index now stands past the end of the shorter group.
    api->isShowAppOpenOrInterStartGame = true;
    AskInterstitial();
    RunSeconds(1);
    // After a, b, c, a, b the next place would be index 2, which x and y do not have. The second
    // round still has to begin at x.
    EXPECT_THAT(asked->at(Interstitial), ElementsAre("a", "b", "c", "a", "b", "x", "y", "x", "y", "x"));
}

TEST_F(AdsTest, TheAppOpenAdPausesTheGameAndShowsOncePerInterval) {
    Launch();
    ReturnToForeground();
    EXPECT_TRUE(IsUp("TestAdAppOpen") && IsPaused());
    ReturnToForeground();
    EXPECT_TRUE(IsUp("TestAdAppOpen") && IsPaused());
    Play({"tap btnCloseAd"});
    EXPECT_TRUE(IsPlaying());
    ReturnToForeground();
    // The second RequestShow is the return while the ad is already up, so no second ShowSuccess
    // follows. The last one comes after closing, with a new ad loaded, but too soon after the
    // first showing.
    EXPECT_THAT(States("app_open"),
                ElementsAre("RequestLoad", "Loaded", "RequestShow", "ShowSuccess", "RequestShow", "Close",
                            "RequestLoad", "Loaded", "RequestShow"));
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "ad_format"), ElementsAre("app_open"));

    // A guard popup that opens meanwhile outlasts it.
    RunSeconds(30);
    ReturnToForeground();
    Hold guard = Time::Freeze();
    Play({"tap btnCloseAd"});
    // Closing the ad ends only its own pause. The guard's hold keeps time at 0 until it is
    // released.
    EXPECT_EQ(Time::Scale(), 0);
    guard.Release();
    EXPECT_TRUE(IsPlaying());
}

TEST_F(AdsTest, NoAppOpenAdShowsOverAnotherAdOrOnceItIsStale) {
    Launch();
    AskReward();
    ReturnToForeground();
    Play({"tap btnCloseAd"});

    Calendar::SetNow(Calendar::Now().AddSeconds(4 * 3600));
    ReturnToForeground();
    // The third and fourth RequestShow stages differ in cause: the first return finds the rewarded
    // ad up, and the second finds an ad four hours old, which is loaded anew instead of shown.
    EXPECT_THAT(States("app_open"),
                ElementsAre("RequestLoad", "Loaded", "RequestShow", "RequestShow", "RequestLoad", "Loaded"));
}

TEST_F(AdsTest, AnAppOpenAdThatFailsIsReplaced) {
    services["ads"] = "show-fails";
    Launch();
    // Twice, because a second ShowFailed can come only if another ad was loaded after the first
    // failure.
    for (int time = 0; time < 2; ++time) ReturnToForeground();
    EXPECT_THAT(States("app_open"), Contains("ShowFailed").Times(2));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(AdsTest, YandexTakesTheReturnToTheForegroundButNotTheStartAd) {
    Remote("YandexAdConfig", "ShowAppOpenYandex") = true;
    Launch();
    ReturnToForeground();
    EXPECT_FALSE(IsUp("TestAdAppOpen"));
    api->admobAdsManager->ShowAdIfAvailable(true);
    EXPECT_TRUE(IsUp("TestAdAppOpen"));
}

TEST_F(AdsTest, TheCohortDayCountsDaysPlayed) {
    // The day rises by one when the date is later than the last one counted. Two hours across
    // midnight give 1, a clock set back to 30 December leaves it at 1, and a gap of two months
    // adds one, not sixty.
    for (const auto& [now, day] : {std::pair{"2026-12-31T09:00:00", 0},
                                   {"2026-12-31T23:00:00", 0},
                                   {"2027-01-01T01:00:00", 1},
                                   {"2026-12-30", 1},
                                   {"2027-03-01", 2}}) {
        options.now = DateTime::Parse(now);
        Relaunch();
        SpawnWith<AdmobManager>();
        RunFrames();
        EXPECT_EQ(AdmobManager::CurrentCohortDay(), day) << now;
    }
}

}  // namespace
