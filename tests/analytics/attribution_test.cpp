/*
 * These tests cover the start of AppsFlyer, the Firebase id it fetches, and the attribution and
 * revenue data that pass through it. Start() spawns the remote config and the initializer; tests
 * that need control over Firebase first replace the startup service with a scripted one. What the
 * partner receives is read back from its own record file, while user properties come from the
 * ordinary reports.
 */
#include "analytics/apps_flyer_bootstrap.h"
#include "analytics/apps_flyer_initializer.h"
#include "analytics/consent_state.h"
#include "analytics/sdk_tracking_manager.h"
#include "engine/assets/resources.h"
#include "remote/firebase_remote.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

using Hub = VantrelSDK::Runtime::Analytics::TrackingManager;
using testing::ElementsAre;
using VantrelSDK::Runtime::Analytics::Adapters::AppsFlyerInitializer;

class AttributionTest : public StandInTest {
protected:
    // Anything that must hold at the start, such as consent, replaced services or overridden
    // settings, has to be set before this call, because the frames at its end let the initializer
    // run.
    void Start() {
        SpawnWith<FirebaseRemote>();
        SpawnWith<AppsFlyerInitializer>();
        RunFrames();
    }
    // The partner's records lie in a file of their own, apart from the game's analytics events.
    static Reports Partner() { return Reports("attribution.jsonl"); }
};

TEST_F(AttributionTest, StartsWithoutWaitingForConsentAndFetchesTheIdWhenFirebaseIsThere) {
    auto& startup = Replace<StartupService, ScriptedStartup>();
    Start();
    // Consent changes only after the start. The record below still says false and null, which
    // shows that the partner did not wait for it.
    ConsentState::isUserSubjectToGDPR = true;
    RunSeconds(3);
    EXPECT_EQ(*AppsFlyerInitializer::firebaseAppInstanceId, "");
    startup.End(DependencyStatus::Available);
    // The id stays empty until Firebase reports itself available, and is there shortly afterwards.
    RunSeconds(0.3);
    EXPECT_NE(*AppsFlyerInitializer::firebaseAppInstanceId, "");
    EXPECT_THAT(
        Partner().Values("start", "consent"),
        ElementsAre(
            R"({"subjectToGdpr":false,"dataUsage":null,"adsPersonalization":null,"adStorage":null})"));
    // The developer key must not appear in the log.
    EXPECT_EQ(Logged("test-dev-key"), 0);
}

TEST_F(AttributionTest, AnEndedConsentStepIsPassedOn) {
    // Set before Start() this time, so the start record carries the consent values and no nulls.
    ConsentState::isUserSubjectToGDPR = true;
    Start();
    EXPECT_THAT(
        Partner().Values("start", "consent"),
        ElementsAre(
            R"({"subjectToGdpr":true,"dataUsage":true,"adsPersonalization":true,"adStorage":false})"));
}

TEST_F(AttributionTest, GivesUpOnFirebaseAfterTenSeconds) {
    const char* timeout = "Error getting Firebase instance ID: Timeout waiting for Firebase instance";
    Replace<StartupService, ScriptedStartup>();
    Start();
    // Firebase never answers here. The error is absent at 9.9 seconds and present once by 11.9, so
    // the wait gives up once and does not repeat.
    RunSeconds(9.9);
    EXPECT_EQ(Logged(timeout), 0);
    RunSeconds(2);
    EXPECT_EQ(Logged(timeout), 1);
}

TEST_F(AttributionTest, WithoutADevKeyNothingStarts) {
    // Settings without any members hold no key. The start fails with an error before anything
    // reaches the partner, and no id is fetched.
    Resources::Override("VantrelAnalyticsSettings", Json::Members());
    Start();
    RunSeconds(1);
    EXPECT_EQ(Logged(Log::Level::Error, "Failed to initialize AppsFlyer"), 1);
    EXPECT_THAT(Partner().Lines(), testing::IsEmpty());
    EXPECT_EQ(*AppsFlyerInitializer::firebaseAppInstanceId, "");
}

TEST_F(AttributionTest, OnlyTheFirstConversionDataBecomeUserProperties) {
    // Without a network the partner reports a failure by itself, which is the warning at the end.
    // The conversion data come only from the two direct calls.
    Relaunch(R"({"network": false})");
    Start();
    auto& bootstrap = *Scenes::Find<AppsFlyerBootstrap>();
    bootstrap.onConversionDataSuccess(R"({"media_source": "poster", "adgroup": 12})");
    // The second set is ignored as a whole: even its campaign, which the first one lacked, does
    // not become a property. The number 12 from the first is stored as text.
    bootstrap.onConversionDataSuccess(R"({"media_source": "radio", "campaign": "spring"})");
    RunSeconds(1);
    const Reports reports;
    EXPECT_EQ(reports.Property("attribution_id"), Services::Get<AttributionService>().DeviceId());
    EXPECT_EQ(reports.Property("af_media_source"), "poster");
    EXPECT_EQ(reports.Property("af_adgroup"), "12");
    EXPECT_EQ(reports.Property("af_campaign"), "");
    EXPECT_EQ(Logged(Log::Level::Warning, "AppsFlyer onConversionDataFail: no network"), 1);
}

TEST_F(AttributionTest, AnAppOpenedAgainStartsItsPartnerAfresh) {
    Start();
    RunSeconds(1);
    ASSERT_NE(*AppsFlyerInitializer::firebaseAppInstanceId, "");
    // This time Firebase never answers.
    Relaunch();
    Replace<StartupService, ScriptedStartup>();
    Start();
    RunSeconds(1);
    // The id is static, so it would outlive the relaunch if it were not cleared.
    EXPECT_EQ(*AppsFlyerInitializer::firebaseAppInstanceId, "");
    // Revenue reaches the partner even though the id never arrives.
    Hub::TrackAdRevenue(Hub::AdNetworkType::None, Hub::AdTypes::banner, 0.5, "net", "USD", "unit");
    EXPECT_THAT(Partner().Values("ad_revenue", "mediation_network"), ElementsAre("Custom"));
}

TEST_F(AttributionTest, RevenueReachesThePartner) {
    using enum Hub::AdNetworkType;
    Start();
    Hub::TrackIAPRevenue(1.99, "EUR", "pack", "transaction", "receipt");
    // Each network is sent under the partner's name for it: pubscale counts as GoogleAdMob, and
    // None becomes Custom.
    for (const auto network : {None, pubscale, ironSource}) {
        Hub::TrackAdRevenue(network, Hub::AdTypes::native_banner, 0.5, "net", "USD", "unit");
    }
    EXPECT_THAT(Partner().Values("af_purchase", "af_revenue"), ElementsAre("1.99"));
    EXPECT_THAT(Partner().Values("ad_revenue", "mediation_network"),
                ElementsAre("Custom", "GoogleAdMob", "IronSource"));
    // Native banners are passed on as plain banners.
    EXPECT_THAT(Partner().Values("ad_revenue", "ad_type"), testing::Each("banner"));
}

}  // namespace
