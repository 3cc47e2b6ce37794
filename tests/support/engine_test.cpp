/*
 * Gives a test an engine with a temporary data folder and a log kept in memory, and steers it by
 * frames and through a Driver. The constructor fills options, SetUp and Restart make the engine
 * from them, and TearDown ends it and checks the number of exceptions. The log is written and read
 * under logMutex_.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "drive/driver.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"

EngineTest::EngineTest() {
    // mkdtemp writes over the six X's, so the path must be a string of its own.
    std::string folder = std::filesystem::temp_directory_path() / "bopplet-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    options = {
        .dataFolder = folder, .seed = 1, .now = DateTime::Parse("2027-01-05T10:00:00"), .lockstep = true};
    Log::Redirect([this](Log::Level level, std::string_view text) {
        const std::lock_guard lock(logMutex_);
        log_.emplace_back(level, text);
    });
}

EngineTest::~EngineTest() {
    // The engine goes before the overrides, the log sink and the folder that it may still use. The
    // sink holds a pointer to this fixture, so it must go too.
    engine.reset();
    Resources::DropOverrides();
    Template::DropAll();
    Log::Redirect(nullptr);
    std::filesystem::remove_all(options.dataFolder);
}

void EngineTest::SetUp() {
    Restart();
}

void EngineTest::TearDown() {
    // Ended before the count, so that exceptions thrown on the way out are counted too.
    engine.reset();
    EXPECT_EQ(Log::ExceptionCount() - exceptionsBefore_, expectedExceptions) << "exceptions in the game";
    if (!HasFailure()) return;
    for (const std::string& line : LogLines()) std::cerr << "log: " << line << '\n';
}

void EngineTest::Restart() {
    // Without this the new engine would be made while the old one still lived.
    engine.reset();
    engine = std::make_unique<Engine>(options);
}

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kFrame);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, since a quotient just under a whole number would otherwise lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (double waited = 0; !done(); waited += kFrame) {
        if (waited >= seconds) return false;
        RunFrames();
        // Workers that run freely need real time.
        if (!options.lockstep) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void EngineTest::Tap(Vec2 position) {
    Driver(*engine, std::cout).TapAt(position);
}

void EngineTest::Drag(Vec2 from, Vec2 to) {
    Driver(*engine, std::cout).DragAlong({from, to});
}

void EngineTest::Drag(const Object& from, const Object& to) {
    Drag(from.GetTransform().WorldRect().Center(), to.GetTransform().WorldRect().Center());
}

std::string EngineTest::Drive(const std::string& script) {
    std::ostringstream output;
    Driver driver(*engine, output);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) driver.RunLine(line);
    return output.str();
}

Bitmap EngineTest::Screenshot() {
    return Driver(*engine, std::cout).Capture();
}

std::vector<std::string> EngineTest::LogLines() const {
    const std::lock_guard lock(logMutex_);
    std::vector<std::string> lines;
    for (const auto& line : log_) lines.push_back(line.second);
    return lines;
}

int EngineTest::Logged(std::string_view text) const {
    // LogLines takes the lock itself, so it must not be held here.
    return std::ranges::count_if(LogLines(), [&](const auto& line) { return line.find(text) != line.npos; });
}

int EngineTest::Logged(Log::Level level, std::string_view text) const {
    const std::lock_guard lock(logMutex_);
    return std::ranges::count_if(
        log_, [&](const auto& line) { return line.first == level && line.second.find(text) != text.npos; });
}

// The thread sanitizer cannot see the atomics inside these libraries, and takes their copies for races.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libopenal.so\ncalled_from_lib:libcpp-httplib.so\n";
}
