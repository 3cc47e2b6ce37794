/*
 * Runs the current GoogleTest test again in a copy of this program and turns what comes back into
 * this test's result. An environment variable marks the copy, where Enter() returns true at once
 * and so starts no further copy. The copy's output is searched for GoogleTest's result lines,
 * because status 0 alone does not tell a pass from a skip or from a run of no tests.
 */
#include "support/own_process.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "support/child_process.h"

namespace {

constexpr const char* kCopy = "BOPPLET_OWN_PROCESS";

// GTEST_SKIP() returns without a value, so it cannot stand in Enter(), which gives a bool.
void Skip(const std::string& why) {
    GTEST_SKIP() << why;
}

}  // namespace

bool OwnProcess::IsCopy() {
    return std::getenv(kCopy) != nullptr;
}

bool OwnProcess::Enter() {
    if (IsCopy()) return true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::string log = std::filesystem::temp_directory_path() / "bopplet-copy-XXXXXX";
    // Writes the real name over the X's in `log`; only the name is wanted, so the descriptor is
    // closed.
    const int file = mkstemp(log.data());
    if (file < 0) throw std::runtime_error("no temporary file");
    close(file);

    // Only this test, once, and without this process's report file.
    const int status = ChildProcess::Wait(ChildProcess::Start({
        .words = {std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=" + name},
        .variables = {{kCopy, "1"}},
        .unset = {"GTEST_OUTPUT", "GTEST_REPEAT", "GTEST_SHUFFLE"},
        .output = log,
        .log = log,
    }));
    const std::string output = Files::Read(log);
    std::filesystem::remove(log);
    if (status != 0) {
        ADD_FAILURE() << "in a process of its own, it ended with status " << status << ":\n" << output;
    } else if (output.find("[  SKIPPED ] " + name) != std::string::npos) {
        Skip("in a process of its own:\n" + output);
    } else if (output.find("[       OK ] " + name) == std::string::npos) {
        ADD_FAILURE() << "in a process of its own, it did not run:\n" << output;
    }
    return false;
}
