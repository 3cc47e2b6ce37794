/*
 * Checks that what a player has saved outlives restarts, damaged files, a full disk, kills and the
 * loss of the device identifier. The fixture puts a known identifier in the data folder before the
 * engine starts, so that file names and scrambled bytes can be foretold; a relaunch then restarts
 * the engine and loads the saves into a new GameData, and the tests compare that with what is on
 * disk. The identifier tests add a played state, harm one or both copies of the identifier, and
 * expect the same saves to be found again.
 */
#include "player/game_data.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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
#include "support/full_disk.h"
#include "support/kill_while_writing.h"
#include "support/not_a_file.h"

using namespace Vantrel::SaveData;
using AnalyticID::GameModeName;
using testing::Contains;
using testing::ElementsAre;

namespace {

class GameDataTest : public EngineTest {
protected:
    static constexpr const char* kId = "b0bb1e7ec0ffee00b0bb1e7ec0ffee00";

    void SetUp() override {
        std::filesystem::create_directories(options.dataFolder);
        // Identifier and witness must be in place before the base SetUp starts the engine: put
        // there afterwards, they would miss the first load, and the defaults would be written
        // under some other identifier.
        Files::Write(options.dataFolder + "/device-id", kId);
        options.idWitness = SaveGameData::IdWitness();
        EngineTest::SetUp();
        data = SpawnWith<GameData>();
    }
    // The component of the former engine is gone after this, and with it any reference taken from
    // it, so `data` is set anew. The log is not cleared: counts from Logged run on across
    // relaunches, which is why tests compare them with a running total.
    void Relaunch() {
        Restart();
        data = SpawnWith<GameData>();
    }

    // Path and scrambling both hang on the device identifier, so the plain text comes out right
    // only while the engine runs under the identifier the file was written with.
    static std::string Stored(eData key) {
        return SaveFile::ByteToString(Files::Read(SaveFile::PathOf(key)));
    }
    static void Store(eData key, std::string text) {
        Files::Write(SaveFile::PathOf(key), SaveFile::ToByte(text));
    }
    // A picture of all the saves at once. Comparing two of them catches a change to a save that
    // the test did not mean to touch.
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
    // One file for each save. The count stands in three tests, and a new key changes it in all of
    // them.
    EXPECT_EQ(Files::List(Device::DataFolder(), ".dat").size(), 56u);

    // "Coin" and {"value":0} under that key.
    EXPECT_EQ(Files::Read(Device::DataFolder() + "/33951112.dat"),
              std::string_view("\x19\x12\x14\x03]\x10RGY\x00\x1b", 11));
    EXPECT_EQ(Stored(eData::GDPR), R"({"value":true})");
    EXPECT_EQ(Stored(eData::ListClaimReward), R"({"value":[-1]})");
    EXPECT_EQ(Stored(eData::ListSkinAdsID), R"({"value":[]})");
    // A dictionary is stored as a list of key and value pairs, because JSON object keys could not
    // be numbers.
    EXPECT_EQ(Stored(eData::DictLevelPlayInfoData), R"({"value":{"list":[]}})");
    EXPECT_EQ(Stored(eData::ListTypeMixModel),
              R"({"value":[{"idHead":1,"idEye":1,"idMouth":1,"idBody":1,"idHeadPhone":1,"idSong":0,)"
              R"("stateSelect":0,"songname":51,"rectEye":{"x":0.0,"y":0.0},"rectMouth":{"x":0.0,"y":0.0},)"
              R"("rectItem":{"x":0.0,"y":0.0}}]})");
}

TEST_F(GameDataTest, ChangesSurviveARestartUntilTheDataIsCleared) {
    const auto defaults = AllStored();
    // 0.1f has no exact binary form, and the mix is compared with == after the restart, so the
    // text in the file must carry enough digits to give the same float back.
    const TypeMixModel mix{.idHead = 7, .stateSelect = StateGame::Cat, .rectEye = {0.1f, -42}};
    data->AddListListTypeMixModel(mix);
    // An empty list is a value of its own: it must come back empty and not be taken for a missing
    // save, which would give the default [0].
    data->SetListUnlockHead({});
    data->SaveTutMix(true);
    data->SetCurrentLevel(5);
    // Going back to level 2 moves the current level but leaves the unlocked one at 5, the highest
    // reached.
    data->SetCurrentLevel(2);
    data->AddCurrency(ItemResourceType::Diamond, 12);
    data->SetDayLogin({DateTime::kMaxTicks});
    GameModePlayInfoData& plays = data->GetGameModePlayInfoData(GameModeName::guess_voice);
    ++plays.timesPlay;
    // The entry was changed in place through the reference, and this call stores it. The 4 in the
    // file is the number of guess_voice, so renumbering the enum would give old saves to another
    // mode.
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

    const std::string mixes = SaveFile::PathOf(eData::ListTypeMixModel);
    // A sound .damaged file is what a start brings back when the save is missing, so clearing has
    // to remove it as well. The stale file belongs to no key and must go too, or the count below
    // would be 57.
    Files::Write(mixes + ".damaged", Files::Read(mixes));
    Files::Write(Device::DataFolder() + "/stale.dat", "x");
    SaveGameData::ClearData();
    EXPECT_EQ(AllStored(), defaults);
    EXPECT_EQ(Files::List(Device::DataFolder(), ".dat").size(), 56u);
    // Nor can a later damage bring back what was set aside before.
    Files::Remove(mixes);
    Relaunch();
    EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix));
}

