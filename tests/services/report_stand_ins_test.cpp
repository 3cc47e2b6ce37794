/*
 * Checks that the local report file stays readable whatever happens to it: a full file, a full
 * disk, a torn last line, or something that is no plain file in its place. Reports are JSON
 * objects, one per line, and a relaunch lets the service meet the file as it was left. The tests
 * read back the names of the events and count log messages, whose numbers add up over relaunches
 * within a test.
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/platform/files.h"
#include "services/analytics_service.h"
#include "services/local/report_file.h"
#include "services/remote_config_service.h"
#include "support/full_disk.h"
#include "support/not_a_file.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

using ReportStandInsTest = StandInTest;

TEST_F(ReportStandInsTest, AFullReportFileIsSetAsideWhole) {
    // Half the limit plus the event around it makes each report larger than half the file, so two
    // never fit together.
    const std::string filler(ReportFile::kMaxBytes / 2, 'x');
    for (const char* name : {"one", "two"})
        Services::Get<AnalyticsService>().LogEvent(name, {{"filler", filler}});
    EXPECT_THAT(Reports("analytics.jsonl.1").EventNames(), testing::ElementsAre("one"));
    EXPECT_THAT(Reports().EventNames(), testing::ElementsAre("two"));
}

TEST_F(ReportStandInsTest, AReportLandsWholeOrNotAtAll) {
    const std::string path = options.dataFolder + "/analytics.jsonl";
    const std::string whole = R"({"event":"one","params":{}})"
                              "\n";
    // As a kill halfway through the second report leaves it.
    Files::Write(path, whole + R"({"event":"tw)");
    Relaunch();
    Services::Get<AnalyticsService>().LogEvent("three", {});
    EXPECT_THAT(Reports().EventNames(), testing::ElementsAre("one", "three"));

    const std::string before = Files::Read(path);
    {
        // Room for ten bytes is less than a report needs, so the write breaks off and its
        // beginning has to be cut away again. The limit ends with this block, and "five" lands
        // normally.
        const FullDisk full(before.size() + 10);
        Services::Get<AnalyticsService>().LogEvent("four", {});
    }
    EXPECT_EQ(Logged("A report was lost"), 1);
    EXPECT_EQ(Files::Read(path), before);
    Services::Get<AnalyticsService>().LogEvent("five", {});
    EXPECT_THAT(Reports().EventNames(), testing::ElementsAre("one", "three", "five"));
}

TEST_F(ReportStandInsTest, UnusableFilesAreLoggedAndNeverStopTheGame) {
    Files::Write(options.dataFolder + "/remote-config.json", "[torn");
    Relaunch();
    // Unreadable remote values count as none: the lookup gives an empty text instead of throwing.
    EXPECT_EQ(Services::Get<RemoteConfigService>().GetText("ApiInfor"), "");
    EXPECT_EQ(Logged("remote values are unreadable"), 1);
}

// Something else in the report file's place would hold up the game, or swallow the reports.
TEST_F(ReportStandInsTest, WhatStandsInTheReportsPlaceIsSetAside) {
    const std::string path = options.dataFolder + "/analytics.jsonl";
    int round = 0;
    for (const NotAFile& notAFile : kNotFiles) {
        if (std::string_view(notAFile.what) == "100 MB") continue;
        notAFile.put(path);
        Relaunch();
        for (const char* name : {"one", "two"}) Services::Get<AnalyticsService>().LogEvent(name, {});
        EXPECT_THAT(Reports().EventNames(), testing::ElementsAre("one", "two")) << notAFile.what;
        // The log is not cleared between rounds, so the expected count grows by one for each kind
        // that is tried.
        EXPECT_EQ(Logged("something else stood in their place"), ++round) << notAFile.what;
        // symlink_status looks at the entry itself, so a link that leads nowhere still counts as
        // present.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".damaged")));
        Files::Remove(path);
    }
    EXPECT_EQ(Logged("A report was lost"), 0);
}

// A link in the report file's place leads nowhere outside the data folder: neither a report nor the cut of a
// torn one lands in the file that it points to, which ends as a torn report would.
TEST_F(ReportStandInsTest, ALinkInTheReportsPlaceLeadsNoWriteOutside) {
    const std::string path = options.dataFolder + "/analytics.jsonl",
                      outside = options.dataFolder + ".outside";
    // Ends without a line break, just as a torn report does, so a service that followed the link
    // would cut this text.
    const std::string kept = "a line\nand half of one";
    Files::Write(outside, kept);
    std::filesystem::create_symlink(outside, path);
    Relaunch();
    for (const char* name : {"one", "two"}) Services::Get<AnalyticsService>().LogEvent(name, {});
    EXPECT_EQ(Files::Read(outside), kept);
    // With the target gone, the reports below can only come from a new file in the data folder.
    Files::Remove(outside);
    EXPECT_THAT(Reports().EventNames(), testing::ElementsAre("one", "two"));
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".damaged"));
    EXPECT_EQ(Logged("something else stood in their place"), 1);
}

// When not even the cut of a torn report works, the next is not written on from it.
TEST_F(ReportStandInsTest, NoReportRunsOnFromATornOne) {
    const std::string path = options.dataFolder + "/analytics.jsonl";
    Services::Get<AnalyticsService>().LogEvent("one", {});
    const std::size_t before = Files::Read(path).size();
    // A seccomp filter cannot be removed again, so the failing calls are confined to a child
    // process.
    const pid_t reporter = fork();
    ASSERT_GE(reporter, 0);
    if (reporter == 0) {
        // Every cut fails, and the file can grow by ten bytes alone, so a report lands halfway.
        sock_filter noCuts[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_ftruncate, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{.len = std::size(noCuts), .filter = noCuts};
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // The limit is an absolute file size, not an amount to add, hence the size before plus
        // ten. The hard limit stays, so the soft one can be raised again.
        const rlimit full{before + 10, usual.rlim_max};
        // By default this signal ends the process when a file hits its limit; ignored, the write
        // fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Without this flag an unprivileged process may not install a filter. Exit code 2 tells a
        // failed setup from a failed check, which gives 3.
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            _exit(2);
        setrlimit(RLIMIT_FSIZE, &full);
        Services::Get<AnalyticsService>().LogEvent("two", {});
        // Now there is room again, but the torn end of "two" cannot be cut off, so "three" and
        // "four" must be given up as well.
        setrlimit(RLIMIT_FSIZE, &usual);
        for (const char* name : {"three", "four"}) Services::Get<AnalyticsService>().LogEvent(name, {});
        // _exit leaves at once, so the child does not run the exit handlers it inherited from the
        // test process.
        _exit(Logged("ends torn") == 1 && Logged("A report was lost") == 3 ? 0 : 3);
    }
    int status = 0;
    waitpid(reporter, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Only the last line may be torn.
    std::istringstream lines(Files::Read(path));
    int whole = 0;
    // getline reaches the end of the file on a line without a line break, so a torn tail is left
    // out and complete lines alone are parsed.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        EXPECT_NO_THROW(Json::Parse(line)) << line;
        ++whole;
    }
    EXPECT_EQ(whole, 1);
    // The parent has no filter, so the cut works here and the next report follows "one" directly.
    Relaunch();
    Services::Get<AnalyticsService>().LogEvent("five", {});
    EXPECT_THAT(Reports().EventNames(), testing::ElementsAre("one", "five"));
}

}  // namespace
