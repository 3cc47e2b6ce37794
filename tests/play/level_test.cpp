// One level through the game, as the driver records it.

#include <span>
#include <sstream>

#include <fmt/format.h>

#include "engine/audio/sound_file.h"
#include "play/play_test.h"
#include "support/loudness.h"

namespace {

// Seconds from the start of the run to each "stats" line of its output.
std::vector<double> StatsTimes(const std::string& output) {
    std::vector<double> times;
    long frames = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("frames=")) continue;
        frames += std::stol(line.substr(7));
        times.push_back(frames / 60.0);
    }
    return times;
}

class LevelPlayTest : public PlayTest {
protected:
    // The loudness of what was recorded between those moments.
    double LoudnessBetween(const std::string& file, double from, double to) {
        SoundFile recording = SoundFile::Open(PathOf(file));
        std::vector<float> samples(recording.Frames() * recording.Channels());
        recording.Read(samples);
        const auto at = [](double seconds) { return 2 * static_cast<std::size_t>(seconds * 48000); };
        return Loudness(std::span(samples).subspan(at(from), at(to) - at(from)));
    }
};

// A child who turns the phone up to hear a clue must not then be blasted by the answer, nor by Home.
TEST_F(LevelPlayTest, EveryClueIsHeardAtHomesLevelAndItsAnswerNoMoreThanThreeAbove) {
    const auto home =
        StatsTimes(Play("until HomeMenu\nwait 3\nstats\nwait 20\nstats\n", {"--wav", "home.wav"}).output);
    ASSERT_EQ(home.size(), 2u);
    const double music = LoudnessBetween("home.wav", home[0], home[1]);

    // Card i answers question i. The clue begins in the frame that shows its bar, and the answer's two
    // jingles are over after 3.5 s.
    constexpr double kClueSeconds = 9.6, kAnswerSeconds = 3.5;
    std::string round;
    for (int question = 0; question < 8; ++question) {
        round += fmt::format("until audioBgObj\nstats\nwait 10.6\ntap mainBtn#{}\nstats\nwait {}\n", question,
                             kAnswerSeconds);
        round += "tap nextQuestionBtn\n";
    }
    const std::string noRating = ServicesFile(R"({"remoteConfig": {"RateConfig": {"CanShow": false}}})");
    for (const std::string seed : {"1", "2"}) {
        const auto times = StatsTimes(Play(round, {"--scene", "GamePlayGuessVoice", "--seed", seed,
                                                   "--services", noRating, "--wav", "quiz.wav"})
                                          .output);
        ASSERT_EQ(times.size(), 16u);
        for (int question = 0; question < 8; ++question) {
            const double clueStart = times[2 * question] - 1 / 60.0, answerStart = times[2 * question + 1];
            const double clue = LoudnessBetween("quiz.wav", clueStart, clueStart + kClueSeconds);
            const double answer = LoudnessBetween("quiz.wav", answerStart, answerStart + kAnswerSeconds);
            EXPECT_NEAR(clue, music, 2) << "seed " << seed << " question " << question;
            EXPECT_LE(answer, clue + 3) << "seed " << seed << " question " << question;
        }
    }
}

// The stage's first card, alone: the band may grow louder as it fills, but one character is heard as Home is.
TEST_F(LevelPlayTest, OneCharacterOnTheStageIsHeardAtHomesLevel) {
    const auto home =
        StatsTimes(Play("until HomeMenu\nwait 3\nstats\nwait 20\nstats\n", {"--wav", "home.wav"}).output);
    const auto stage =
        StatsTimes(Play("until GameBeatMenu\ndrag card slot\nwait 12\nstats\nwait 9.6\nstats\n",
                        {"--scene", "GamePlayBeat", "--wav", "stage.wav"})
                       .output);
    ASSERT_EQ(home.size(), 2u);
    ASSERT_EQ(stage.size(), 2u);
    EXPECT_NEAR(LoudnessBetween("stage.wav", stage[0], stage[1]),
                LoudnessBetween("home.wav", home[0], home[1]), 2);
}

}  // namespace
