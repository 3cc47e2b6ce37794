#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/platform/files.h"
#include "services/analytics_service.h"
#include "services/local/report_file.h"
#include "services/remote_config_service.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

using ReportStandInsTest = StandInTest;

TEST_F(ReportStandInsTest, AFullReportFileIsSetAsideWhole) {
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
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{before.size() + 10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Services::Get<AnalyticsService>().LogEvent("four", {});
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(Logged("A report was lost"), 1);
    EXPECT_EQ(Files::Read(path), before);
    Services::Get<AnalyticsService>().LogEvent("five", {});
    EXPECT_THAT(Reports().EventNames(), testing::ElementsAre("one", "three", "five"));
}

TEST_F(ReportStandInsTest, UnusableFilesAreLoggedAndNeverStopTheGame) {
    Files::Write(options.dataFolder + "/remote-config.json", "[torn");
    std::filesystem::create_directory(options.dataFolder + "/analytics.jsonl");
    Relaunch();
    Services::Get<AnalyticsService>().LogEvent("lost", {});
    EXPECT_EQ(Services::Get<RemoteConfigService>().GetText("ApiInfor"), "");
    EXPECT_EQ(Logged("A report was lost"), 1);
    EXPECT_EQ(Logged("remote values are unreadable"), 1);
}

}  // namespace