TEST_F(GameDataTest, EachAdderChangesItsOwnListAlone) {
    // Each adder is paired with the key of the list it must change, so a method wired to its
    // neighbour's list fails by name.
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
    // Grows along with the saves: each row changes one entry, and all the others must still match,
    // those of earlier rows included.
    auto expected = AllStored();
    for (const auto& [add, key] : adders) {
        (*data.*add)(4);
        (*data.*add)(4);
        // The default 0 and then both fours: these adders keep duplicates.
        expected[key] = R"({"value":[0,4,4]})";
        ASSERT_EQ(AllStored(), expected) << EnumName(key);
    }

    // These calls, unlike the adders above, must do nothing the second time: 2 is claimed once, 6
    // unlocked once, and locking level 0 when it is already off the list leaves the list empty.
    // The mode picks the list: guess_voice puts 3 in the horror one, beat_normal puts 8 in the
    // plain one.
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

TEST_F(GameDataTest, DamagedContentIsKeptBesideTheDefault) {
    data->SetCoin(8);
    const std::string path = SaveFile::PathOf(eData::ListUnlockEye);
    const std::string aside = path + ".damaged";
    int errors = 0;
    // Call it once for each damage: it relaunches and raises the expected error count by one. The
    // coins show that a damaged neighbour does not disturb a sound save.
    const auto expectTheDefault = [&](const std::string& damage) {
        Relaunch();
        EXPECT_THAT(data->ListUnlockEye(), ElementsAre(0)) << damage;
        EXPECT_EQ(Stored(eData::ListUnlockEye), R"({"value":[0]})");
        EXPECT_EQ(Logged(Log::Level::Error, "ListUnlockEye : "), ++errors);
        EXPECT_EQ(data->Coin(), 8);
    };
    // From no text at all, through JSON of the wrong shape, to one wrong element. [5,"6"] must not
    // load as [5], nor 1e99 as some cut-off int: a list with one bad element counts as damaged as
    // a whole.
    for (const char* text : {"", "\xff\x01", "[]", "{}", R"({"value":null})", R"({"value":3})",
                             R"({"value":[5,"6"]})", R"({"value":[1e99]})"}) {
        Store(eData::ListUnlockEye, text);
        expectTheDefault(text);
        EXPECT_EQ(SaveFile::ByteToString(Files::Read(aside)), text);
    }
    for (const NotAFile& notAFile : kNotFiles) {
        notAFile.put(path);
        expectTheDefault(notAFile.what);
        // symlink_status looks at the entry itself, so a link that was set aside counts even if it
        // leads nowhere.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << notAFile.what;
    }
    // Whatever stands aside, the last damage takes its place.
    kNotFiles[0].put(aside);
    // The folder put aside just above must give way to this file, though a plain rename of a file
    // over a folder fails.
    Store(eData::ListUnlockEye, "[]");
    expectTheDefault("a folder aside");
    EXPECT_EQ(SaveFile::ByteToString(Files::Read(aside)), "[]");
}

// What an earlier damage set aside and still decodes is the player's: it comes back whatever stands in the
// save's place, or when nothing does.
TEST_F(GameDataTest, ASoundKeepsakeComesBackWhenTheSaveIsGoneOrNoFile) {
    const TypeMixModel mix{.idHead = 7};
    data->AddListListTypeMixModel(mix);
    const std::string path = SaveFile::PathOf(eData::ListTypeMixModel);
    const std::string sound = Files::Read(path);
    std::vector<NotAFile> damages{{"missing", [](const std::string& path) { Files::Remove(path); }},
                                  {"garbage", [](const std::string& path) { Files::Write(path, "\xff"); }}};
    damages.insert(damages.end(), std::begin(kNotFiles), std::end(kNotFiles));
    int back = 0;
    for (const auto& [what, damage] : damages) {
        // The round before may have left its own damage aside, a folder among others, so the place
        // is emptied before the sound copy goes in.
        std::filesystem::remove_all(path + ".damaged");
        Files::Write(path + ".damaged", sound);
        damage(path);
        Relaunch();
        EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix, mix)) << what;
        EXPECT_EQ(Logged("what was set aside before is sound, and is back"), ++back) << what;
        // A second start, with nothing harmed in between, shows that what came back stays.
        Relaunch();
        EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix, mix)) << what;
    }

    // On a full disk it plays, and the log does not say that it is back before it is.
    std::filesystem::remove_all(path + ".damaged");
    Files::Write(path + ".damaged", sound);
    Files::Remove(path);
    {
        // Nothing can be written while this lives. The mixes must load from the keepsake all the
        // same, and the log may only promise to write them back.
        const FullDisk full;
        Relaunch();
        EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix, mix));
        EXPECT_EQ(Logged("is written back with the next save"), 1);
    }
    EXPECT_EQ(Logged("what was set aside before is sound, and is back"), back);
    // Losing focus counts as a pause, which writes what is still held; the file then has the very
    // bytes it had before the loss.
    engine->SetFocused(false);
    EXPECT_EQ(Files::Read(path), sound);
}

