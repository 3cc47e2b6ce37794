/*
 * Drives the game by script and checks what it leaves behind: the printed tree, the analytics
 * reports and the attribution file. The tests lean on state carried from one Play to the next, so
 * the order of the calls within a test matters.
 */
#include "engine/platform/files.h"
#include "play/play_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using MixPlayTest = PlayTest;

// The lines of the tree that show the head cards and their locks.
std::string HeadCards(const std::string& tree) {
    // The column of the name: for a match at 12 after a newline at 9 it is 2. On the first line
    // rfind gives npos, and the unsigned arithmetic wraps round to `start` itself.
    const auto start = tree.find("tfSpawmHead");
    if (start == std::string::npos) return {};
    const auto indent = start - tree.rfind('\n', start) - 1;
    auto end = tree.find('\n', start);
    // Takes in lines as long as they are indented deeper than the head line: at indent 2, a line
    // at column 4 belongs and one at column 2 ends the block. At the end of the text `end` becomes
    // npos, and substr then takes all the rest.
    while (end != std::string::npos && tree.find_first_not_of(' ', end + 1) > end + 1 + indent)
        end = tree.find('\n', end + 1);
    return tree.substr(start, end - start);
}

TEST_F(MixPlayTest, AFirstLaunchLeadsThroughTheTutorialToTheStage) {
    const std::string first = PlayFile("first_mix").output;
    EXPECT_THAT(first, HasSubstr("btnRanDom (disabled)"));
    EXPECT_THAT(first, HasSubstr("btnOneMore (disabled)"));

    const std::string second =
        Play("until btnNext\nwait 2\ntree\ntap btnRanDom\nwait 1\ntree\ntap btnOneMore\nuntil btnNext",
             {"--scene", "ModeMixMonter"})
            .output;
    EXPECT_THAT(second, Not(HasSubstr("objtutStep")));
}

TEST_F(MixPlayTest, AnUnlockByVideoSurvivesARestart) {
    const Options mixScene{"--scene", "ModeMixMonter"};
    // The ninth head is locked. Next is usable only once a head has been put on.
    const std::string chooseIt = "until btnNext\nwait 1\ntap btnSelect#8\n";
    Play(chooseIt + "until btnCloseAd\nwait 4\ntap btnCloseAd\ntap btnNext", mixScene);

    // With no video to be had, it can only be open already.
    Options noAds = mixScene;
    noAds.insert(noAds.end(), {"--services", ServicesFile(R"({"ads": "no-fill"})")});
    Play(chooseIt + "tap btnNext", noAds);
    // The counterpart to the run above: another head, not unlocked before, still leaves Next
    // disabled without ads.
    EXPECT_THAT(Play("until btnNext\nwait 1\ntap btnSelect#11\nwait 2\ntree", noAds).output,
                HasSubstr("btnNext (disabled)"));
}

TEST_F(MixPlayTest, TheClassicPartsHaveTheSameLocksFromHomeAndFromTheStage) {
    const std::string look = "until btnNext\nwait 1\ntree\n";
    const std::string fromHome = HeadCards(Play("tap btnMixNomal\ntap btnOpenMode\n" + look).output);
    const std::string fromStage = HeadCards(Play("tap btnBeatNormal\ntap objUp\n" + look).output);
    // HeadCards gives an empty string when it finds no head cards, so this keeps two empty results
    // from passing as equal.
    EXPECT_THAT(fromHome, HasSubstr("objLock"));
    EXPECT_EQ(fromStage, fromHome);
}

TEST_F(MixPlayTest, AnUnlockThroughLevelPlayReportsItsRevenueToAnalyticsAndAttribution) {
    Play("until btnNext\nwait 1\ntap btnSelect#8\nuntil TestAdWatched\ntap btnCloseAd\ntap btnNext",
         {"--scene", "ModeMixMonter", "--services", ServicesFile(R"({"mainManager": "levelplay"})")});

    const std::vector<Json> paid = Events("ad_revenue_sdk");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].At("ad_platform").AsString() + " " + paid[0].At("ad_format").AsString(),
              "ironSource rewarded");
    EXPECT_DOUBLE_EQ(paid[0].At("value").AsDouble(), 0.02);
    // The closing brace right after 0.02 rules out a longer number such as 0.025.
    EXPECT_THAT(Files::Read(DataFolder() + "/attribution.jsonl"),
                testing::ContainsRegex(R"("ad_revenue".*"revenue":0.02\})"));
}

}  // namespace
