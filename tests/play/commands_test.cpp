/*
 * Runs the game and its driver with wrong options, unusable data folders and short scripts, then
 * checks exit status, log, output, screenshots and recordings. Status 2 is expected where an
 * option, a folder, the display or a script line cannot be used, and status 1 where a script gets
 * stuck while it runs. The fixture's variables and boundByModeBits are set just before a program
 * starts and reset after it.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "engine/render/bitmap.h"
#include "play/play_test.h"

using testing::HasSubstr;
using CommandsTest = PlayTest;

TEST_F(CommandsTest, BadInputGivesOneLineAndStatus2) {
    // One plain file serves two cases: as services it is not JSON, and in "file/data" it stands
    // where a folder would have to be.
    Files::Write(PathOf("file"), "not json");
    const std::pair<Options, const char*> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--scene", "Nowhere"}, "Nowhere"},
        {{"--scene"}, "wants a value"},
        {{"--size", "540"}, "WxH"},
        {{"--services", "missing.json"}, "missing.json"},
        {{"--services", "file"}, "file: "},
        {{"--services", ServicesFile(R"({"ads": "sometimes"})")}, "sometimes"},
        {{"--data", "file/data"}, "file/data"},
    };
    for (const auto& [options, complaint] : cases) {
        for (const Outcome& outcome : {TryPlay("", options), RunProgram("bopplet", options)}) {
            EXPECT_EQ(outcome.status, 2) << complaint;
            EXPECT_THAT(outcome.log, HasSubstr(complaint));
            // Exactly one newline, so an empty log fails as much as a second line of complaint.
            EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
        }
    }
}

// Said in one line that tells what to do, on standard error and, for a player who started the game from an
// icon, in a box; nothing in the folder is read before, to fail one file at a time with stories of its own.
TEST_F(CommandsTest, ADataFolderThatCannotBeHadIsToldInOneLine) {
    using std::filesystem::perms;
    Play("until HomeMenu\n");
    const std::string share = PathOf("share"), wanted = share + "/BoppletBeat/";
    std::filesystem::create_directories(wanted);
    struct Case {
        const char* what;
        Options options;
        std::string complaint;
        // Made so for that case alone; the mode bits bind the game as any user but root.
        std::string folder;
        // A case that names just a folder gets these defaults, so the second and fourth take all
        // rights away from theirs.
        perms mode = perms::none;
        bool held = false;
    };
    const Case cases[] = {
        {"a folder that another game holds",
         {"--data", DataFolder()},
         "the game is already open on the data folder " + DataFolder(),
         DataFolder(),
         perms::owner_all,
         true},
        {"a folder without permission",
         {"--data", DataFolder()},
         "cannot use the data folder " + DataFolder() + ": Permission denied",
         DataFolder()},
        {"an unwritable home",
         {},
         "cannot make the data folder " + wanted,
         share,
         perms::owner_read | perms::owner_exec},
        {"a home whose folder cannot be used",
         {},
         "cannot use the data folder " + wanted + ": Permission denied",
         wanted},
    };
    for (const Case& each : cases) {
        // The folder must be gone so that the game has to make it, and it must go before share
        // loses its write permission, without which nothing in share can be removed.
        if (each.folder == share) std::filesystem::remove(wanted);
        std::filesystem::permissions(each.folder, each.mode);
        std::optional<FolderLock> held;
        if (each.held) held.emplace(DataFolder());
        for (const std::string program : {"bopplet-drive", "bopplet"}) {
            variables = program == "bopplet" ? Preloading(MESSAGE_BOX) : Variables{};
            variables.emplace_back("XDG_DATA_HOME", share);
            boundByModeBits = true;
            Options arguments = each.options;
            if (program == "bopplet-drive") arguments.push_back("-");
            const Outcome outcome = RunProgram(program, arguments);
            boundByModeBits = false;
            variables.clear();
            const std::string what = std::string(each.what) + ", " + program;
            EXPECT_EQ(outcome.status, 2) << what;
            EXPECT_THAT(outcome.log, HasSubstr(each.complaint)) << what;
            EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << what << ":\n" << outcome.log;
            // Without --data the game picked the folder itself, so the complaint must also name
            // the option that picks another.
            if (each.options.empty()) {
                EXPECT_THAT(outcome.log, HasSubstr("--data FOLDER")) << what;
            }
            if (program == "bopplet") {
                std::string shown = each.complaint;
                // The box starts with a capital: "cannot use" in the log is "Cannot use" in the
                // box.
                shown[0] = static_cast<char>(std::toupper(shown[0]));
                EXPECT_THAT(outcome.output, HasSubstr("Bopplet Beat: " + shown)) << what;
            }
        }
        // Rights come back first, since create_directories would fail in a share still without
        // write permission. The fourth case needs wanted back after the third removed it.
        std::filesystem::permissions(each.folder, perms::owner_all);
        std::filesystem::create_directories(wanted);
    }
}

TEST_F(CommandsTest, TheGameExplainsItselfAndAMissingDisplay) {
    EXPECT_THAT(RunProgram("bopplet", {"--help"}).output, HasSubstr("--services FILE"));
    const Outcome outcome = RunProgram("bopplet", {"--data", DataFolder()});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.log, HasSubstr("no display"));
}

TEST_F(CommandsTest, AScriptThatFailsNamesItsLine) {
    const Outcome stuck = TryPlay("wait 0.1\n\nuntil Godot\n");
    EXPECT_EQ(stuck.status, 1);
    EXPECT_THAT(stuck.log, HasSubstr("line 3, \"until Godot\""));
    for (const char* line : {"jump", "wait soon", "wait -1", "drag one", "tap a#b", "shot missing/a.png"})
        EXPECT_EQ(TryPlay(line).status, 2) << line;
}

TEST_F(CommandsTest, ShotsAndRecordingsHaveTheSizeAskedFor) {
    Play("wait 1\nfocus off\nwait 0.5\nshot a.png\n", {"--size", "300x700", "--wav", "a.wav"});
    const auto shot = Bitmap::Decode(Files::Read(PathOf("a.png")));
    ASSERT_TRUE(shot);
    EXPECT_EQ(std::pair(shot->width, shot->height), std::pair(300, 700));
    // At 60 frames and 48000 samples a second, a frame is 800 samples. The waits take 60 and 30
    // frames and one more is spent besides, so 91 * 800 = 72800.
    EXPECT_EQ(Recording("a.wav").size(), (60 + 1 + 30) * 800u);
}

TEST_F(CommandsTest, TheSameSeedGivesTheSameRun) {
    auto run = [this] {
        // The second run must not start from what the first one saved.
        std::filesystem::remove_all(DataFolder());
        const std::string tree = Play("monkey 1500\ntree\nshot end.png\n", {"--seed", "7"}).output;
        return std::pair(tree, Files::Read(PathOf("end.png")));
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_TRUE(first.second == second.second) << "the screenshots differ";
}
