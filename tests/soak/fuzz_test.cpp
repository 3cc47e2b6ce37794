/*
 * Feeds spoilt saves, preferences, remote values, pictures, feeds and service settings to the game
 * and plays on to see that it copes. Most tests build sound data first, complete enough to have
 * something to spoil, pass it through the mutator, and write it to the data folder or serve it
 * from a loopback server. Three of them then tour the scenes with random input, while the older
 * feed and the device list are driven directly. Files in the data folder must be written while no
 * engine runs, or before it starts, for the start to read them.
 */
#include <algorithm>

#include "ads/promotion/more_game_button.h"
#include "analytics/qorb_utils.h"
#include "engine/assets/resources.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "game/start/scene_load_manager.h"
#include "player/game_data.h"
#include "player/save_utility.h"
#include "remote/firebase_remote.h"
#include "services/local/stand_in_settings.h"
#include "soak/mutator.h"
#include "soak/soak_test.h"
#include "support/loopback_server.h"

using namespace Vantrel::FirebaseService;
using namespace Vantrel::SaveData;

namespace {

// A veteran's record: no list is empty, so that each has something to spoil.
DataField PlayedRecord() {
    DataField record;
    record.firtsNomal = true;
    record.DayDailyReward = 2;
    record.ListClaimReward = {-1, 0, 1, 2};
    record.ListTypeMixModel.assign(4, kFirstMix);
    record.DictLevelPlayInfoData.SetItem(1, {.levelId = 1});
    for (const auto mode : EnumValues<AnalyticID::GameModeName>())
        record.DictGameModePlayInfoData.SetItem(mode, {});
    record.ListCharacterBeatUnlockedID = record.ListCharacterBeatHorrorUnlockedID = {8};
    return record;
}

// Gives the record all its members, each in its own type.
template <class Record>
void Complete(Json& record) {
    // A null becomes a default record; anything else goes through the type and back, so that
    // members it lacked appear with their defaults. The mutator spoils only what is present and
    // would never touch an absent member.
    record = Json::From(record.IsNull() ? Record() : record.As<Record>());
}

class FuzzTest : public SoakTest {
protected:
    // Held pictures and feeds carry over; the largest sound picture decodes in a fraction of this.
    FuzzTest() { options.longestSettle = std::chrono::seconds(1); }

    void WriteData(const std::string& file, const std::string& text) const {
        Files::Write(options.dataFolder + "/" + file, text);
    }

    std::string ServedPicture() {
        const std::string path = fmt::format("/picture{}", pictures_++);
        // A hanging path stands for a download that never ends. The running number gives every
        // picture its own path, so that a later one does not replace an earlier one.
        OneIn(30) ? server.Hang(path) : server.Serve(path, mutator.Picture());
        return server.Url(path);
    }

    // Every ad is on, and the pictures are downloads.
    Json SoundRemoteValues() {
        Json values = Resources::Load<Json>("RemoteDefaults");
        const Json allAds = AllAds();
        // A record from the all-ads settings replaces the default one whole; the two are not
        // merged.
        for (const auto& [key, record] : allAds.At("remoteConfig").AsMembers()) values[key] = record;
        Complete<ApiInfor>(values["ApiInfor"]);
        Complete<GameRemote>(values["GameRemote"]);
        Complete<ShowAdConfig>(values["ShowAdConfig"]);
        Complete<NativeBannerConfig>(values["NativeBannerConfig"]);
        Complete<NativeImmersiveConfig>(values["NativeImmersiveConfig"]);
        // The mutator leaves an empty list empty, so these lists get elements before they are
        // spoilt.
        values["StoreConfig"]["ListVersion"] = Json::Array{Device::AppVersion()};
        values["BannerConfig"]["CollapsibleBannerID"] = Json::Array{"collapsible"};
        Complete<BannerConfig>(values["BannerConfig"]);
        values["YandexAdConfig"]["ListUnitIdAppOpen"] = Json::Array{"a", "b"};
        Complete<YandexAdConfig>(values["YandexAdConfig"]);

        Json::Array games = values["moregameInfor"]["Moregames"].AsArray();
        // The list is a copy, so it has to be put back into the values after the links are
        // changed.
        for (Json& game : games) {
            for (const char* link : {"IconLink", "FullLink", "FullPortraitLink"})
                game[link] = ServedPicture();
        }
        values["moregameInfor"]["Moregames"] = games;
        values["MoreGameInPubScale"]["ListImageLink"] = Json::Array{ServedPicture()};
        return values;
    }

