#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/platform/files.h"
#include "play/play_test.h"
#include "support/sound_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Music on the null sink reads about 0.05; silence reads 0.
constexpr float kHeard = 0.005f;

class SoundDeviceTest : public PlayTest {
protected:
    // The windowed game, as a player runs it, against the test's sound server.
    pid_t StartGame() {
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("bopplet").string();
        const std::string services =
            ServicesFile(R"({"remoteConfig": {"ApiInfor": {"IsEnableDebug": true}}})");
        SoundServer::Variables variables = server.Environment();
        variables.insert(variables.end(), {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "pulse"}});
        // Mesa leaks 7 KB at exit, which under the address sanitizer would end the window with status 1.
        variables.emplace_back("LSAN_OPTIONS", "detect_leaks=0");
        return ChildProcess::Start({.words = {program, "--data", DataFolder(), "--services", services},
                                    .variables = variables,
                                    .output = PathOf("output"),
                                    .log = PathOf("log")});
    }

    // Ends it as a window manager would, and gives its log.
    std::string EndGame(pid_t game) {
        kill(game, SIGTERM);
        int status = -1;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return Files::Read(PathOf("log"));
    }

    // How long it took until the sink played something, or nothing after that long.
    std::optional<double> SecondsUntilHeard(double seconds) {
        const Clock::time_point start = Clock::now();
        const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        while (elapsed() < seconds) {
            if (server.Level(0.25) > kHeard) return elapsed();
        }
        return std::nullopt;
    }

    SoundServer server;
};

TEST_F(SoundDeviceTest, TheMusicComesBackWhenTheSoundServerRestarts) {
    if (!server.Start()) GTEST_SKIP() << "pulseaudio does not start here:\n" << server.Log();
    const pid_t game = StartGame();
    const std::optional<double> first = SecondsUntilHeard(30);

    server.Stop();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const bool restarted = server.Start();
    const std::optional<double> again = restarted ? SecondsUntilHeard(10) : std::nullopt;
    const std::string log = EndGame(game);

    ASSERT_TRUE(first) << "no music to begin with\n" << log;
    ASSERT_TRUE(restarted) << server.Log();
    EXPECT_TRUE(again) << "silent after the server came back\n" << log;
    const auto lines = [&](std::string_view text) {
        int count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    };
    EXPECT_EQ(lines("sound device has gone"), 1) << log;
    EXPECT_EQ(lines("sound device is back"), 1) << log;
    EXPECT_EQ(lines("No sound device"), 0) << log;
}

}  // namespace
