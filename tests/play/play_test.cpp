/*
 * Starts the game as a child process in a temporary folder and turns the files it leaves into
 * values that tests can check. Play and PlayFile go through TryPlay and RunProgram, which wait for
 * the program to end, while Beside starts one that runs on and is fed through a pipe. Both ways
 * build on ProgramOptions and share the data folder. The free functions at the end work on
 * environment, output and script text alone.
 */
#include "play/play_test.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <sndfile.hh>

#include "engine/platform/files.h"
#include "support/child_process.h"

using testing::HasSubstr;
using testing::Not;

PlayTest::PlayTest() : folder_(std::filesystem::temp_directory_path() / "bopplet-play-XXXXXX") {
    // mkdtemp replaces the X's in folder_ itself, so each test gets a folder of its own.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("no temporary folder");
}

PlayTest::~PlayTest() {
    std::filesystem::remove_all(folder_);
}

PlayTest::Outcome PlayTest::Play(const std::string& script, const Options& options) {
    const Outcome outcome = TryPlay(script, options);
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    // The newline put in front lets an exception on the very first line of the log match too.
    EXPECT_THAT("\n" + outcome.log, Not(HasSubstr("\nexception: ")));
    return outcome;
}

PlayTest::Outcome PlayTest::PlayFile(const std::string& name, const Options& options) {
    return Play(Files::Read(BOPPLET_SCRIPTS "/" + name + ".txt"), options);
}