// What can befall the device's identifier, which names and scrambles every save.
const std::pair<const char*, void (*)(const std::string& path)> kIdDamages[] = {
    {"empty", [](const std::string& path) { Files::Write(path, ""); }},
    {"scrawled", [](const std::string& path) { Files::Write(path, "\x01sc\xffrawl\n" + Files::Read(path)); }},
    {"cut short", [](const std::string& path) { Files::Write(path, Files::Read(path).substr(0, 16)); }},
    {"a pipe", kNotFiles[1].put},
    {"a folder", kNotFiles[0].put},
};

class IdentifierTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Four saves of different kinds leave their defaults. A start under a wrong identifier
        // would find none of them and load the defaults, which ExpectPlayed tells apart: the
        // claimed rewards, for one, would be [-1] instead of [-1, 0].
        data->AddListListTypeMixModel(kMix);
        data->AddListClaimReward(0);
        data->SaveTutMix(true);
        data->SetCoin(8);
        // Taken after the changes above, as the state that the whole folder must still have after
        // each loss.
        played = AllStored();
    }
    void ExpectPlayed(const std::string& what) {
        EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix, kMix)) << what;
        EXPECT_THAT(data->ListClaimReward(), ElementsAre(-1, 0)) << what;
        EXPECT_TRUE(data->tutMix()) << what;
        EXPECT_EQ(data->Coin(), 8) << what;
    }
    // As the game has written it, with no copy beside it: so an older game left its folders.
    void PutBack(const std::string& id) {
        std::filesystem::remove_all(Id());
        Files::Write(Id(), id);
        Files::Remove(Id() + ".copy");
    }
    // The first copy. With ".copy" added it names the second, and ".damaged" after either one
    // names what was set aside from it.
    std::string Id() const { return options.dataFolder + "/device-id"; }

    static constexpr TypeMixModel kMix{.idHead = 7, .idSong = 3};
    std::map<eData, std::string> played;
};

