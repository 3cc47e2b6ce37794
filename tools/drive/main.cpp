/*
 * Plays the game from a script given on the command line and turns the outcome into an exit
 * status. The options are read first, then the script, the optional recording, the app and the
 * driver are set up in that order, and the driver gets one line at a time until the script ends or
 * a line throws. The status is 0 for help or a script played through, 1 for a line that gave up
 * and 2 for other exceptions, a bad option included. Exceptions that the game logged are reported
 * but leave the status alone.
 */
#include <charconv>
#include <chrono>
#include <iostream>
#include <sstream>

#include "drive/driver.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/allocator.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "scenes/app.h"

namespace {

struct DriveOptions {
    AppOptions app;
    std::string wavFile;
    std::string script;
};

// Takes digits alone, so "-5" and an empty text are refused, as is a number beyond 64 bits. For
// "12x" the parser reads 12 and stops at the x, which is not the terminating zero, so that throws
// too.
std::uint64_t ParseWhole(const std::string& option, const std::string& text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *end != '\0')
        throw std::runtime_error(option + " wants a whole number, not " + text);
    return number;
}

DriveOptions ReadOptions(Arguments arguments) {
    DriveOptions options;
    EngineOptions& engine = options.app.engine;
    engine = {.seed = 1, .now = Calendar::Now(), .lockstep = true};
    while (!arguments.Empty()) {
        const std::string option = arguments.Take();
        if (option == "--seed") {
            engine.seed = ParseWhole(option, arguments.TakeValueOf(option));
        } else if (option == "--carry-over") {
            engine.longestSettle =
                std::chrono::milliseconds(ParseWhole(option, arguments.TakeValueOf(option)));
        } else if (option == "--http-limit") {
            const std::chrono::seconds limit(ParseWhole(option, arguments.TakeValueOf(option)));
            if (limit.count() == 0) throw std::runtime_error(option + " wants at least a second");
            engine.http = {.connect = limit, .stall = limit};
        } else if (option == "--now") {
            engine.now = DateTime::Parse(arguments.TakeValueOf(option));
            if (!engine.now) throw std::runtime_error("--now wants a time such as 2027-01-05T10:00:00");
        } else if (option == "--wav") {
            options.wavFile = arguments.TakeValueOf(option);
            engine.audio = AudioOutput::Loopback;
        } else if (options.script.empty() && (option == "-" || !option.starts_with('-'))) {
            // A lone "-" stands for standard input and is let through despite its dash. Once a
            // script is set, a second name goes to the app's own options.
            options.script = option;
        } else {
            options.app.Read(option, arguments);
        }
    }
    // Checked after the loop, since the script may stand before or after the options and help
    // needs none.
    if (options.script.empty() && !options.app.help)
        throw std::runtime_error("no script is given; try --help");
    return options;
}

// Gives the exit status.
int Play(std::istream& script, Driver& driver) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            driver.RunLine(line);
        } catch (const std::exception& error) {
            // The cast gives null for other exceptions, which tells status 1 from status 2.
            const bool gaveUp = dynamic_cast<const GaveUp*>(&error);
            std::cerr << "bopplet-drive: line " << number << ", \"" << line
                      << "\": " << (gaveUp ? "gave up: " : "") << error.what() << '\n';
            return gaveUp ? 1 : 2;
        }
    }
    return 0;
}

}  // namespace

int main(int count, char** values) try {
    Allocator::SetUp();
    const DriveOptions options = ReadOptions({count, values});
    if (options.app.help) {
        std::cout << "Usage: bopplet-drive [options] SCRIPT|-\n\n"
                     "Plays Bopplet Beat from a script, without a window and as fast as it can.\n\n"
                     "  --seed N         seeds the game and the monkey; 1 by default\n"
                     "  --now TIME       the local time at the start, such as 2027-01-05T10:00:00\n"
                     "  --wav FILE       record the sound\n"
                     "  --carry-over MS  a worker's job that runs this long no longer holds up the frames;\n"
                     "                   5000 by default\n"
                     "  --http-limit S   a request gives up after S seconds without a connection, or with\n"
                     "                   its answer stalled; 15 and 30 by default, as on a phone\n"
                  << AppOptions::kHelp << "\nScript lines:\n"
                  << Driver::kHelp;
        return 0;
    }
    const bool piped = options.script == "-";
    // A script file is read whole before the app exists, while piped lines are read as the play
    // goes on.
    std::istringstream file(piped ? "" : Files::Read(options.script));
    // Locals are destroyed in reverse order, so declared here the recording outlives the app and
    // the driver; the recorder below keeps its address.
    std::optional<SoundFile> wav;
    if (!options.wavFile.empty()) wav = SoundFile::CreateWav(options.wavFile);

    App app(options.app);
    if (wav) Audio::SetRecorder([&wav](std::span<const float> samples) { wav->Write(samples); });
    Driver driver(app.GetEngine(), std::cout, options.app.engine.seed);
    const int status = Play(piped ? std::cin : file, driver);
    // The game may have switched its log off.
    if (Log::ExceptionCount() > 0)
        std::cerr << "exception: " << Log::ExceptionCount() << " in the game in all\n";
    return status;
} catch (const std::exception& error) {
    std::cerr << "bopplet-drive: " << error.what() << '\n';
    return 2;
}
