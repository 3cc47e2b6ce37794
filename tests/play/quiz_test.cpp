/*
 * Plays a whole quiz round from one long script, then checks the analytics it leaves against the
 * number of taps in that script. The two tests differ only in the names they pass, which select
 * the scene and the expected button and mode names.
 */
#include <map>

#include "play/play_test.h"

namespace {

using testing::ElementsAre;

// Must stay above kAnswerWithHint, which is built from it: strings in one file are initialized
// from top to bottom.
const std::string kWatchVideo = "until btnCloseAd\nwait 4\ntap btnCloseAd\nwait 0.5\n";
// After a hint the right card is the only one left.
const std::string kAnswerWithHint = "tap hintBtn\n" + kWatchVideo + "tap mainBtn\n";

class QuizPlayTest : public PlayTest {
protected:
    void PlayARound(const std::string& quiz, const std::string& mode) {
        // A card that the fifty-fifty has crossed out is a wrong answer.
        std::string script = "tap fiftyFiftyBtn\n" + kWatchVideo + "tap checkIconObj\ntap playAgainBtn\n";
        // Then the time runs out.
        script += "tap skipBtn\n" + kWatchVideo;
        for (int question = 2; question <= 8; ++question) {
            script += kAnswerWithHint;
            // Only after the third question is a star tapped before going on.
            if (question == 3) script += "tap oneToFourStarBtn\n";
            script += "tap nextQuestionBtn\n";
        }
        Play(script + "until threeTwoOneObj\nback\nuntil HomeMenu", {"--scene", "GamePlay" + quiz});

        std::vector<std::string> plays;
        for (const Json& play : Events("select_mode"))
            plays.push_back(play.At("play_mode").AsString() + " " + play.At("times").Dump());
        EXPECT_THAT(plays, ElementsAre(mode + " 1", mode + " 2"));
        EXPECT_EQ(Events("answer_full_question").size(), 1u);

        std::map<std::string, int> taps;
        // A button that was never reported counts as 0 below.
        for (const Json& screen : Events("game_screen")) ++taps[screen.At("button").AsString()];
        EXPECT_EQ(taps["BtnFiftyFifty" + quiz], 1);
        EXPECT_EQ(taps["BtnPlayAgainLose" + quiz], 1);
        EXPECT_EQ(taps["BtnSkipQuestion" + quiz], 1);
        // Questions 2 to 8 make seven hints and seven taps on next; the first was skipped.
        EXPECT_EQ(taps["BtnHint" + quiz], 7);
        EXPECT_EQ(taps["BtnNextQuestionVictory" + quiz], 7);
    }
};

TEST_F(QuizPlayTest, ARoundOfGuessVoice) {
    PlayARound("GuessVoice", "guess_voice");
}

TEST_F(QuizPlayTest, ARoundOfGuessEmoji) {
    PlayARound("GuessEmoji", "guess_emoji");
}

}  // namespace
