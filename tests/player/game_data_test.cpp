#include "player/game_data.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "player/save_game_data.h"
#include "support/engine_test.h"
#include "support/kill_while_writing.h"
#include "support/not_a_file.h"

using namespace Vantrel::SaveData;
using AnalyticID::GameModeName;
using testing::ElementsAre;

namespace {

class GameDataTest : public EngineTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(options.dataFolder);
        Files::Write(options.dataFolder + "/device-id", "Bop");
        EngineTest::SetUp();
        data = SpawnWith<GameData>();
    }
    void Relaunch() {
        Restart();
        data = SpawnWith<GameData>();
    }

    static std::string Stored(eData key) {
        return SaveFile::ByteToString(Files::Read(SaveFile::PathOf(key)));
    }
    static void Store(eData key, std::string text) {
        Files::Write(SaveFile::PathOf(key), SaveFile::ToByte(text));
    }
    static std::map<eData, std::string> AllStored() {
        std::map<eData, std::string> all;
        for (const eData key : EnumValues<eData>()) {
            if (key != eData::None) all[key] = Stored(key);
        }
        return all;
    }

    Ref<GameData> data;
};

TEST_F(GameDataTest, AFirstStartWritesEveryDefaultInTheFixedFormat) {
    EXPECT_TRUE(GameData::allDataLoaded);
    EXPECT_THAT(LogLines(), ElementsAre("All Data Loaded!!!"));
    EXPECT_EQ(Files::List(Device::DataFolder(), ".dat").size(), 56u);

    // "Coin" and {"value":0} under the key "Bop".
    EXPECT_EQ(Files::Read(Device::DataFolder() + "/102544.dat"), "9M\x06#\x03\x05'MJr\x12");
    EXPECT_EQ(Stored(eData::GDPR), R"({"value":true})");
    EXPECT_EQ(Stored(eData::ListClaimReward), R"({"value":[-1]})");
    EXPECT_EQ(Stored(eData::ListSkinAdsID), R"({"value":[]})");
    EXPECT_EQ(Stored(eData::DictLevelPlayInfoData), R"({"value":{"list":[]}})");
    EXPECT_EQ(Stored(eData::ListTypeMixModel),
              R"({"value":[{"idHead":1,"idEye":1,"idMouth":1,"idBody":1,"idHeadPhone":1,"idSong":0,)"
              R"("stateSelect":0,"songname":51,"rectEye":{"x":0.0,"y":0.0},"rectMouth":{"x":0.0,"y":0.0},)"
              R"("rectItem":{"x":0.0,"y":0.0}}]})");
}

TEST_F(GameDataTest, ChangesSurviveARestartUntilTheDataIsCleared) {
    const auto defaults = AllStored();
    const TypeMixModel mix{.idHead = 7, .stateSelect = StateGame::Cat, .rectEye = {0.1f, -42}};
    data->AddListListTypeMixModel(mix);
    data->SetListUnlockHead({});
    data->SaveTutMix(true);
    data->SetCurrentLevel(5);
    data->SetCurrentLevel(2);
    data->AddCurrency(ItemResourceType::Diamond, 12);
    data->SetDayLogin({DateTime::kMaxTicks});
    GameModePlayInfoData& plays = data->GetGameModePlayInfoData(GameModeName::guess_voice);
    ++plays.timesPlay;
    data->SetGameModePlayInfoData(GameModeName::guess_voice, plays);
    EXPECT_EQ(Stored(eData::DictGameModePlayInfoData),
              R"({"value":{"list":[{"key":4,"value":{"timesPlay":1}}]}})");

    Relaunch();
    EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix, mix));
    EXPECT_THAT(data->ListUnlockHead(), ElementsAre());
    EXPECT_TRUE(data->tutMix());
    EXPECT_EQ(data->CurrentLevel(), 2);
    EXPECT_EQ(data->LevelUnlocked(), 5);
    EXPECT_EQ(data->DiamondFake, 12);
    EXPECT_EQ(data->DayLogin().ticks, DateTime::kMaxTicks);
    EXPECT_EQ(data->GetGameModePlayInfoData(GameModeName::guess_voice).timesPlay, 1);

    Files::Write(Device::DataFolder() + "/stale.dat", "x");
    SaveGameData::ClearData();
    EXPECT_EQ(AllStored(), defaults);
    EXPECT_EQ(Files::List(Device::DataFolder(), ".dat").size(), 56u);
}

TEST_F(GameDataTest, EachAdderChangesItsOwnListAlone) {
    const std::pair<void (GameData::*)(int), eData> adders[] = {
        {&GameData::AddListUnlockHead, eData::ListUnlockHead},
        {&GameData::AddListUnlockEyea, eData::ListUnlockEye},
        {&GameData::AddListUnlockMouth, eData::ListUnlockMouth},
        {&GameData::AddListUnlockBody, eData::ListUnlockBody},
        {&GameData::AddListUnlockHeadPhone, eData::ListUnlockHeadPhone},
        {&GameData::AddListUnlockSong, eData::ListUnlockSong},
        {&GameData::AddListUnlockHeadHorror, eData::ListUnlockHeadHorror},
        {&GameData::AddListUnlockEyeaHorror, eData::ListUnlockEyeHorror},
        {&GameData::AddListUnlockMouthHorror, eData::ListUnlockMouthHorror},
        {&GameData::AddListUnlockBodyHorror, eData::ListUnlockBodyHorror},
        {&GameData::AddListUnlockHeadPhoneHorror, eData::ListUnlockHeadPhoneHorror},
        {&GameData::AddListUnlockSongHorror, eData::ListUnlockSongHorror},
    };
    auto expected = AllStored();
    for (const auto& [add, key] : adders) {
        (*data.*add)(4);
        (*data.*add)(4);
        expected[key] = R"({"value":[0,4,4]})";
        ASSERT_EQ(AllStored(), expected) << EnumName(key);
    }

    for (int twice = 0; twice < 2; ++twice) {
        data->AddListClaimReward(2);
        data->UnlockCharacterBeat(3, GameModeName::guess_voice);
        data->UnlockCharacterBeat(8, GameModeName::beat_normal);
        data->UnlockSkin(6);
        data->LockLevel(0);
    }
    expected[eData::ListClaimReward] = R"({"value":[-1,2]})";
    expected[eData::ListCharacterBeatHorrorUnlockedID] = R"({"value":[3]})";
    expected[eData::ListCharacterBeatUnlockedID] = R"({"value":[8]})";
    expected[eData::ListSkinUnlockedID] = R"({"value":[0,6]})";
    expected[eData::ListLevelUnlockID] = R"({"value":[]})";
    EXPECT_EQ(AllStored(), expected);
}

