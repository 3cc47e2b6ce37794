/*
 * Plays Home and the screens around it by script and checks the printed tree, the log, the
 * reported events and the recorded sound. Runs within a test share one data folder, so a later run
 * shows what an earlier one saved; the order of the calls matters, and tests that compare two runs
 * empty the folder before each. Ads, consent, network and remote values are set through a services
 * file. The test of the full disk starts the driver itself, because it has to change the game's
 * limits while it runs.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/files.h"
#include "play/play_test.h"
#include "support/loopback_server.h"

using testing::HasSubstr;
using testing::Not;

class HomePlayTest : public PlayTest {
protected:
    // What is on screen after the script.
    std::string Tree(const std::string& script, const std::string& services = "{}") {
        // The half second lets the last command take effect before the tree is printed. The added
        // newline means that a script may end with or without its own.
        return Play(script + "\nwait 0.5\ntree\n", {"--services", ServicesFile(services)}).output;
    }
};

TEST_F(HomePlayTest, AWeekOfGifts) {
    // Day 0 is 10 January and day 6 is the 16th, so the day of the month keeps the two digits that
    // the date needs.
    const auto visit = [this](int day, const std::string& script) {
        return Play("until HomeMenu\n" + script, {"--now", fmt::format("2027-01-{}T10:00:00", 10 + day)})
            .output;
    };
    // The ticks run one ahead of the claims: the first claim leaves 2, and the claim of day 5, the
    // sixth, leaves 7.
    EXPECT_EQ(Count(visit(0, "tap btnDailyReward\ntap btnClaim\ntree\n"), "objTick"), 2);
    // The popup opens by itself, and closes by itself after the claim.
    for (int day = 1; day <= 5; ++day)
        EXPECT_EQ(Count(visit(day, "tap btnClaim\ntree\ntap settingBtn\n"), "objTick"), day + 2);
    // Nothing is claimed on this visit, so the count stays at 7. The script opens the popup itself
    // and must close it with back before settingBtn can be tapped.
    const std::string after = visit(6, "tap btnDailyReward\nwait 0.5\ntree\nback\ntap settingBtn\n");
    EXPECT_EQ(Count(after, "objTick"), 7);
}

// The disk is full while the gift is claimed, and has room again before the player sends the app away or
// closes it. Told by the driver's own output when the claim is done, the test frees the disk from outside.
TEST_F(HomePlayTest, AGiftClaimedOnAFullDiskThatFreesAgainIsKept) {
    Play("until HomeMenu\ntap btnDailyReward\ntap btnClaim");
    // The driver is expected in the same folder as the running test program.
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("bopplet-drive");
    int day = 10, ticks = 2;
    // Sent away, the game is killed, so that only the pause can have written the gift; or it quits.
    for (const bool paused : {true, false}) {
        const std::string now = fmt::format("2027-01-{}T10:00:00", ++day);
        int script[2], output[2];
        // Only the game's own ends reach the game, or its script would never end.
        ASSERT_EQ(pipe2(script, O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // Stands in for the full disk: a write that would take a file past 5 bytes fails.
            // Pipes are not bound by it, so the driver can still report. The hard limit stays
            // open, or the test could not raise the soft one later.
            const rlimit full{5, RLIM_INFINITY};
            // Going past the limit would otherwise kill the game with this signal. An ignored
            // signal stays ignored across execl.
            std::signal(SIGXFSZ, SIG_IGN);
            setenv("ALSOFT_DRIVERS", "null", 1);
            unsetenv("SDL_VIDEODRIVER");
            // The copies that dup2 makes do not carry O_CLOEXEC, so these two ends survive execl
            // while the four originals close.
            if (dup2(script[0], STDIN_FILENO) >= 0 && dup2(output[1], STDOUT_FILENO) >= 0 &&
                setrlimit(RLIMIT_FSIZE, &full) == 0)
                execl(program.c_str(), program.c_str(), "--data", DataFolder().c_str(), "--now", now.c_str(),
                      "-", nullptr);
            // Reached only if the setup or execl failed. The test then reads the end of the output
            // and stops at the missing "frames=".
            _exit(127);
        }
        close(script[0]);
        // While the test held this end open, its reads would never come to the end of the output.
        close(output[1]);
        const auto say = [&](std::string_view lines) {
            ASSERT_EQ(write(script[1], lines.data(), lines.size()), std::ssize(lines));
        };
        // The "frames=" that stats prints tells that the claim and a second after it have passed
        // with the limit still in force.
        say("until HomeMenu\ntap btnClaim\nwait 1\nstats\n");
        std::string heard;
        char block[4096];
        for (ssize_t got;
             heard.find("frames=") == std::string::npos && (got = read(output[0], block, 4096)) > 0;)
            heard.append(block, got);
        ASSERT_THAT(heard, HasSubstr("frames="));
        const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        // Lifts the limit on the running game, which can write its files again from here on.
        ASSERT_EQ(prlimit(game, RLIMIT_FSIZE, &room, nullptr), 0);
        if (paused) {
            // The second "frames=" proves that the pause has been dealt with before the kill.
            say("focus off\nstats\n");
            for (ssize_t got; Count(heard, "frames=") < 2 && (got = read(output[0], block, 4096)) > 0;)
                heard.append(block, got);
            ASSERT_EQ(Count(heard, "frames="), 2);
            kill(game, SIGKILL);
        }
        // Ends the script, and with it the game that was not killed. Its output is then read to
        // the end, so that it cannot block on a full pipe while waitpid waits for it.
        close(script[1]);
        while (read(output[0], block, sizeof block) > 0) {
        }
        close(output[0]);
        int status = 0;
        waitpid(game, &status, 0);
        if (paused)
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

        // A new start on the same day shows what was really saved: 3 ticks after the first pass
        // and 4 after the second.
        const std::string gifts =
            Play("until HomeMenu\ntap btnDailyReward\nwait 0.5\ntree", {"--now", now}).output;
        EXPECT_EQ(Count(gifts, "objTick"), ++ticks) << (paused ? "killed after a pause" : "quit");
    }
}

TEST_F(HomePlayTest, SettingsSurviveARestartAndSilenceTheMusic) {
    const std::string before =
        Tree("tap settingBtn\ntap musicBtn\ntap vibrationBtn\nback\ntap btnMixNomal\n");
    EXPECT_THAT(before, Not(HasSubstr("musicBtn")));

    const std::string after = Play("tap settingBtn\nwait 2\ntree\n", {"--wav", "a.wav"}).output;
    EXPECT_THAT(after, HasSubstr("musicTitleTxt \"OFF\""));
    EXPECT_THAT(after, HasSubstr("soundTitleTxt \"ON\""));
    EXPECT_THAT(after, HasSubstr("vibrationTitleTxt \"OFF\""));
    std::vector<float> sound = Recording("a.wav");
    // All but the click of the button.
    sound.erase(sound.begin() + 48000 * 5, sound.end() - 48000);
    EXPECT_LT(std::abs(std::ranges::max(sound, {}, [](float sample) { return std::abs(sample); })), 0.001f);
}

TEST_F(HomePlayTest, TheBackKeyClosesOnlyTheTopmostScreen) {
    // Opens two screens, one above the other. The first back must take away the upper with its
    // btnUnlock, and the second the lower with txtModeGame.
    const std::string script = "tap btnMixBeat\ntap btnPlay\nwait 0.5\nback\n";
    const std::string once = Tree(script);
    EXPECT_THAT(once, HasSubstr("txtModeGame \"Mix Beat\""));
    EXPECT_THAT(once, Not(HasSubstr("btnUnlock")));
    EXPECT_THAT(Tree(script + "wait 0.1\nback\n"), Not(HasSubstr("txtModeGame")));
}

TEST_F(HomePlayTest, OnlyAVideoWatchedToItsEndOpensTheStageAndThatIsRemembered) {
    const std::string toCard = "tap btnMixBeat\ntap btnOpenMode#1\n";
    const std::string video = toCard + "tap btnUnlock\nwait 2\n";
    // The two videos that earn nothing come first, because the third run opens the stage for good.
    // The last run has no video and must get in on what was saved.
    EXPECT_THAT(Tree(toCard + "tap btnUnlock\n", R"({"ads": "no-fill"})"),
                HasSubstr("unavailable at the moment"));
    EXPECT_THAT(Tree(video, R"({"ads": "no-reward", "adAutoCloseSeconds": 1})"), HasSubstr("btnUnlock"));
    EXPECT_THAT(Tree(video, R"({"adAutoCloseSeconds": 1})"), HasSubstr("GameBeatMenu"));
    EXPECT_THAT(Tree(toCard), HasSubstr("GameBeatMenu"));
}

TEST_F(HomePlayTest, EveryEntryLeadsToItsModeAndBack) {
    // The entry goes into "tap {}", so its newline makes two taps of the first trip.
    const std::pair<const char*, const char*> trips[] = {{"btnMixHorror\ntap btnPlay#4", "ModeMixControl"},
                                                         {"btnBeatNormal", "GameBeatMenu"},
                                                         {"btnBeatHorror", "GameBeatMenu"},
                                                         {"btnGuessVoice", "GuessVoiceGameMenu"}};
    std::string script;
    for (const auto& [entry, screen] : trips)
        script += fmt::format("tap {}\nuntil {}\nwait 0.5\nback\nuntil HomeMenu\n", entry, screen);
    Play(script);
    std::vector<std::string> modes;
    for (const Json& report : Events("select_mode")) modes.push_back(report.At("play_mode").AsString());
    // Four trips but three reports: the first, through btnMixHorror, is expected to send none.
    EXPECT_THAT(modes, testing::ElementsAre("beat_normal", "beat_horror", "guess_voice"));
}

TEST_F(HomePlayTest, OutOfTheBoxNoAdShowsHoweverLongThePlayerIdles) {
    EXPECT_THAT(Tree("until HomeMenu\nwait 21\n"), Not(HasSubstr("Test ad")));
}

TEST_F(HomePlayTest, EachGuardStandsInTheWayUntilItIsAnswered) {
    // No result is looked at here: what counts is that the script gets as far as settingBtn once
    // the consent is given.
    Tree("until HomeMenu\ntap btnConsent\ntap settingBtn\n", R"({"consentRequired": true})");

    EXPECT_THAT(Tree("until HomeMenu\ntap retryButton\nback\n", R"({"network": false})"),
                HasSubstr("noInternetPopup"));

    const auto update = [](bool forced) {
        // Doubled braces come out of fmt as single ones, and a bool as true or false, which is
        // what JSON wants.
        return fmt::format(
            R"({{"remoteConfig": {{"StoreConfig": {{"ListVersion": ["99"], "ForceUpdate": {}}}}}}})", forced);
    };
    Tree("until HomeMenu\ntap laterBtn\ntap settingBtn\n", update(false));
    const std::string forced = Tree("until HomeMenu\ntap updateBtn\nback\n", update(true));
    EXPECT_THAT(forced, HasSubstr("updateBtn"));
    EXPECT_THAT(forced, Not(HasSubstr("laterBtn")));
}

TEST_F(HomePlayTest, TheStartIsLoggedOnlyWhenTheRemoteRecordAsks) {
    EXPECT_EQ(Play("until HomeMenu\n").log, "");
    const std::string debug = ServicesFile(R"({"remoteConfig": {"ApiInfor": {"IsEnableDebug": true}}})");
    EXPECT_THAT(Play("until HomeMenu\n", {"--services", debug}).log, HasSubstr("Firebase Available!"));
}

TEST_F(HomePlayTest, TheImmersiveAdShowsAboveTheWorldsAndMakesWayForPopups) {
    const std::string ads = R"({"remoteConfig": {
        "ApiInfor": {"LevelStartShowInter": 9999},
        "NativeImmersiveConfig": {"ListNativeImmersiveAdUnitId": ["immersive"]}}})";
    const std::string shown = "tap btnMixNomal\nuntil TestAdImmersive\n";
    EXPECT_THAT(Tree("tap btnMixNomal\nuntil SelectMixMonter"), Not(HasSubstr("immersiveSlot")));
    EXPECT_THAT(Tree(shown + "tap btnSetting", ads), Not(HasSubstr("TestAdImmersive")));
    // The second until shows that the ad returns once the popup is closed; going Home must then
    // remove it.
    EXPECT_THAT(Tree(shown + "tap btnSetting\ntap closeBtn\nuntil TestAdImmersive\ntap btnHome\nwait 2", ads),
                Not(HasSubstr("TestAdImmersive")));
}

TEST_F(HomePlayTest, AServerThatNeverAnswersHoldsUpTheStartOnlyForItsWaitAndTheRunRepeats) {
    LoopbackServer server;
    server.Hang("/remote");
    const Options held{"--services",
                       ServicesFile(fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/remote"))),
                       "--carry-over", "250"};
    const auto run = [&] {
        std::filesystem::remove_all(DataFolder());
        const std::string output =
            Play("until HomeMenu\nstats\nwait 0.5\ntree\nshot home.png\n", held).output;
        // Skips the 7 characters of "frames=" so that stoi reads the count and stops after its
        // digits. The rest of that line is left out of the comparison.
        const std::size_t frames = output.find("frames=") + 7;
        return std::tuple(std::stoi(output.substr(frames)), output.substr(output.find('\n')),
                          Files::Read(PathOf("home.png")));
    };
    const auto first = run();
    const auto second = run();
    // Three seconds at 60 frames each, so at least 180 frames.
    EXPECT_GE(std::get<0>(first), 3 * 60) << "the start gives the remote values their time";
    EXPECT_EQ(std::get<0>(first), std::get<0>(second));
    EXPECT_EQ(std::get<1>(first), std::get<1>(second));
    EXPECT_TRUE(std::get<2>(first) == std::get<2>(second)) << "the screenshots differ";
}

// Where nothing is heard from the address, the fetch gives up as a phone's would and fails as it does where
// no connection can be made.
TEST_F(HomePlayTest, ARemoteConfigServerThatNeverAnswersIsGivenUpOnAndTheGamePlaysOnItsDefaults) {
    LoopbackServer server;
    server.Hang("/remote");
    const auto run = [&](const std::string& url, Options options) {
        std::filesystem::remove_all(DataFolder());
        options.insert(options.end(),
                       {"--services", ServicesFile(fmt::format(R"({{"remoteConfigUrl": "{}"}})", url))});
        const Outcome outcome = Play("until HomeMenu\nstats\nwait 0.5\ntree\n", options);
        // The frames that Home took to come, without their times, and what it shows.
        const std::string& output = outcome.output;
        // Joins the text before the first space to everything from the first newline on, which
        // cuts out the rest of the stats line.
        return std::pair(output.substr(0, output.find(' ')) + output.substr(output.find('\n')), outcome.log);
    };
    const std::string unreachable = run(LoopbackServer::DeadUrl(), {}).first;
    const auto [silent, log] = run(server.Url("/remote"), {"--http-limit", "1"});
    // The frame count is part of both texts, so a silent server may not cost even one frame more
    // than a dead address.
    EXPECT_EQ(silent, unreachable);
    EXPECT_EQ(
        log,
        "warning: A request to 127.0.0.1 gave up. Timed out: the answer stalled under 100 bytes a second "
        "for 1 s\n");
}
