#include "ads/networks/yandex_app_open_manager.h"
#include "ads_test.h"
#include "services/local/local_yandex.h"

namespace {

using testing::ElementsAre;

class YandexTest : public AdsTest {
protected:
    YandexTest() { Remote("YandexAdConfig", "ShowAppOpenYandex") = true; }

    static YandexAppOpenManager& Yandex() { return *YandexAppOpenManager::Instance(); }
    // Sends the app back to the foreground and tells whether the ad is on screen right then, so
    // each call is a new return and not just a question.
    bool ReturnShowsAnAd() {
        ReturnToForeground();
        return IsUp("TestAdAppOpen");
    }
};

TEST_F(YandexTest, AReturnShowsAnAdAfterTheStartAdAndTheIntervalWhateverTheGatesSay) {
    Launch();
    API::SetIsRemoveAds(true);
    EXPECT_FALSE(ReturnShowsAnAd());
    // Until this flag says the start ad has had its turn, a return shows nothing.
    Yandex().isAppOpenStartGameShow = true;
    ASSERT_TRUE(ReturnShowsAnAd());
    EXPECT_TRUE(IsPlaying());

    // The interval counts from the dismissal.
    Play({"wait 20", "tap btnCloseAd", "wait 29"});
    EXPECT_FALSE(ReturnShowsAnAd());
    RunSeconds(1);
    EXPECT_TRUE(ReturnShowsAnAd());
    // Returns use the other unit, so the one for the start is still unused.
    EXPECT_TRUE(Yandex().IsAppOpenStartIsVaiable());
    EXPECT_THAT(States("app_open", "yandex"),
                ElementsAre("Loaded", "Loaded", "ShowSuccess", "Close", "Loaded", "ShowSuccess"));
}

TEST_F(YandexTest, TheStartUnitShowsOnceAndReportsToAllThreeImpressionEvents) {
    Remote("YandexAdConfig", "ListUnitIdAppOpen") = Json::Array{"remote-id"};
    Launch();
    // The remote list gives the start unit its id, while the unit for returns keeps the built-in
    // one.
    EXPECT_EQ(Logged("start_game InitAppOpen: ID:remote-id") + Logged("in_game InitAppOpen: ID:test-yandex"),
              2);
    Yandex().ShowAppOpen();
    Play({"tap btnCloseAd", "wait 1"});
    EXPECT_FALSE(Yandex().IsAppOpenStartIsVaiable());
    EXPECT_EQ(
        std::ranges::count_if(Reports().EventNames(),
                              [](const std::string& name) { return name.starts_with("ad_impression"); }),
        3);
    EXPECT_THAT(Reports().Values("ad_revenue_sdk", "value"), ElementsAre("0.01"));
}

TEST_F(YandexTest, AFailedSeriesIsReportedOnceAndAReturnStartsAnother) {
    services["ads"] = "no-fill";
    Launch();
    // The unit for returns tries three times, yet each of the two units reports a single
    // LoadFailed for its whole series.
    EXPECT_EQ(Logged("in_gameStartLoad"), 3);
    EXPECT_THAT(States("app_open", "yandex"), ElementsAre("LoadFailed", "LoadFailed"));

    Services::Get<StandInSettings>().ads = StandInSettings::Ads::Fill;
    Yandex().isAppOpenStartGameShow = true;
    // The network has ads again, but none is loaded yet. The first return starts a new series of
    // loads and the second shows the result.
    EXPECT_FALSE(ReturnShowsAnAd());
    EXPECT_TRUE(ReturnShowsAnAd());
}

// Hands each ad that loads to the test as well.
class TappedYandex : public YandexService, public Referable {
public:
    std::shared_ptr<YandexAppOpenAdLoader> CreateAppOpenAdLoader() override {
        const auto loader = LocalYandex().CreateAppOpenAdLoader();
        loader->loaded.Add(*this, [this](auto ad) { lastAd = ad; });
        return loader;
    }
    void ObserveAppState(const Referable&, std::function<void(bool)>) override {}

    // Weak, so the test does not keep the ad alive and ownership stays with the game. It follows
    // the latest ad that loaded, whichever unit asked for it.
    std::weak_ptr<YandexAppOpenAd> lastAd;
};

class YandexRevenueTest : public YandexTest {
protected:
    // The service is swapped before the game's objects exist, so they find this one when they
    // start.
    void BeforeObjects() override { network = Replace<YandexService, TappedYandex>(); }

    Ref<TappedYandex> network;
};

TEST_F(YandexRevenueTest, DataThatTellsNoRevenueReportsZero) {
    Launch();
    // A decimal comma, "nan", a missing field and broken JSON each still send a revenue event,
    // with the value 0.
    for (const char* data : {R"({"revenueUSD": "1.25"})", R"({"revenueUSD": "1,25"})",
                             R"({"revenueUSD": "nan"})", "{}", "{", ""}) {
        network->lastAd.lock()->impression.Emit(data);
    }
    RunFrames(5);
    std::vector<double> values;
    for (const Json& event : Reports().Events("ad_revenue_sdk"))
        values.push_back(event.At("value").AsDouble());
    EXPECT_THAT(values, ElementsAre(1.25, 0, 0, 0, 0, 0));
}

TEST_F(YandexRevenueTest, RevenueMayHaveBlanksAroundItAndASignBeforeIt) {
    Launch();
    // Escaped for the JSON around them.
    for (const char* revenue : {" 1.25", "+1.25", "1.25\\t", "\\n -0.5 ", "+-1", "+"}) {
        network->lastAd.lock()->impression.Emit(fmt::format(R"({{"revenueUSD": "{}"}})", revenue));
    }
    RunFrames(5);
    std::vector<double> values;
    for (const Json& event : Reports().Events("ad_revenue_sdk"))
        values.push_back(event.At("value").AsDouble());
    EXPECT_THAT(values, ElementsAre(1.25, 1.25, 1.25, -0.5, 0, 0));
}

}  // namespace