TEST_F(GameDataTest, DamagedContentIsReplacedByTheDefault) {
    data->SetCoin(8);
    int errors = 0;
    const auto expectTheDefault = [&](const std::string& damage) {
        Relaunch();
        EXPECT_THAT(data->ListUnlockEye(), ElementsAre(0)) << damage;
        EXPECT_EQ(Stored(eData::ListUnlockEye), R"({"value":[0]})");
        EXPECT_EQ(Logged(Log::Level::Error, "ListUnlockEye : "), ++errors);
        EXPECT_EQ(data->Coin(), 8);
    };
    for (const char* text : {"", "\xff\x01", "[]", "{}", R"({"value":null})", R"({"value":3})",
                             R"({"value":[5,"6"]})", R"({"value":[1e99]})"}) {
        Store(eData::ListUnlockEye, text);
        expectTheDefault(text);
    }
    for (const NotAFile& notAFile : kNotFiles) {
        notAFile.put(SaveFile::PathOf(eData::ListUnlockEye));
        expectTheDefault(notAFile.what);
    }
}

TEST_F(GameDataTest, AFileThatCannotBeReadIsLeftAlone) {
    const std::string path = SaveFile::PathOf(eData::Music);
    Files::Remove(path);
    std::filesystem::create_symlink(path, path);
    Relaunch();
    EXPECT_TRUE(data->Music());
    EXPECT_EQ(Logged(Log::Level::Error, "Music : "), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(GameDataTest, AFullDiskLeavesTheOldFileWhole) {
    const TypeMixModel saved{.idHead = 7};
    data->AddListListTypeMixModel(saved);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{20, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    data->AddListListTypeMixModel({});
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(Logged(Log::Level::Error, "ListTypeMixModel : "), 1);
    EXPECT_EQ(data->ListTypeMixModel().size(), 3u);
    Relaunch();
    EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix, saved));
}

// The writer saves one number after another in three places, and tells us of each save that has returned.
// BOPPLET_KILLS=1000 makes a long run of it.
TEST_F(GameDataTest, AKillLosesNothingThatWasSaved) {
    const auto mixes = [](int number) { return std::vector(1 + number % 9, TypeMixModel{.idHead = number}); };
    const std::function<void(int)> saves[] = {
        [&](int number) { data->SetCoin(number); },
        [&](int number) { data->SetListTypeMixModel(mixes(number)); },
        [](int number) {
            Preferences::SetInt("number", number);
            Preferences::Save();
        },
    };
    const char* asked = std::getenv("BOPPLET_KILLS");
    RandomGenerator random(7);
    int number = 1;
    for (const auto& save : saves) save(number);

    for (int round = asked ? std::atoi(asked) : 40; round > 0; --round) {
        const int done = KillWhileWriting(random, 3, std::chrono::microseconds(6000),
                                          [&](int step) { saves[step % 3](number + 1 + step / 3); });

        Relaunch();
        const int loaded[] = {data->Coin(), data->ListTypeMixModel().at(0).idHead,
                              Preferences::GetInt("number")};
        for (int place = 0; place < 3; ++place) {
            const int saved = number + (done + 2 - place) / 3;
            const bool underWay = place == done % 3;
            ASSERT_THAT(loaded[place], testing::AnyOf(saved, saved + underWay)) << "place " << place;
        }
        ASSERT_EQ(data->ListTypeMixModel(), mixes(loaded[1]));
        number = loaded[0];
    }
    EXPECT_EQ(Logged(Log::Level::Error, ""), 0);
}

TEST_F(GameDataTest, TheLoginTimeIsStoredAsUniversalTicksAndDefaultsToYesterday) {
    setenv("TZ", "TEST-7", 1);
    tzset();
    const DateTime now = *DateTime::Parse("2027-01-05T03:00:00");
    Calendar::SetNow(now);
    GameData::SetTimeLoginDailyReward(now);
    GameData::SetIsClaimDay(true);
    Relaunch();
    Calendar::SetNow(now);
    EXPECT_EQ(Preferences::GetString("TimeDailyReward"),
              std::to_string(INT64_MIN + now.AddSeconds(-7 * 3600).ticks));
    EXPECT_EQ(GameData::timeLoginDailyReward(), now);
    EXPECT_TRUE(GameData::IsClaimDay());
    EXPECT_FALSE(GameData::tutMixBeat());

    for (const char* text : {"", "soon", "12x", "-1", "99999999999999999999"}) {
        Preferences::SetString("TimeDailyReward", text);
        const DateTime yesterday = Calendar::Now().AddDays(-1);
        EXPECT_EQ(GameData::timeLoginDailyReward(), yesterday) << text;
        RunSeconds(1);
        EXPECT_EQ(GameData::timeLoginDailyReward(), yesterday) << text;
    }
}

}  // namespace
