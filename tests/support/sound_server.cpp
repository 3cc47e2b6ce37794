/*
 * Runs two child processes in a temporary folder: a PulseAudio server with a null sink, and a
 * recorder that writes the sink's monitor to a growing raw file. Start() launches the server,
 * polls its socket until it accepts, then starts the recorder and waits for its first bytes.
 * Level() measures just what is appended after it is called, so it needs a Start() that succeeded.
 * A process id of -1 means that there is no such child.
 */
#include "support/sound_server.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/platform/files.h"

namespace {

using Clock = std::chrono::steady_clock;

// The null sink and the recorder run at this rate too, and Level() relies on it to turn seconds
// into bytes.
constexpr int kRate = 48'000;

std::string Socket(const std::string& folder) {
    return folder + "/run/pulse/native";
}

std::string Recording(const std::string& folder) {
    return folder + "/monitor.raw";
}

void Finish(pid_t child) {
    // To kill(), -1 means every process it may signal and 0 the caller's own group, so neither may
    // get through.
    if (child <= 0) return;
    kill(child, SIGTERM);
    // Waits until the child is gone and leaves no zombie.
    waitpid(child, nullptr, 0);
}

}  // namespace

SoundServer::SoundServer() : folder_(std::filesystem::temp_directory_path() / "bopplet-sound-XXXXXX") {
    // Writes the real name over the X's in `folder_`.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("no temporary folder");
    std::filesystem::create_directories(folder_ + "/run/pulse");
    std::filesystem::create_directories(folder_ + "/home");
    std::filesystem::permissions(folder_ + "/run", std::filesystem::perms::owner_all);
}

SoundServer::~SoundServer() {
    Stop();
    std::filesystem::remove_all(folder_);
}

bool SoundServer::Start() {
    // Ends the children of an earlier start, whose ids would otherwise be lost and whose socket
    // might answer for the new server.
    Stop();
    // Root gets the user's kind of server too: a system-wide one is not wanted.
    server_ = ChildProcess::Start(
        {.words = {"pulseaudio", "--system=no", "-n", "--daemonize=no", "--use-pid-file=no",
                   "--exit-idle-time=-1", "--disable-shm=yes", "--realtime=no", "--high-priority=no",
                   "--log-target=stderr", "--load=module-null-sink sink_name=out rate=48000",
                   "--load=module-native-protocol-unix"},
         .variables = Environment(),
         .log = folder_ + "/server.log"});
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < giveUp) {
        // A server that has ended is reaped by this call, so its id is dropped: the system may
        // give the number to another process, which Stop() would then signal.
        if (waitpid(server_, nullptr, WNOHANG) == server_) {
            server_ = -1;
            break;
        }
        if (TakesClients()) return Record();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop();
    return false;
}

void SoundServer::Stop() {
    // The id becomes -1 as it is handed over, so a second Stop() does nothing.
    Finish(std::exchange(recorder_, -1));
    Finish(std::exchange(server_, -1));
}

SoundServer::Variables SoundServer::Environment() const {
    // A named server keeps its clients from starting one of their own while this one is away.
    return {{"XDG_RUNTIME_DIR", folder_ + "/run"},
            {"PULSE_RUNTIME_PATH", folder_ + "/run/pulse"},
            {"PULSE_SERVER", "unix:" + Socket(folder_)},
            {"HOME", folder_ + "/home"}};
}

float SoundServer::Level(double seconds) const {
    const std::string path = Recording(folder_);
    // The recording has run since Start(), so what lies before this offset was played earlier.
    const auto from = std::filesystem::file_size(path);
    // Half a second is 24,000 samples of 2 bytes, 48,000 bytes. Samples are made whole before they
    // are doubled, so none is cut in two.
    const std::uintmax_t wanted = static_cast<std::uintmax_t>(seconds * kRate) * sizeof(std::int16_t);
    // Three seconds to spare; after that the level is taken from whatever has arrived, and is 0 if
    // nothing has.
    const auto giveUp = Clock::now() + std::chrono::duration<double>(seconds + 3);
    while (std::filesystem::file_size(path) < from + wanted && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const std::string recorded = Files::Read(path).substr(from, wanted);
    const std::size_t count = recorded.size() / sizeof(std::int16_t);
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, recorded.data() + i * sizeof(sample), sizeof(sample));
        // Samples that all stand at 16384 are 0.5 of full scale, square to 0.25, and give a level
        // of 0.5.
        sum += std::pow(sample / 32768.0, 2);
    }
    return count == 0 ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

std::string SoundServer::Log() const {
    std::string log;
    for (const char* file : {"/server.log", "/recorder.log"})
        log += Files::ReadIfExists(folder_ + file).value_or("");
    return log;
}

// All along: a first recording takes a second to begin, and holds up whatever plays meanwhile.
bool SoundServer::Record() {
    // What an earlier recorder left would pass below for the new one having begun.
    std::filesystem::remove(Recording(folder_));
    recorder_ = ChildProcess::Start(
        {.words = {"parec", "--device=out.monitor", "--raw", "--format=s16le", "--channels=1",
                   "--rate=" + std::to_string(kRate), "--latency-msec=20"},
         .variables = Environment(),
         .output = Recording(folder_),
         .log = folder_ + "/recorder.log"});
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < giveUp) {
        if (std::filesystem::file_size(Recording(folder_)) > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop();
    return false;
}

// Tries a real connection, since a socket's file can exist while nobody listens on it.
bool SoundServer::TakesClients() const {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = Socket(folder_);
    // The address starts as zeros and the last byte is never written, so the path stays
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const bool taken = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(probe);
    return taken;
}