TEST_F(IdentifierTest, EachCopyBringsBackTheOtherAndNoSaveIsLost) {
    // Two copies times five damages make ten starts that complain, one message each.
    int damaged = 0;
    for (const std::string copy : {"", ".copy"}) {
        for (const auto& [what, damage] : kIdDamages) {
            damage(Id() + copy);
            Relaunch();
            ExpectPlayed(what + copy);
            EXPECT_EQ(Logged("The device's identifier is unreadable"), ++damaged) << what << copy;
            EXPECT_EQ(Files::Read(Id()), kId);
            EXPECT_EQ(Files::Read(Id() + ".copy"), kId);
            EXPECT_EQ(AllStored(), played);
            // This start must stay silent: the one before has mended the file on disk, not just
            // used the other copy in memory.
            Relaunch();
            EXPECT_EQ(Logged("The device's identifier is unreadable"), damaged) << what << copy;
        }
    }
}

// A folder from an older game has no copy, some damages leave nothing of the identifier, and bytes at random,
// or another's identifier, may stand in both copies. Yet each save's name is its key's name under the
// identifier: the saves' own names bring it back, and nothing of the player's is overwritten.
TEST_F(IdentifierTest, WhenBothCopiesAreLostTheSavesOwnNamesBringTheIdentifierBack) {
    std::vector<std::pair<std::string, std::function<void()>>> losses;
    for (const auto& [what, damage] : kIdDamages) {
        losses.emplace_back(what, [this, damage] {
            // Removes the copy first, so that the damage strikes the one place where the
            // identifier still stands.
            PutBack(kId);
            damage(Id());
        });
    }
    const auto inBoth = [this](std::string text) {
        // `text` is captured by value, because the function returned outlives the parameter.
        return [this, text] {
            for (const std::string copy : {"", ".copy"}) Files::Write(Id() + copy, text);
        };
    };
    losses.emplace_back("bytes at random in both",
                        inBoth("\x93\x1f\xc2\x07k\xe8\x11\xa0\x5c\xff\x02\x9d\x40\xb7\x33\x81"
                               "\x0e\xd4\x6a\x90\xfe\x27\x58\xc9\x01\x7b\xe3\x3f\xa5\x12\x88\x4d"));
    losses.emplace_back("another identifier in both", inBoth("0123456789abcdef0123456789abcdef"));
    int recovered = 0;
    for (const auto& [what, lose] : losses) {
        // A keepsake from an earlier round could still hold the identifier. It would then be found
        // there, and the names of the saves would not be put to the test.
        for (const std::string copy : {"", ".copy"}) std::filesystem::remove_all(Id() + copy + ".damaged");
        lose();
        Relaunch();
        ExpectPlayed(what);
        EXPECT_EQ(Logged("taken from the names of the saves"), ++recovered) << what;
        EXPECT_EQ(Files::Read(Id()), kId) << what;
        EXPECT_EQ(Files::Read(Id() + ".copy"), kId) << what;
        EXPECT_EQ(AllStored(), played) << what;
    }
    // Holds for the last loss in the list, the other identifier: it was set aside, not thrown
    // away. A loss added after it would change what stands here.
    EXPECT_EQ(Files::Read(Id() + ".damaged"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Logged("has a new identifier"), 0);
    EXPECT_EQ(Files::List(Device::DataFolder(), ".dat").size(), 56u);
}

// Even an identifier of the right form that is another's finds some files of the same names: those of the
// names no longer than the part the two share. None of them is taken for the player's identifier, and none
// is overwritten.
TEST_F(IdentifierTest, AnotherIdentifierThatSharesABeginningOverwritesNothing) {
    // The first 16 characters are the same, the rest differ. Names of up to 16 letters, such as
    // Coin and ListTypeMixModel with exactly 16, give the same file name under both identifiers;
    // ListUnlockHeadHorror, with 20, does not.
    const std::string other = std::string(kId).substr(0, 16) + "0123456789abcdef";
    PutBack(other);
    Relaunch();
    ExpectPlayed("the other");
    // ListTypeMixModel is found under the other identifier too. An error here would mean that it
    // was judged damaged under that one before the right identifier was settled.
    EXPECT_EQ(Logged(Log::Level::Error, "ListTypeMixModel : "), 0);
    EXPECT_EQ(AllStored(), played);
    EXPECT_EQ(Files::Read(Id()), kId);
    EXPECT_EQ(Files::Read(Id() + ".damaged"), other);
}

// The copy whose keepsake holds the identifier is mended last. Each copy's other identifier is set aside
// before the copy is written: should that write fail, what was set aside from the other copy still holds it.
TEST_F(IdentifierTest, AMendThatFailsLeavesTheIdentifierWhereItWasSetAside) {
    const std::string other = "0123456789abcdef0123456789abcdef";
    // The identifier now stands in one place alone, the first copy's keepsake, while both copies
    // agree on another.
    Files::Write(Id() + ".damaged", kId);
    for (const std::string copy : {"", ".copy"}) Files::Write(Id() + copy, other);
    {
        // Neither copy can be mended now. The start must still play under the right identifier,
        // and must not set the first copy's content aside over the keepsake.
        const FullDisk full;
        Relaunch();
    }
    ExpectPlayed("on a full disk");
    EXPECT_EQ(Logged("cannot be kept"), 1);
    EXPECT_EQ(Files::Read(Id() + ".damaged"), kId);
    Relaunch();
    ExpectPlayed("the next start");
    EXPECT_EQ(Files::Read(Id()), kId);
    EXPECT_EQ(Files::Read(Id() + ".copy"), kId);
    // The second copy was mended first and its old content went aside; by the time the first one's
    // keepsake could be replaced, the identifier was safely in a file again.
    EXPECT_EQ(Files::Read(Id() + ".copy.damaged"), other);
}

// A folder in a copy's place goes aside as it would in any file's place, even over a keepsake that is no
// longer needed.
TEST_F(IdentifierTest, AFolderInACopysPlaceGoesAside) {
    // Readable but for the newline, and not needed, as the second copy is whole: the folder may
    // take its place.
    Files::Write(Id() + ".damaged", kId + std::string("\n"));
    std::filesystem::remove(Id());
    std::filesystem::create_directory(Id());
    // Found again under the keepsake's name below, it shows that the folder was moved with its
    // content.
    Files::Write(Id() + "/kept", "x");
    Relaunch();
    ExpectPlayed("a folder");
    EXPECT_EQ(Files::Read(Id()), kId);
    EXPECT_EQ(Files::Read(Id() + ".damaged/kept"), "x");
}

// Another identifier of the right form, in either copy: the one that the saves read under stays, and the
// other is set aside rather than overwritten.
TEST_F(IdentifierTest, OfTwoSoundIdentifiersTheOneThatTheSavesReadUnderStays) {
    const std::string other = "0123456789abcdef0123456789abcdef";
    for (const std::string copy : {"", ".copy"}) {
        // One copy at a time. The start mends it, so the second round begins with both copies
        // right again.
        Files::Write(Id() + copy, other);
        Relaunch();
        ExpectPlayed(copy);
        EXPECT_EQ(Files::Read(Id()), kId) << copy;
        EXPECT_EQ(Files::Read(Id() + ".copy"), kId) << copy;
        EXPECT_EQ(Files::Read(Id() + copy + std::string(Files::kSetAside)), other) << copy;
        EXPECT_EQ(AllStored(), played) << copy;
    }
    // One for each round.
    EXPECT_EQ(Logged(Log::Level::Error, "differs from its copy"), 2);
}

// Each damage alone leaves no sound copy, yet what can still be read of them, or of what the first set aside,
// is the identifier under which the saves read.
TEST_F(IdentifierTest, BothCopiesDamagedAtStartsInARowKeepTheIdentifier) {
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"a trailing newline", [](const std::string& path) { Files::Write(path, kId + std::string("\n")); }},
        {"empty", [](const std::string& path) { Files::Write(path, ""); }},
        {"a link that leads nowhere",
         [](const std::string& path) {
             // Creating a link fails where something already stands, so the file goes first.
             Files::Remove(path);
             std::filesystem::create_symlink(path + ".nowhere", path);
         }},
    };
    int damaged = 0;
    for (const auto& [what, damage] : damages) {
        // Nothing clears the keepsakes between the rounds. After the newline round they hold
        // readable text, which the empty round can fall back on when neither copy has a byte left.
        damage(Id());
        damage(Id() + ".copy");
        Relaunch();
        ExpectPlayed(what);
        // Both copies are reported, so the count goes 2, 4, 6.
        EXPECT_EQ(Logged("The device's identifier is unreadable"), damaged += 2) << what;
        EXPECT_EQ(Files::Read(Id()), kId) << what;
        EXPECT_EQ(Files::Read(Id() + ".copy"), kId) << what;
    }
    EXPECT_EQ(Logged("the saves made under the old one stay"), 0);
    Relaunch();
    ExpectPlayed("the next start");
    EXPECT_EQ(AllStored(), played);
}

