/*
 * Starts FirebaseRemote against scripted services and checks which records its getters serve
 * before, during and after a fetch. Launch restarts the app from a JSON description and spawns the
 * component with known defaults; Completes then waits for the static flag that marks the end of
 * the chain. The later fixture turns lockstep off and serves values over loopback HTTP, so that
 * thread timing and shutdown come into play.
 */
#include "remote/firebase_remote.h"

#include <future>

#include "remote/firebase_messaging.h"
#include "services/local/local_remote_config.h"
#include "support/loopback_server.h"
#include "support/stand_in_test.h"

namespace {

using Vantrel::FirebaseService::FirebaseMessaging;

class FirebaseRemoteTest : public StandInTest {
protected:
    FirebaseRemote& Launch(std::string_view services) {
        Relaunch(services);
        return SpawnWith<FirebaseRemote>([](FirebaseRemote& remote) {
            remote.SetDefaultRecords(Json::Parse(R"({
                "ApiInfor": {"InterstitialInterval": 30, "UseGDPR": true},
                "RateConfig": {"CanShow": true, "CountShowBeatMode": 3},
                "StoreConfig": {"ListVersion": ["1.0"]},
                "InterNextStep": {"IsShowNextStep": true}})"));
        });
    }
    bool Completes() { return RunUntil(FirebaseRemote::IsFirebaseGetDataCompleted); }
};

TEST_F(FirebaseRemoteTest, WithoutANetworkTheFlagsRiseAndTheDefaultsStand) {
    // The scripted RateConfig is empty and would turn CanShow off if it were applied, so CanShow
    // staying true shows that the default was kept.
    auto& remote = Launch(R"({"network": false, "remoteConfig": {"RateConfig": {}}})");
    EXPECT_FALSE(FirebaseRemote::IsFirebaseInitCompleted());
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(FirebaseRemote::IsFirebaseInitCompleted());
    EXPECT_EQ(Json::From(remote.GetApiInfor()).Dump(), remote.CopyDefaultValue(0));
    EXPECT_EQ(remote.GetApiInfor().InterstitialInterval, 30);
    EXPECT_TRUE(remote.GetRateConfig().CanShow);
    EXPECT_EQ(Logged("Tag Vantrel log Fetch failed for unknown reason"), 1);
}

TEST_F(FirebaseRemoteTest, AFailedStartUpCheckStillEndsTheChain) {
    // The scripted check stays open until End is called, so 30 seconds of running leave the flag
    // down.
    auto& startup = Replace<StartupService, ScriptedStartup>();
    SpawnWith<FirebaseRemote>();
    RunSeconds(30);
    EXPECT_FALSE(FirebaseRemote::IsFirebaseInitCompleted());
    startup.End(DependencyStatus::Disabled);
    EXPECT_TRUE(Completes());
}

TEST_F(FirebaseRemoteTest, AGoodKeyReplacesItsWholeRecordAndABadKeyKeepsIt) {
    auto& remote = Launch(R"({"remoteConfig": {
        "ApiInfor": "{not json",
        "StoreConfig": {"ListVersion": 7},
        "InterNextStep": "",
        "RateConfig": {"CountShowGuessVoiceMode": 5, "canShow": true},
        "IAPId": "{\r\n\"RemoveAds\": \"no\r_ads\"}",
        "ItemBeatHorrorCharacterConfig": {"listItemBeatCharacter": [{"Id": 7, "RewardAdCount": 2}]}}})");
    // Taken before the values arrive, yet it still reads 3 at the end: an arriving record must not
    // be written over one that callers may hold by reference.
    const auto& early = remote.GetRateConfig();
    ASSERT_TRUE(Completes());

    EXPECT_EQ(remote.GetApiInfor().InterstitialInterval, 30);
    EXPECT_THAT(remote.GetStoreConfig().ListVersion, testing::ElementsAre("1.0"));
    EXPECT_TRUE(remote.GetInterNextStep().IsShowNextStep);
    EXPECT_EQ(Logged(Log::Level::Error, "") + Logged(Log::Level::Warning, ""), 0);

    // A fetched record starts from blank fields, not from the defaults: CanShow and
    // CountShowBeatMode go from true and 3 to false and 0. The key canShow sets nothing because
    // its case differs.
    EXPECT_EQ(
        Json::From(remote.GetRateConfig()).Dump(),
        R"({"CanShow":false,"CountShowBeatMode":0,"CountShowGuessEmojiMode":0,"CountShowGuessVoiceMode":5})");
    // Carriage returns have to go before parsing, as a raw one inside a JSON string is invalid.
    EXPECT_EQ(remote.GetIAPId().RemoveAds, "no_ads");
    EXPECT_EQ(remote.GetItemBeatHorrorCharacterConfig().listItemBeatCharacter.at(0).RewardAdCount, 2);
    EXPECT_EQ(early.CountShowBeatMode, 3);
}