    // Remote key to text.
    Json SpoiltRemoteValues() {
        Json values = SoundRemoteValues();
        Json spoilt;
        // Each record becomes a string of JSON inside the outer object, and may be damaged as text
        // as well as in its values.
        for (const auto& [key, record] : values.AsMembers()) spoilt[key] = mutator.Text(record, 0.25f);
        // A game that is told to wait for a year does right to wait.
        Json api = mutator.Mutate(values["ApiInfor"], 0.25f);
        for (const char* wait :
             {"TimeLoading", "MaxTimeWaitLoadAdsSceneStart", "MaxTimeWaitLoadAppOpenSceneStart"}) {
            const Json* seconds = api.Find(wait);
            // The mutator may have dropped the member or changed its type, so both are checked
            // first. Only long waits are cut: 2147483647 becomes 3, while -1 stays as it is.
            if (seconds && seconds->IsNumber()) api[wait] = std::min(seconds->AsDouble(), 3.0);
        }
        // Replaces the text that the loop made for this key. It is dumped directly because a
        // garbled text could bring a long wait back after the cap.
        spoilt["ApiInfor"] = api.Dump();
        return spoilt;
    }

    // Starts the game and lets the monkey loose on each of its scenes.
    void Tour(const Json& services) {
        Start("", services.Dump());
        // Not reaching Home after the start ends the tour without an assertion here; not getting
        // back from a scene fails the test.
        if (!GoHome()) return;
        for (const char* scene :
             {SceneLoadManager::nameSceneHome, SceneLoadManager::nameSceneMonterMix,
              SceneLoadManager::nameSceneGameBeat, SceneLoadManager::nameSceneGameGuessVoice,
              SceneLoadManager::nameSceneGameGuessEmoji}) {
            Open(scene);
            // The five scenes share one budget of frames, a fifth each.
            Roam(Frames(600) / 5);
            ASSERT_TRUE(GoHome());
        }
    }

    // Built on the fixture's random, so that the damage follows from the same seed as the play.
    Mutator mutator{random};
    LoopbackServer server;

private:
    int pictures_ = 0;
};

TEST_F(FuzzTest, SavesAndPreferences) {
    Restart();
    const DataField record = PlayedRecord();
    const auto spoil = [this](eData key, const Json& value) {
        // The text is spoilt before it is encoded, so the damage lies in the JSON and not in the
        // encoding around it.
        Files::Write(SaveFile::PathOf(key),
                     SaveFile::ToByte(mutator.Text(Json::Members{{"value", value}}, 0.4f)));
    };
// The list macro applies this to each saved field. It relies on the eData key and the record's
// member having the same name.
#define SPOIL(Type, Name, ...) spoil(eData::Name, Json::From(record.Name));
    SAVED_FIELDS(SPOIL)
#undef SPOIL
    engine.reset();
    // The engine is already gone, so its shutdown cannot write its own preferences over these.
    WriteData("preferences.json", mutator.Text(Json::Parse(R"({
        "mixbeat": 1, "ClaimReward": 0, "TimeDailyReward": "639346176000000000", "FirstOpenMoreGame": 1,
        "FirstOpenDateKey": "2027-01-01", "LastSessionDate": "2027-01-05", "SessionCount": 3,
        "CurrentPlayDay": 739984, "CurrentCohortDay": 3, "ShowedATT": 1, "TestConsentGiven": 1})"),
                                               0.4f));
    Tour(OneIn(2) ? AllAds() : Json::Members());
}

TEST_F(FuzzTest, RemoteValuesFeedsAndPictures) {
    options.editor = OneIn(5);
    WriteData("preferences.json", R"({"FirstOpenMoreGame": 1})");
    // Spoilt twice: first each record within its own text, then, lightly, the outer object that
    // holds those texts. The served values below are made afresh, so the two sets differ in their
    // damage.
    WriteData("remote-config.json", mutator.Text(SpoiltRemoteValues(), 0.05f));
    // When the fetch fails or never ends, the game plays on the values that were activated before.
    const std::string remote = mutator.Text(SpoiltRemoteValues(), 0.05f);
    // A quarter of the runs never get an answer, and a third of the others get status 500. That
    // leaves 3/4 x 2/3, or half of them, with a successful fetch.
    OneIn(4) ? server.Hang("/remote") : server.Serve("/remote", remote, OneIn(3) ? 500 : 200);
    Tour(Json::Members{{"remoteConfigUrl", server.Url("/remote")},
                       {"mainManager", OneIn(2) ? "admob" : "levelplay"},
                       {"ads", OneIn(2) ? "fill" : "chaos"}});
    // The engine may be missing if the start did not succeed.
    if (engine) Screenshot();
}