PlayTest::Outcome PlayTest::TryPlay(const std::string& script, const Options& options) {
    Options arguments{"--data", DataFolder(), "--now", "2027-01-05T10:00:00", "-"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunProgram("bopplet-drive", arguments, script);
}

// The name goes before input, output and log, so that a game beside the test ("beside.") and one
// in the foreground ("") keep separate files. The members for variables, open files and mode bits
// are read here, so a test must set them before it starts the program.
ChildProcess::Options PlayTest::ProgramOptions(const std::string& program, const Options& arguments,
                                               const std::string& name) const {
    // The program is looked for next to the running test binary, whatever the working directory:
    // /build/tests leads to /build/bopplet-drive.
    const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    Options words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    ChildProcess::Variables all{{"ALSOFT_DRIVERS", "null"}};
    all.insert(all.end(), variables.begin(), variables.end());
    return {
        .words = words,
        .variables = all,
        .unset = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
        .folder = folder_,
        .input = PathOf(name + "input"),
        .output = PathOf(name + "output"),
        .log = PathOf(name + "log"),
        .openFiles = openFiles,
        .boundByModeBits = boundByModeBits,
    };
}

PlayTest::Outcome PlayTest::RunProgram(const std::string& program, const Options& arguments,
                                       const std::string& input) {
    Files::Write(PathOf("input"), input);
    // Output and log are read only after Wait, when the program can add nothing more to them.
    const int status = ChildProcess::Wait(ChildProcess::Start(ProgramOptions(program, arguments, "")));
    return {status, Files::Read(PathOf("output")), Files::Read(PathOf("log"))};
}

PlayTest::Beside::Beside(PlayTest& test, const Options& options) : test_(test) {
    Options arguments{"--data", test.DataFolder(), "--now", "2027-01-05T10:00:00", "-"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const ChildProcess::Options started = test.ProgramOptions("bopplet-drive", arguments, "beside.");
    // Held open for writing here, the pipe lets the game's end open it at once, and ends its script when
    // closed.
    std::filesystem::remove(started.input);
    // Opened for reading and writing, the pipe does not block here for want of a reader, nor does
    // a later write raise SIGPIPE if the game has died. O_CLOEXEC keeps the game from inheriting
    // this end: with a writer of its own it would never see the script end, and End would wait
    // forever.
    if (mkfifo(started.input.c_str(), 0600) != 0 ||
        (script_ = open(started.input.c_str(), O_RDWR | O_CLOEXEC)) < 0)
        throw std::runtime_error("no pipe to the game beside");
    game_ = ChildProcess::Start(started);
}

PlayTest::Beside::~Beside() {
    // End sets game_ to -1, so a game that the test has already ended is not waited for twice.
    if (game_ >= 0) End();
}

void PlayTest::Beside::Say(std::string_view lines) {
    ASSERT_EQ(write(script_, lines.data(), lines.size()), std::ssize(lines));
}

void PlayTest::Beside::WaitToSee(std::string_view text) {
    using Clock = std::chrono::steady_clock;
    // Looks through the whole output so far, so text that an earlier step printed satisfies the
    // wait at once. Running out of time marks the test as failed but lets it go on.
    for (const Clock::time_point start = Clock::now(); Clock::now() - start < std::chrono::minutes(1);) {
        if (Files::Read(test_.PathOf("beside.output")).find(text) != std::string::npos) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the game beside never showed " << text << ":\n"
                  << Files::Read(test_.PathOf("beside.log"));
}

PlayTest::Outcome PlayTest::Beside::End() {
    // The pipe must be closed before the wait, since the game reads its script until the end of
    // the pipe.
    close(std::exchange(script_, -1));
    const int status = ChildProcess::Wait(std::exchange(game_, -1));
    return {status, Files::Read(test_.PathOf("beside.output")), Files::Read(test_.PathOf("beside.log"))};
}

std::unique_ptr<PlayTest::Beside> PlayTest::PlayBeside(const Options& options) {
    return std::make_unique<Beside>(*this, options);
}

std::string PlayTest::ServicesFile(const std::string& json) const {
    // The name is fixed, so a second call in the same test writes to the path that the first one
    // gave.
    Files::Write(PathOf("services.json"), json);
    return PathOf("services.json");
}

std::vector<Json> PlayTest::Analytics() const {
    std::vector<Json> reports;
    // A missing file counts as no reports, so a test can check that nothing was sent.
    std::istringstream lines(Files::ReadIfExists(DataFolder() + "/analytics.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) reports.push_back(Json::Parse(line));
    return reports;
}

std::vector<Json> PlayTest::Events(std::string_view name) const {
    std::vector<Json> events;
    for (const Json& report : Analytics()) {
        const Json* event = report.Find("event");
        // Reports without an "event" are passed over; the others keep the order of the file.
        if (event && event->AsString() == name) events.push_back(report.At("params"));
    }
    return events;
}

std::vector<float> PlayTest::Recording(const std::string& file) const {
    SndfileHandle wav(PathOf(file));
    if (wav.error() || wav.channels() != 2) throw std::runtime_error(file + " is no stereo recording");
    std::vector<float> stereo(2 * wav.frames());
    // readf gives the number of frames read, which sets the length of the result. Frame 3 averages
    // samples 6 and 7, so 0.5 and 0.1 become 0.3.
    std::vector<float> mono(wav.readf(stereo.data(), wav.frames()));
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

PlayTest::Variables Preloading(const std::string& library) {
    std::string preload;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // In a line of the maps the path begins at the first slash. If the sanitizer's runtime is
        // not loaded in this process, the library stands alone in LD_PRELOAD.
        if (const auto at = line.find('/');
            at != std::string::npos && line.find("/libasan.so") != std::string::npos) {
            preload = line.substr(at) + ":";
            break;
        }
    }
    return {{"LD_PRELOAD", preload + library}};
}

int Count(const std::string& text, std::string_view word) {
    int count = 0;
    // Going on from the next character counts overlapping matches: "aa" stands twice in "aaa".
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

std::vector<long> StatsFrames(const std::string& output) {
    std::vector<long> frames;
    long total = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("frames=")) continue;
        // Each line's count is added to those before: frames=60 and then frames=30 give 60 and 90.
        total += std::stol(line.substr(7));
        frames.push_back(total);
    }
    return frames;
}

std::string TapsPressedAt(long from, const std::vector<std::pair<std::string, long>>& taps) {
    std::string script;
    for (const auto& [button, frame] : taps) {
        if (frame < from + 1) throw std::invalid_argument("a tap comes too soon after the one before");
        // From frame 100, a press at 160 waits 59/60 of a second, leaving one frame for the tap.
        // `from` then becomes 162, so the next press can come at 163 at the earliest, with no
        // wait.
        script += fmt::format("wait {}\ntap {}\nstats\n", static_cast<double>(frame - 1 - from) / 60, button);
        from = frame + 2;
    }
    return script;
}
