#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "play/play_test.h"
#include "support/loopback_server.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using PromotionPlayTest = PlayTest;

TEST_F(PromotionPlayTest, TheFeaturedGameShowsOnTheSecondStart) {
    LoopbackServer server;
    server.Serve("/full.png", Files::Read(Resources::Path("sprites/promo/jelly_dive_landscape@0.png")));
    const Options feed{"--services", ServicesFile(fmt::format(R"({{"remoteConfig": {{"moregameInfor":
        {{"Moregames": [{{"GameName": "Jelly Dive", "GameLink": "jelly", "FullLink": "{}"}}]}}}}}})",
                                                              server.Url("/full.png")))};
    Play("tap settingBtn\n", feed);
    EXPECT_THAT(Events("Moregame_Impression"), testing::IsEmpty());

    Play("until HomeMenu\ntap btnDownload\ntap closeBtn\ntap settingBtn\n", feed);
    for (const char* event : {"Moregame_Impression", "Moregame_Click"}) {
        ASSERT_EQ(Events(event).size(), 1u) << event;
        EXPECT_EQ(Events(event)[0].At("GameName").AsString(), "Jelly Dive");
    }
}

// However long the list, its icons are fetched a few at a time: a server that never answers holds those few,
// and under a desktop's usual limit on open files the game still reads its own.
TEST_F(PromotionPlayTest, AThousandIconsThatNeverComeLeaveTheGameItsFiles) {
    LoopbackServer server;
    server.Hang("/icon");
    std::string games;
    for (int game = 0; game < 1000; ++game) {
        games +=
            fmt::format(R"({}{{"GameName": "Game {}", "GameLink": "com.bopplet.game{}", "IconLink": "{}"}})",
                        game ? ", " : "", game, game, server.Url(fmt::format("/icon?game={}", game)));
    }
    openFiles = 1024;
    const std::string script =
        "until HomeMenu\ntap btnBeatNormal\n" + Files::Read(BOPPLET_SCRIPTS "/full_stage.txt") + "wait 2\n";
    // A frame waits for no request that has begun.
    const Outcome outcome =
        Play(script, {"--carry-over", "50", "--wav", "stage.wav", "--services",
                      ServicesFile(fmt::format(
                          R"({{"remoteConfig": {{"moregameInfor": {{"Moregames": [{}]}}}}}})", games))});
    EXPECT_THAT(outcome.log, Not(HasSubstr("Too many open files")));
    EXPECT_LE(server.Requests().size(), 4u);
    const std::vector<float> sound = Recording("stage.wav");
    const auto [least, most] = std::ranges::minmax(std::span(sound).last(48000));
    EXPECT_GT(most - least, 0.1f) << "the stage is silent";
}

TEST_F(PromotionPlayTest, NothingIsPromotedOutOfTheBoxAndAllAdsNeedsNoServer) {
    const Options quiz{"--scene", "GamePlayGuessVoice"};
    Play("wait 1\n");
    // The PubScale slot heeds no remote value, but without the records its placeholder promotes nothing.
    EXPECT_THAT(Play("until GuessVoiceGameMenu\nwait 1\ntree\n", quiz).output,
                AllOf(Not(HasSubstr("MoregameFull")), Not(HasSubstr("moreGameButton"))));

    Options allAds = quiz;
    allAds.insert(allAds.end(), {"--services", Resources::Path("services/all-ads.json")});
    Play("tap btnCloseAd\nuntil ImgPortrait\ntap closeBtn\nuntil TestAdNative\n", allAds);
}

}  // namespace