TEST_F(FirebaseRemoteTest, ActivatedValuesOutlastTheRun) {
    Launch(R"({"remoteConfig": {"RateConfig": {"CountShowBeatMode": 8}}})");
    ASSERT_TRUE(Completes());
    auto& offline = Launch(R"({"network": false})");
    // The default is 3 and there is no network, so 8 can only come from what the first run
    // activated.
    EXPECT_TRUE(RunUntil([&] { return offline.GetRateConfig().CountShowBeatMode == 8; }));
}

TEST_F(FirebaseRemoteTest, OthersAddTheirKeysAndADuplicateFetchesNothing) {
    FirebaseRemote::OnSetDefault.Add(Launch("{}"),
                                     [](RemoteValues& defaults) { defaults["extra"] = "mine"; });
    SpawnWith<FirebaseRemote>();
    ASSERT_TRUE(Completes());
    EXPECT_EQ(Services::Get<RemoteConfigService>().GetText("extra"), "mine");
    // The earlier duplicate came before the fetch ended, this one comes after; the single
    // completion line covers both.
    SpawnWith<FirebaseRemote>();
    RunFrames(5);
    EXPECT_EQ(Logged("Fetch completed successfully!"), 1);
}

TEST_F(FirebaseRemoteTest, ThePushTokenIsAskedForOnlyWhenTheRecordSaysSoAndIsNeverLogged) {
    auto& remote = Launch(R"({"remoteConfig": {"FirebaseConfig": {"LogFirebaseMessagingToken": true}}})");
    int tokens = 0;
    FirebaseMessaging::EventOnTokenReceived = [&](const TokenReceivedEvent&) { ++tokens; };
    SpawnWith<FirebaseMessaging>();
    RunSeconds(1);
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(Logged(FirebaseMessaging::FirebaseMessagingToken()), 0);

    // Going back to the defaults drops the fetched flag, so the next request logs the permission
    // but brings no second token.
    remote.InitDefault();
    remote.RequestPermissionAsync();
    RunSeconds(1);
    EXPECT_EQ(Logged("Firebase request permission async: "), 1);
    EXPECT_EQ(tokens, 1);
}

class FirebaseRemoteThreadsTest : public FirebaseRemoteTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp.
    FirebaseRemoteThreadsTest() { options.lockstep = false; }
    std::string From(const std::string& path) {
        return R"({"remoteConfigUrl": ")" + server.Url(path) + "\"}";
    }

    LoopbackServer server;
};

TEST_F(FirebaseRemoteThreadsTest, ReadersSeeOnlyWholeRecordsWhileValuesArriveOverHttp) {
    server.Serve("/values", R"({"StoreConfig": {"ForceUpdate": true, "ListVersion": ["2.0", "2.1"]}})");
    auto& remote = Launch(From("/values"));
    ASSERT_TRUE(RunUntil([&] {
        // Both fields are read through one reference, since two getter calls could straddle the
        // arrival of a new record. The default pairs false with one version and the served record
        // pairs true with two, so any other pairing is a torn read.
        const auto& store = remote.GetStoreConfig();
        EXPECT_EQ(store.ListVersion.size(), store.ForceUpdate ? 2u : 1u);
        return FirebaseRemote::IsFirebaseGetDataCompleted();
    }));
    EXPECT_TRUE(remote.GetStoreConfig().ForceUpdate);
}

TEST_F(FirebaseRemoteThreadsTest, AServerErrorLeavesTheDefaults) {
    server.Serve("/values", R"({"RateConfig": {}})", 500);
    auto& remote = Launch(From("/values"));
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(remote.GetRateConfig().CanShow);
}

TEST_F(FirebaseRemoteThreadsTest, TheWorkerMayOutliveTheComponent) {
    // Holds the worker up just before it reads the records.
    struct Slow : LocalRemoteConfig {
        Slow() : LocalRemoteConfig({}) {}
        void SetDefaults(RemoteValues defaults, std::function<void()> done) override {
            pushed = true;
            // Wrapping the callback blocks it until the test releases it, which leaves time to
            // destroy the component first. The future can be taken only once, so this service
            // supports a single SetDefaults call.
            LocalRemoteConfig::SetDefaults(std::move(defaults), [this, done] {
                release.get_future().wait();
                done();
            });
        }
        bool pushed = false;
        std::promise<void> release;
    };
    auto& service = Replace<RemoteConfigService, Slow>();
    auto& remote = SpawnWith<FirebaseRemote>();
    ASSERT_TRUE(RunUntil([&] { return service.pushed; }));
    remote.GetObject().Destroy();
    RunFrames();
    service.release.set_value();
    Worker::SettleAll();
    RunFrames(2);
    // The log line shows that the worker went on to the records after the component was gone,
    // while the flag stays down.
    EXPECT_EQ(Logged("key InterNextStep"), 1);
    EXPECT_FALSE(FirebaseRemote::IsFirebaseGetDataCompleted());
}

TEST_F(FirebaseRemoteThreadsTest, AFetchThatNeverEndsDoesNotHoldUpTheExit) {
    server.Hang("/values");
    Launch(From("/values"));
    // The request must have reached the server before the engine goes, or there would be no fetch
    // in flight to hold up the exit.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    engine.reset();
    EXPECT_FALSE(FirebaseRemote::IsFirebaseGetDataCompleted());
}

}  // namespace