// Tried as another user would find it: root reads whatever it likes until it gives up its capabilities. The
// file may well be sound: it is read again at the next start, and what is played meanwhile is not written
// over it, at a save, a pause or a quit.
TEST_F(GameDataTest, AFileThatCannotBeReadIsLeftAsItIsUntilTheNextStart) {
    const TypeMixModel earlier{.idHead = 7}, later{.idHead = 9};
    data->AddListListTypeMixModel(earlier);
    const std::string path = SaveFile::PathOf(eData::ListTypeMixModel);
    const std::string stored = Files::Read(path);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // The loss of capabilities cannot be undone, so a child takes it and the parent keeps its own.
    // The child works on copies of the objects: what it adds to `data` never reaches the parent,
    // and the file is all they share.
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        __user_cap_header_struct self{.version = _LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
        // Ends with 2 if the file can still be read, since the test would then prove nothing.
        // Below, 3 stands for a wrong list and 4 for an exception.
        if (syscall(SYS_capset, &self, none) != 0 || access(path.c_str(), R_OK) == 0) _exit(2);
        try {
            // Loads again now that the file is closed to it. The list falls back to its default,
            // which is why `later` is expected after kFirstMix alone, without `earlier`.
            SaveGameData::LoadAllData();
            data->AddListListTypeMixModel(later);
            SaveGameData::SaveHeldData();
            // _exit leaves at once, without the exit handlers and buffered output inherited from
            // the parent. Together with the catch it keeps the child from returning into the test
            // runner and running the remaining tests a second time.
            _exit(data->ListTypeMixModel() == std::vector{kFirstMix, later} ? 0 : 3);
        } catch (...) {
            _exit(4);
        }
    }
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Files::Read(path), stored);
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
    Relaunch();
    EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix, earlier));

    // A link that leads round in a loop is no file: it goes aside.
    const std::string music = SaveFile::PathOf(eData::Music);
    Files::Remove(music);
    // Opening this fails as well, but not for lack of permission, so waiting for the next start
    // would not help and it is treated as damage.
    std::filesystem::create_symlink(music, music);
    Relaunch();
    EXPECT_TRUE(data->Music());
    EXPECT_EQ(Logged(Log::Level::Error, "Music : "), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(music + ".damaged"));
    EXPECT_EQ(Stored(eData::Music), R"({"value":true})");
    EXPECT_THAT(data->ListTypeMixModel(), ElementsAre(kFirstMix, earlier));
}

