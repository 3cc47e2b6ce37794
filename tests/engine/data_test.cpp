#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/json.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "support/not_a_file.h"

namespace {

REFLECT_ENUM(Mood, Calm, Wild = 4, Wilder);

struct Sample {
    REFLECT_NESTED_ENUM(Size, Small, Large);

    int count = 7;
    float ratio = 0.1f;
    Mood mood = Mood::Wilder;
    Size size = Size::Large;
    std::vector<Vec2> points{{1, 2.5f}};
    std::string name = "é\"";
    REFLECT(count, ratio, mood, size, points, name)
};

TEST(JsonTest, WritesMembersInOrderAndReadsThemBack) {
    const std::string text = Json::From(Sample()).Dump();
    EXPECT_EQ(text, R"({"count":7,"ratio":0.1,"mood":5,"size":1,"points":[{"x":1.0,"y":2.5}],"name":"é\""})");
    EXPECT_EQ(Json::From(Json::Parse(text).As<Sample>()).Dump(), text);

    const auto partial = Json::Parse(R"({"mood":"Wild","size":"Small","points":[],"other":1})").As<Sample>();
    EXPECT_EQ(partial.count, 7);
    EXPECT_EQ(partial.mood, Mood::Wild);
    EXPECT_EQ(EnumName(partial.size), "Small");
    EXPECT_TRUE(partial.points.empty());
    EXPECT_EQ(EnumName(static_cast<Mood>(2)), "2");
}

TEST(JsonTest, RefusesTheWrongShape) {
    const std::string deep(100'000, '[');
    for (const char* text : {"", "{", "[]", R"({"count":"7"})", R"({"count":1.5})", R"({"count":3000000000})",
                             R"({"ratio":1e300})", R"({"mood":"Glum"})", R"({"points":[3]})", deep.c_str()}) {
        EXPECT_THROW(Json::Parse(text).As<Sample>(), JsonError) << std::string_view(text).substr(0, 40);
    }
}

// Inserting each member by name, with a search of the object each time, would take half an hour.
TEST(JsonTest, WritesAnObjectOfManyMembersAsFastAsItsText) {
    Json::Members members;
    std::string expected = "{";
    for (int i = 0; i < 1'000'000; ++i) {
        members.emplace_back("key" + std::to_string(i), i);
        expected += fmt::format("{}\"key{}\":{}", i ? "," : "", i, i);
    }
    EXPECT_EQ(Json(std::move(members)).Dump(), expected + "}");

    // A name that a text repeats keeps its first place and its last value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":{"c":2,"c":3},"a":4})").Dump(), R"({"a":4,"b":{"c":3}})");
}

TEST(JsonTest, WritesEscapesBrokenTextAndOddNumbersAsTheLibraryDoes) {
    const std::pair<Json, std::string_view> cases[] = {
        {"plain ~ text", R"("plain ~ text")"},
        {"\"\\/\b\f\n\r\t\x01\x1f\x7f", "\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\""},
        {"\xff\xc3(é", "\"\xef\xbf\xbd\xef\xbf\xbd(é\""},
        {INT64_MIN, "-9223372036854775808"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1e16, "1e+16"},
        {1.5e-7, "1.5e-07"},
        {0.30000000000000004, "0.30000000000000004"},
        {std::nan(""), "null"},
        {Json(), "null"},
        {Json::Array{true, false, Json::Members()}, "[true,false,{}]"},
        {Json::Members{{"\n", Json::Array()}}, R"({"\n":[]})"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.Dump(), text);
}

// Text that needs no escape is written directly, and the rest by the library: each byte, alone and within a
// text, and random texts, as values and as names, come out as the library writes them.
TEST(JsonTest, WritesEveryByteAndRandomTextsAsTheLibraryDoes) {
    using Document = nlohmann::ordered_json;
    const auto expectSame = [](const std::string& text) {
        const auto library = [](const Document& value) {
            return value.dump(-1, ' ', false, Document::error_handler_t::replace);
        };
        EXPECT_EQ(Json(text).Dump(), library(text)) << testing::PrintToString(text);
        EXPECT_EQ(Json(Json::Members{{text, 1}}).Dump(), library(Document::object({{text, 1}})))
            << testing::PrintToString(text);
    };
    for (int byte = 0; byte < 256; ++byte) {
        const std::string alone(1, static_cast<char>(byte));
        expectSame(alone);
        expectSame("a" + alone + "z");
    }

    // Half of them only printable, so that quotes and backslashes also come without any control character.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        const bool printable = round % 2 == 0;
        std::uniform_int_distribution<int> byte(printable ? ' ' : 0, printable ? '~' : 255);
        std::string text(std::uniform_int_distribution(0, 12)(random), ' ');
        for (char& c : text) c = static_cast<char>(byte(random));
        expectSame(text);
    }
}

using DataFolderTest = EngineTest;

TEST_F(DataFolderTest, IdentifierAndPreferencesSurviveARestart) {
    const std::string id = Device::UniqueId();
    Preferences::SetInt("count", 3);
    Preferences::SetString("word", "three");
    Restart();
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetString("word"), "three");
    EXPECT_EQ(Preferences::GetInt("word", -1), -1);
}

// A name that the file repeats reads as its last value, and what is set in its place is what the next start
// reads.
TEST_F(DataFolderTest, APreferenceThatTheFileNamesTwiceKeepsWhatIsSet) {
    Files::Write(options.dataFolder + "/preferences.json", R"({"count":1,"word":"one","count":2})");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    Preferences::SetInt("count", 3);
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Files::Read(options.dataFolder + "/preferences.json"), R"({"count":3,"word":"one"})");
}

