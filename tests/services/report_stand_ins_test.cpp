#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/files.h"
#include "services/analytics_service.h"
#include "services/local/report_file.h"
#include "services/remote_config_service.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

// While it lives, no file of this process grows past that size, as if the disk were full there.
class DiskFullPast {
public:
    explicit DiskFullPast(rlim_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &usual_) != 0) throw std::runtime_error("no file size limit to read");
        const rlimit full{bytes, usual_.rlim_max};
        // A write past the limit fails rather than ending the process.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &full) != 0) {
            std::signal(SIGXFSZ, signal_);
            throw std::runtime_error("cannot limit the file size");
        }
    }
    DiskFullPast(const DiskFullPast&) = delete;
    ~DiskFullPast() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit usual_{};
    void (*signal_)(int) = SIG_DFL;
};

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
    {
        const DiskFullPast full(before.size() + 10);
        Services::Get<AnalyticsService>().LogEvent("four", {});
    }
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