TEST_F(GameDataTest, WhatAFullDiskRefusedIsSavedAtTheNextSavePauseOrQuit) {
    // The three moments at which held saves are tried again. The first saves another key, and must
    // take the waiting ones along.
    const std::pair<const char*, std::function<void()>> laterOn[] = {
        {"the next save", [&] { data->SetVibrate(false); }},
        {"a pause", [&] { engine->SetFocused(false); }},
        {"the quit", [&] { Relaunch(); }},
    };
    const auto stored = [](eData key) { return Json::Parse(Stored(key)).At("value").As<std::vector<int>>(); };
    // A new number for each round, so that Contains cannot be satisfied by what an earlier round
    // stored.
    int day = 0;
    for (const auto& [when, then] : laterOn) {
        const auto before = AllStored();
        {
            const FullDisk full;
            data->AddListUnlockMouth(++day);
            // Two saves are refused, so that holding back just the latest one would lose the
            // first.
            data->AddListClaimReward(day);
        }
        // A refused write must leave the old file whole, neither emptied nor cut short.
        EXPECT_EQ(AllStored(), before) << when;
        then();
        EXPECT_THAT(stored(eData::ListClaimReward), Contains(day)) << when;
        EXPECT_THAT(stored(eData::ListUnlockMouth), Contains(day)) << when;
        Relaunch();
        EXPECT_THAT(data->ListClaimReward(), Contains(day)) << when;
    }
    // One error for each of the three rounds: a save that is refused again while it waits is not
    // reported again.
    EXPECT_EQ(Logged(Log::Level::Error, "ListClaimReward : "), 3);
    EXPECT_EQ(Logged(Log::Level::Error, "ListUnlockMouth : "), 3);
    EXPECT_EQ(Logged("ListClaimReward is saved at last"), 3);
    EXPECT_FALSE(data->Vibrate());
}