// Each save of the preferences leaves a keepsake beside them: whatever befalls the file, what was saved comes
// back, again and again.
TEST_F(DataFolderTest, ThePreferencesComeBackFromTheirKeepsake) {
    const std::string path = options.dataFolder + "/preferences.json";
    Preferences::SetInt("count", 3);
    Preferences::Save();
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"bytes at random", [](const std::string& path) { Files::Write(path, "\x8f\x01{\xfe"); }},
        {"missing", [](const std::string& path) { Files::Remove(path); }},
        {"a folder", kNotFiles[0].put},
        {"bytes at random again", [](const std::string& path) { Files::Write(path, "\x8f\x01{\xfe"); }},
    };
    int back = 0;
    for (const auto& [what, damage] : damages) {
        damage(path);
        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), 3) << what;
        EXPECT_TRUE(Preferences::Known()) << what;
        EXPECT_EQ(Logged("what was set aside before is sound, and is back"), ++back) << what;
        Restart();
        EXPECT_EQ(Files::Read(path), R"({"count":3})") << what;
    }
}

TEST_F(DataFolderTest, DamagedFilesAreReplaced) {
    Files::Write(options.dataFolder + "/preferences.json", "[1]");
    Files::Write(options.dataFolder + "/device-id", "\n");
    Restart();
    EXPECT_EQ(Logged(Log::Level::Error, "preferences"), 1);
    EXPECT_FALSE(Preferences::Has("count"));
    EXPECT_FALSE(Device::UniqueId().empty());
}

// One game to a folder: a second is refused without a wait, and whatever stands in the lock's place neither
// holds up a start nor leads a write out of the folder.
TEST_F(DataFolderTest, OneGameHoldsTheFolder) {
    EXPECT_THROW(FolderLock{options.dataFolder}, FolderLock::Held);
    const std::string lock = options.dataFolder + "/" + std::string(FolderLock::kName);
    const std::string outside = options.dataFolder + ".outside";
    Files::Write(outside, "outside");
    std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"a link to a file outside", [&] { std::filesystem::create_symlink(outside, lock); }},
        {"a link to no file yet", [&] { std::filesystem::create_symlink(outside + ".new", lock); }},
    };
    for (const NotAFile& notAFile : kNotFiles)
        damages.emplace_back(notAFile.what, [&] { notAFile.put(lock); });
    for (const auto& [what, put] : damages) {
        std::filesystem::remove_all(lock);
        put();
        Restart();
        EXPECT_TRUE(is_regular_file(std::filesystem::symlink_status(lock))) << what;
        EXPECT_THROW(FolderLock{options.dataFolder}, FolderLock::Held) << what;
    }
    EXPECT_EQ(Files::Read(outside), "outside");
    EXPECT_FALSE(Files::Exists(outside + ".new"));
    Files::Remove(outside);
}

