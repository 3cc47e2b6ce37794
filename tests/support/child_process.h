#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// A program that a test runs beside itself. It ends with the test, should the test crash.
namespace ChildProcess {

using Variables = std::vector<std::pair<std::string, std::string>>;

struct Options {
    // The program, looked up in PATH unless it is a path, and its arguments.
    std::vector<std::string> words;
    // Over the test's own environment.
    Variables variables;
    std::vector<std::string> unset;
    // Where it runs; the test's own folder when empty.
    std::string folder;
    std::string input = "/dev/null";
    std::string output = "/dev/null";
    std::string log = "/dev/null";
    // The most files that it may have open at once; the test's own limit when 0.
    int openFiles = 0;
    // As for anyone but root, whom the tests run as: the mode bits bind the program.
    bool boundByModeBits = false;
};

// Gives its pid.
pid_t Start(const Options& options);
// Its exit status, or 128 and up for a signal.
int Wait(pid_t child);

}  // namespace ChildProcess