// The writer saves one number after another in three places, and tells us of each save that has returned.
// BOPPLET_KILLS=1000 makes a long run of it.
TEST_F(GameDataTest, AKillLosesNothingThatWasSaved) {
    // The length changes with the number, so a file half old and half new cannot pass: 13 gives
    // five mixes, all with idHead 13, and 14 gives six.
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
    // All three places hold 1 before the first kill, so there is something to load even if the
    // writer gets nowhere.
    for (const auto& save : saves) save(number);

    for (int round = asked ? std::atoi(asked) : 40; round > 0; --round) {
        // Steps take the places in turn and count up after each turn: steps 0, 1 and 2 save number
        // + 1 in all three, step 3 begins with number + 2.
        const int done = KillWhileWriting(random, 3, std::chrono::microseconds(6000),
                                          [&](int step) { saves[step % 3](number + 1 + step / 3); });

        Relaunch();
        // What a kill leaves of an unfinished write must be gone after the next start.
        ASSERT_THAT(Files::List(Device::DataFolder(), ".tmp"), testing::IsEmpty());
        const int loaded[] = {data->Coin(), data->ListTypeMixModel().at(0).idHead,
                              Preferences::GetInt("number")};
        for (int place = 0; place < 3; ++place) {
            // How often this place's turn came in `done` steps. With done = 4, the steps 0 to 3
            // have returned: the coin had two of them, the mixes and the preferences one each.
            const int saved = number + (done + 2 - place) / 3;
            // The save the kill may have struck: with done = 4 it is the mixes'. Its number may or
            // may not have arrived, so both are accepted there, and nowhere else.
            const bool underWay = place == done % 3;
            ASSERT_THAT(loaded[place], testing::AnyOf(saved, saved + underWay)) << "place " << place;
        }
        ASSERT_EQ(data->ListTypeMixModel(), mixes(loaded[1]));
        // The coin comes first in each turn, so no place is ahead of it and the next round's
        // numbers are new to all three.
        number = loaded[0];
    }
    EXPECT_EQ(Logged(Log::Level::Error, ""), 0);
}

TEST_F(GameDataTest, TheLoginTimeIsStoredAsUniversalTicksAndDefaultsToYesterday) {
    // In POSIX the sign is reversed: TEST-7 is seven hours ahead of universal time. 03:00 on the
    // 5th is therefore 20:00 on the 4th in what is stored, and a mix-up of the two changes the day
    // as well.
    setenv("TZ", "TEST-7", 1);
    tzset();
    const DateTime now = *DateTime::Parse("2027-01-05T03:00:00");
    Calendar::SetNow(now);
    GameData::SetTimeLoginDailyReward(now);
    GameData::SetIsClaimDay(true);
    Relaunch();
    Calendar::SetNow(now);
    // Adding INT64_MIN sets the top bit above the ticks, so a proper value reads as a negative
    // number.
    EXPECT_EQ(Preferences::GetString("TimeDailyReward"),
              std::to_string(INT64_MIN + now.AddSeconds(-7 * 3600).ticks));
    EXPECT_EQ(GameData::timeLoginDailyReward(), now);
    EXPECT_TRUE(GameData::IsClaimDay());
    EXPECT_FALSE(GameData::tutMixBeat());

    // No text, no number, a number with a tail, one with no proper ticks behind it, and one too
    // large for 64 bits. A minus sign alone is no fault, as stored values have one.
    for (const char* text : {"", "soon", "12x", "-1", "99999999999999999999"}) {
        Preferences::SetString("TimeDailyReward", text);
        const DateTime yesterday = Calendar::Now().AddDays(-1);
        EXPECT_EQ(GameData::timeLoginDailyReward(), yesterday) << text;
        // Yesterday is settled at the first question and kept: worked out afresh from the running
        // clock, it would now be a second later.
        RunSeconds(1);
        EXPECT_EQ(GameData::timeLoginDailyReward(), yesterday) << text;
    }
}

}  // namespace