TEST_F(DataFolderTest, WhatIsNoFileIsDamaged) {
    const std::string names[] = {"/device-id", "/preferences.json"};
    int round = 0;
    for (const NotAFile& notAFile : kNotFiles) {
        for (const std::string& name : names) notAFile.put(options.dataFolder + name);
        Restart();
        Preferences::SetInt("count", ++round);
        Preferences::Save();
        EXPECT_EQ(Logged(Log::Level::Error, "identifier is unreadable"), round) << notAFile.what;
        EXPECT_EQ(Logged(Log::Level::Error, "preferences cannot be read"), round) << notAFile.what;
        EXPECT_EQ(Files::Read(options.dataFolder + "/device-id"), Device::UniqueId());
        for (const std::string& name : names)
            EXPECT_TRUE(is_regular_file(std::filesystem::symlink_status(options.dataFolder + name))) << name;
    }

    const std::string path = options.dataFolder + "/four";
    Files::Write(path, "four");
    EXPECT_EQ(Files::ReadOwn(path, 4), "four");
    EXPECT_THROW(Files::ReadOwn(path, 3), Files::Unfit);

    // A read moves nothing: a folder stays until a write needs its place. A link round in a loop is no file.
    const std::string folder = options.dataFolder + "/folder", loop = options.dataFolder + "/loop";
    std::filesystem::create_directories(folder + "/inside");
    EXPECT_THROW(Files::ReadOwn(folder), Files::Unfit);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));
    Files::Write(folder, "file");
    EXPECT_EQ(Files::Read(folder), "file");
    EXPECT_TRUE(std::filesystem::is_directory(folder + std::string(Files::kSetAside) + "/inside"));
    std::filesystem::create_symlink("loop", loop);
    EXPECT_THROW(Files::ReadOwn(loop), Files::Unfit);
}

TEST_F(DataFolderTest, AWriteWaitsForTheFileAndThenForItsFolder) {
    const std::string path = options.dataFolder + "/file";
    std::vector<std::string> synced;
    {
        const Files::SyncWatch watch(
            [&](const std::string& what) { synced.push_back(what + (Files::Exists(path) ? " after" : "")); });
        Files::Write(path, "skipped", Files::Sync::Skip);
        EXPECT_THAT(synced, testing::IsEmpty());
        Files::Remove(path);
        Files::Write(path, "kept");
    }
    Files::Write(path, "unwatched");
    EXPECT_THAT(synced, testing::ElementsAre(path + ".tmp", options.dataFolder + " after"));
}

