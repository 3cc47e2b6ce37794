/*
 * Checks the static getters of RemoteConfig once values have loaded, and that loading finishes
 * even when the network or a hook fails. Each test relaunches with scripted values, sets its hook
 * before spawning the component and then waits for the load. The last test runs it beside
 * FirebaseRemote, with both using the same service.
 */
#include "remote/sdk_remote_config.h"

#include "remote/firebase_remote.h"
#include "support/stand_in_test.h"

namespace {

using VantrelSDK::Runtime::RemoteConfig::RemoteConfig;
using namespace VantrelSDK::Runtime::RemoteConfig::DataTypes;

using SdkRemoteConfigTest = StandInTest;

TEST_F(SdkRemoteConfigTest, ServesRecordsAndPlainValuesOnceLoaded) {
    Relaunch(R"({"remoteConfig": {"AdsConfig": {"interstitialInterval": 12}, "Broken": "{", "Bare": "{",
                                  "count": 5000000000, "ratio": 0.5, "on": true, "text": "a\r\nb"}})");
    // Broken and Bare hold the same unreadable text, but only Broken gets a default: its Get falls
    // back to bannerSizeId 4, while Bare yields nothing.
    RemoteConfig::OnSetDefaultValues = [] { RemoteConfig::Add("Broken", AdsConfig{.bannerSizeId = 4}); };
    auto& config = SpawnWith<RemoteConfig>();
    int loads = 0;
    RemoteConfig::OnRemoteConfigLoaded->Add(config, [&] { ++loads; });
    std::optional<AdsConfig> ads;
    // The routine starts before anything has loaded and fills ads through a reference, so ads has
    // to stay alive until it ends.
    config.StartRoutine(RemoteConfig::WaitAndGet("AdsConfig", ads));
    ASSERT_TRUE(RunUntil([&] { return ads.has_value(); }, 0.5));

    EXPECT_TRUE(RemoteConfig::IsLoaded());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(ads->interstitialInterval, 12);
    // Five billion does not fit in 32 bits, so a narrower type on the way would change it.
    EXPECT_EQ(RemoteConfig::GetLong("count"), 5'000'000'000);
    EXPECT_EQ(RemoteConfig::GetDouble("ratio"), 0.5);
    EXPECT_TRUE(RemoteConfig::GetBoolean("on"));
    EXPECT_EQ(RemoteConfig::GetString("text"), "a\nb");
    EXPECT_FALSE(RemoteConfig::Get<NativeFullScreenConfig>("NativeFullScreenConfig"));
    // Checked before the bad reads below: a key that is simply absent gives an empty result
    // without an error.
    EXPECT_EQ(Logged("Failed to load remote data"), 0);

    EXPECT_EQ(RemoteConfig::Get<AdsConfig>("Broken").value().bannerSizeId, 4);
    EXPECT_FALSE(RemoteConfig::Get<AdsConfig>("Bare"));
    EXPECT_EQ(RemoteConfig::GetLong("text"), 0);
    // One error each for Broken, Bare and the text read as a number; falling back to a default
    // does not silence the error.
    EXPECT_EQ(Logged(Log::Level::Error, "Firebase: Failed to load remote data: "), 3);
}

TEST_F(SdkRemoteConfigTest, LoadsWithoutANetworkAndDespiteAFailingHook) {
    Relaunch(R"({"network": false})");
    // The hook throws during initialization, which is logged as an error but must not stop the
    // load.
    RemoteConfig::OnSetDefaultValues = [] { throw std::runtime_error("bad hook"); };
    SpawnWith<RemoteConfig>();
    RunSeconds(1);
    EXPECT_TRUE(RemoteConfig::IsLoaded());
    EXPECT_EQ(Logged(Log::Level::Warning, "Firebase: Task was-faulted: no network"), 1);
    EXPECT_EQ(Logged(Log::Level::Error, "Initialization failed: bad hook"), 1);
    EXPECT_EQ(Logged(Log::Level::Error, "FirebaseConfig is null"), 1);
}

class SdkRemoteConfigThreadsTest : public StandInTest {
protected:
    SdkRemoteConfigThreadsTest() { options.lockstep = false; }
};

TEST_F(SdkRemoteConfigThreadsTest, SharesTheServiceWithTheGamesComponent) {
    Relaunch(R"({"remoteConfig": {"AdsConfig": {"bannerSizeId": 2}}})");
    SpawnWith<FirebaseRemote>([](FirebaseRemote& remote) { remote.rateConfigDF.CanShow = true; });
    SpawnWith<RemoteConfig>();
    // With lockstep off either component may finish first, so the test waits for both.
    ASSERT_TRUE(
        RunUntil([] { return RemoteConfig::IsLoaded() && FirebaseRemote::IsFirebaseGetDataCompleted(); }));
    EXPECT_EQ(RemoteConfig::Get<AdsConfig>("AdsConfig").value().bannerSizeId, 2);
    // RateConfig is not among the scripted values, so this true is the default given to
    // FirebaseRemote, read back through the shared service.
    EXPECT_TRUE(RemoteConfig::Get<Vantrel::FirebaseService::RateConfig>("RateConfig").value().CanShow);
}

}  // namespace
