#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/json.h"
#include "support/child_process.h"

// Runs the real bopplet-drive. All runs of one test share a data folder, like starts of one installed game.
class PlayTest : public testing::Test {
public:
    using Options = std::vector<std::string>;
    using Variables = std::vector<std::pair<std::string, std::string>>;

protected:
    struct Outcome {
        int status = -1;  // 128 and up for a signal
        std::string output;
        std::string log;
    };

    PlayTest();
    ~PlayTest() override;

    // Fails the test unless the script runs to its end and nothing in the game throws. The seed is 1 and the
    // time 2027-01-05T10:00:00, unless the options say otherwise.
    Outcome Play(const std::string& script, const Options& options = {});
    // The same with tests/play/scripts/NAME.txt.
    Outcome PlayFile(const std::string& name, const Options& options = {});
    // For a run that is meant to fail.
    Outcome TryPlay(const std::string& script, const Options& options = {});
    // A program of this build with just these arguments, in an environment without a display.
    Outcome RunProgram(const std::string& program, const Options& arguments, const std::string& input = "");

    // In the folder where the programs run, so "shot a.png" lands at PathOf("a.png").
    std::string PathOf(const std::string& file) const { return folder_ + "/" + file; }
    std::string DataFolder() const { return PathOf("data"); }
    // Writes a services file and gives its path, for "--services".
    std::string ServicesFile(const std::string& json) const;

    // The lines of analytics.jsonl, from all runs so far.
    std::vector<Json> Analytics() const;
    // The parameters of each report of that event.
    std::vector<Json> Events(std::string_view name) const;
    // What {"--wav", file} has recorded: 48 kHz, the two channels averaged, full scale at 1.
    std::vector<float> Recording(const std::string& file) const;

    // A game that plays beside the test, holding its data folder for as long as it runs: it waits for each
    // line of its script as the test gives it, and has an output and a log of its own.
    class Beside {
    public:
        Beside(PlayTest& test, const Options& options);
        Beside(const Beside&) = delete;
        ~Beside();

        void Say(std::string_view lines);
        // Fails the test unless the output holds the text within a minute.
        void WaitToSee(std::string_view text);
        // The script ends there.
        Outcome End();

    private:
        PlayTest& test_;
        int script_ = -1;
        int game_ = -1;
    };
    // The game with Play's data folder and options, started beside the test.
    std::unique_ptr<Beside> PlayBeside(const Options& options = {});

    // Over the test's own environment, for each program that it runs from then on.
    Variables variables;
    // The most files that each may have open at once; the test's own limit when 0.
    int openFiles = 0;
    // As for anyone but root: the programs may read, write and list only what their mode bits allow.
    bool boundByModeBits = false;

private:
    ChildProcess::Options ProgramOptions(const std::string& program, const Options& arguments,
                                         const std::string& name) const;

    std::string folder_;
};

// The environment that preloads the library into a program, after the address sanitizer's runtime, which a
// game built with it wants loaded first.
PlayTest::Variables Preloading(const std::string& library);

// How often the word stands in the text, such as a label in a tree.
int Count(const std::string& text, std::string_view word);

// At each "stats" line of a run's output, how many frames have run. The frame that comes next begins its mix
// at sample 800 times that of a recording.
std::vector<long> StatsFrames(const std::string& output);
// Script lines that tap each button, from just after a "stats" line at frame `from`, so that it is pressed in
// the frame given (as StatsFrames counts) and the sound of the press asked for in it. A "stats" line follows
// each tap, at two frames after its press.
std::string TapsPressedAt(long from, const std::vector<std::pair<std::string, long>>& taps);