TEST_F(DataFolderTest, TheDraftsThatAStopLeftAreRemovedAtTheNextStart) {
    const std::string folder = options.dataFolder;
    for (const char* name : {"/preferences.json.tmp", "/4711.dat.tmp", "/device-id.tmp"})
        Files::Write(folder + name, "half");
    ASSERT_EQ(mkfifo((folder + "/device-id.copy.tmp").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder + "/nowhere", folder + "/4712.dat.tmp");
    std::filesystem::create_directory(folder + "/not.tmp");
    Restart();
    EXPECT_THAT(Files::List(folder, ".tmp"), testing::IsEmpty());
    for (const char* name : {"/device-id.copy.tmp", "/4712.dat.tmp"})
        EXPECT_FALSE(exists(std::filesystem::symlink_status(folder + name))) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/not.tmp"));
    EXPECT_EQ(Logged(Log::Level::Error, ""), 0);
}

// Once the rename is done the new content is in place, whatever the folder's wait for the disk says.
TEST_F(DataFolderTest, AFolderThatCannotBeSyncedFailsNoWrite) {
    const std::string folder = options.dataFolder + "/unreadable";
    std::filesystem::create_directory(folder);
    Files::Write(folder + "/file", "old");
    chmod(folder.c_str(), S_IWUSR | S_IXUSR);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Root would open it all the same.
        __user_cap_header_struct self{.version = _LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
        if (syscall(SYS_capset, &self, none) != 0 || open(folder.c_str(), O_RDONLY | O_DIRECTORY) >= 0)
            _exit(2);
        try {
            Files::Write(folder + "/file", "new");
        } catch (const std::system_error&) {
            _exit(3);
        }
        _exit(Logged(Log::Level::Warning, "its folder may not be on the disk") == 1 ? 0 : 4);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    chmod(folder.c_str(), S_IRWXU);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Files::Read(folder + "/file"), "new");
}

// A report file that is something else must neither hold up the game nor swallow what is written to it.
TEST_F(DataFolderTest, AnAppendOrACutTakesOnlyARegularFile) {
    const std::string path = options.dataFolder + "/reports";
    const auto refused = [&](const std::string& what) {
        EXPECT_THROW(Files::Append(path, "line\n"), Files::Unfit) << what;
        EXPECT_THROW(Files::CutAfterLast(path, '\n'), Files::Unfit) << what;
    };
    std::filesystem::create_symlink("/dev/zero", path);
    refused("a link to /dev/zero");
    Files::Remove(path);
    std::filesystem::create_directory(path);
    refused("a folder");
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    {
        const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        refused("a FIFO that is read");
        close(reader);
    }
    refused("a FIFO that nobody reads");
    Files::Remove(path);
    // Nor is a link followed out of the folder, to a file that would be written to or cut, or made.
    const std::string outside = options.dataFolder + ".outside";
    Files::Write(outside, "outside\nthe folder");
    std::filesystem::create_symlink(outside, path);
    refused("a link to a file outside");
    Files::Remove(path);
    std::filesystem::create_symlink(outside + ".new", path);
    EXPECT_THROW(Files::Append(path, "line\n"), Files::Unfit) << "a link to no file yet";
    Files::Remove(path);
    EXPECT_EQ(Files::Read(outside), "outside\nthe folder");
    EXPECT_FALSE(Files::Exists(outside + ".new"));
    Files::Remove(outside);
    Files::Append(path, "line\n");
    EXPECT_EQ(Files::Read(path), "line\n");
}

// A pipe would hold the open for ever, a link would take the content elsewhere, a folder would refuse it.
TEST_F(DataFolderTest, WhateverStandsWhereADraftGoesGivesWay) {
    const std::string path = options.dataFolder + "/file", draft = path + ".tmp";
    const std::string elsewhere = options.dataFolder + "/elsewhere";
    Files::Write(elsewhere, "elsewhere");
    for (const NotAFile& notAFile : kNotFiles) {
        notAFile.put(draft);
        Files::Write(path, notAFile.what);
        EXPECT_EQ(Files::Read(path), notAFile.what);
        EXPECT_FALSE(exists(std::filesystem::symlink_status(draft))) << notAFile.what;
    }
    std::filesystem::create_symlink(elsewhere, draft);
    Files::Write(path, "here");
    EXPECT_EQ(Files::Read(path), "here");
    EXPECT_EQ(Files::Read(elsewhere), "elsewhere");
}

TEST_F(DataFolderTest, FailedWriteLeavesTheOldContent) {
    const std::string path = options.dataFolder + "/file";
    Files::Write(path, "old");
    // Files of no more than two bytes: the draft fails as on a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = 2;
    const auto oversize = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THROW(Files::Write(path, "new"), std::system_error);
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oversize);
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(Files::ReadIfExists(path + ".tmp"), std::nullopt);
    EXPECT_THROW(Files::ReadIfExists(options.dataFolder), std::system_error);
}

}  // namespace