TEST_F(FuzzTest, TheServicesFile) {
    const Json sound = Json::Parse(R"({"remoteConfigUrl": "", "consentRequired": false, "ads": "chaos",
                                       "mainManager": "levelplay", "adAutoCloseSeconds": 1.5})");
    // Begins as the sound settings, so there is something to start with even if every round is
    // refused.
    Json accepted = sound;
    for (int round = 0; round < 200; ++round) {
        try {
            const Json services = Json::Parse(mutator.Text(sound, 0.5f));
            // Only the conversion matters, not its result: it throws on a value of the wrong type.
            // An exception other than JsonError escapes the loop and fails the test.
            services.As<StandInSettings>();
            accepted = services;
        } catch (const JsonError&) {
            // The game says so in one line and does not start.
        }
    }
    // Added after the rounds, so the ad records reach the game unspoilt.
    accepted["remoteConfig"] = AllAds().At("remoteConfig");
    Tour(accepted);
}

TEST_F(FuzzTest, TheOlderFeedAndTheTestDeviceList) {
    using namespace VantrelSDK::Runtime::Analytics;
    Restart();
    for (int round = 0; round < 10; ++round) {
        const MoreGameButton::MoreGameInfo game{"com.bopplet.other", "Other", ServedPicture()};
        server.Serve("/feed", mutator.Text(Json::From(MoreGameButton::ConfigData{game, {game, game}}), 0.3f));
        // Builds the button's parts by hand: each slot needs an icon, a button and a name, and the
        // icon node serves as both of the first two.
        Object& promotion = Spawn([&](ui::Node node) {
            auto& feed = node.Add<MoreGameButton>();
            feed.urlJson = server.Url("/feed");
            const ui::Node canvas = node.AddCanvas("canvas", 0);
            for (int slot = 0; slot < MoreGameButton::kSlots; ++slot) {
                const ui::Node icon = canvas.AddImage("icon", Sprite()).Size(200, 200).Clickable();
                feed.icons[slot] = icon;
                feed.buttons[slot] = icon;
                feed.names[slot] = icon.AddLabel("name", "", 30).Stretch();
            }
        });

        // The path must match the request that the lookup below makes for the sheet named "list".
        server.Serve("/v4/spreadsheets/list/values/A1:A100",
                     mutator.Text(Json::Parse(R"({"values": [["first", "note"], ["second"]]})"), 0.5f));
        bool answered = false;
        QorbUtils::GetTestDevices({.serviceAddress = server.Url(""), .spreadsheetId = "list"},
                                  [&](const auto&) { answered = true; });
        RunFrames(10);
        // However the text was spoilt, the callback must come within ten frames. It writes to a
        // local of this round, so it must not come after the round has ended.
        ASSERT_TRUE(answered);
        Tap(promotion.GetInChildren<Button>()->GetObject());
        // Removes the promotion, so that the next round's tap finds a button that has read the new
        // feed.
        promotion.Destroy();
    }
}

// What the fuzzers come across only now and then.
using SpoiltDataTest = FuzzTest;

// Counters already at INT32_MAX must not be raised when a scene is played or a session begins, as
// one more would overflow a signed int.
TEST_F(SpoiltDataTest, CountsAtTheirLimitStayThere) {
    Restart();
    auto& player = SpawnWith<GameData>();
    player.SetGameModePlayInfoData(AnalyticID::GameModeName::beat_normal, {INT32_MAX});
    engine.reset();
    // Written between two engines: the last one can no longer overwrite it, and the next one reads
    // it at its start.
    WriteData(
        "preferences.json",
        R"({"LastSessionDate": "2027-01-05", "SessionCount": 2147483647, "CurrentCohortDay": 2147483647})");
    Start(SceneLoadManager::nameSceneGameBeat);
    Drive("until GameBeatMenu\nwait 0.5");
    EXPECT_EQ(GameData::Instance()->GetGameModePlayInfoData(AnalyticID::GameModeName::beat_normal).timesPlay,
              INT32_MAX);
    EXPECT_EQ(Preferences::GetInt("SessionCount"), INT32_MAX);
    EXPECT_EQ(Preferences::GetInt("CurrentCohortDay"), INT32_MAX);
}

}  // namespace
