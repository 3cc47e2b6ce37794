// One level through the game, as the driver records it.

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/files.h"
#include "play/play_test.h"
#include "support/loudness.h"

namespace {

// Seconds from the start of the run to each "stats" line of its output.
std::vector<double> StatsTimes(const std::string& output) {
    std::vector<double> times;
    for (const long frames : StatsFrames(output)) times.push_back(frames / 60.0);
    return times;
}

// A phone's level, EBU R128's integrated loudness in LUFS, and the highest true peak allowed anywhere.
constexpr double kLevel = -18, kCeiling = -1;
constexpr double kCycleSeconds = 9.6;
constexpr long kCycleFrames = 576, kFrameSamples = 800;

std::vector<float> Samples(const std::string& path) {
    SoundFile sound = SoundFile::Open(path);
    std::vector<float> samples(sound.Frames() * sound.Channels());
    sound.Read(samples);
    return samples;
}

class LevelPlayTest : public PlayTest {
protected:
    std::span<const float> Between(const std::string& file, double from, double to) {
        auto& samples = recordings_[file];
        if (samples.empty()) samples = Samples(PathOf(file));
        const auto at = [](double seconds) { return 2 * static_cast<std::size_t>(seconds * 48000); };
        if (at(to) > samples.size()) throw std::out_of_range(file + " ends before that");
        return std::span<const float>(samples).subspan(at(from), at(to) - at(from));
    }
    // The loudness of what was recorded between those moments.
    double LoudnessBetween(const std::string& file, double from, double to) {
        return Loudness(Between(file, from, to));
    }
    std::span<const float> Frames(const std::string& file, long from, long count) {
        return Between(file, static_cast<double>(from) / 60, static_cast<double>(from + count) / 60);
    }
    // A full stage, once its band has settled at its level: the frame of the last "stats" line.
    std::string FullStage() { return Files::Read(BOPPLET_SCRIPTS "/full_stage.txt") + "wait 12\nstats\n"; }
    // The band alone over two cycles from there, in full.wav; and its frame.
    long PlayTheBand() {
        const std::vector<long> band = StatsFrames(
            Play(FullStage() + "wait 19.2\nstats\n", {"--scene", "GamePlayBeat", "--wav", "full.wav"})
                .output);
        EXPECT_EQ(band.size(), 2u);
        return band.front();
    }
    // The frame in which the band's first cycle from `from` has its loudest sample.
    long LoudestFrame(long from) {
        const std::span<const float> cycle = Frames("full.wav", from, kCycleFrames);
        const auto loudest =
            std::ranges::max_element(cycle, {}, [](float sample) { return std::abs(sample); });
        return from + (loudest - cycle.begin()) / 2 / kFrameSamples;
    }
    double HomesMusic() {
        const auto home =
            StatsTimes(Play("until HomeMenu\nwait 3\nstats\nwait 20\nstats\n", {"--wav", "home.wav"}).output);
        EXPECT_EQ(home.size(), 2u);
        EXPECT_LE(TruePeak(Between("home.wav", 0, home[1])), kCeiling);
        return home.size() == 2 ? LoudnessBetween("home.wav", home[0], home[1]) : 0;
    }

private:
    std::map<std::string, std::vector<float>> recordings_;
};

// A child who turns the phone up to hear a clue must not then be blasted by the answer, nor by Home.
TEST_F(LevelPlayTest, EveryClueIsHeardAtHomesLevelAndItsAnswerNoMoreThanThreeAbove) {
    const double music = HomesMusic();
    EXPECT_NEAR(music, kLevel, 2);

    // Card i answers question i. The clue begins in the frame that shows its bar, and the answer's two
    // jingles are over after 3.5 s. The tap is timed to come in the frame that the countdown's clock starts.
    constexpr double kAnswerSeconds = 3.5;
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
            // A tap presses in one frame and lets go in the next; what answers it is heard from the press.
            const double clueStart = times[2 * question] - 1 / 60.0,
                         answerStart = times[2 * question + 1] - 2 / 60.0;
            const double clue = LoudnessBetween("quiz.wav", clueStart, clueStart + kCycleSeconds);
            const double answer = LoudnessBetween("quiz.wav", answerStart, answerStart + kAnswerSeconds);
            EXPECT_NEAR(clue, music, 2) << "seed " << seed << " question " << question;
            EXPECT_LE(answer, clue + 3) << "seed " << seed << " question " << question;
        }
        EXPECT_LE(TruePeak(Between("quiz.wav", 0, times.back() + kAnswerSeconds)), kCeiling)
            << "seed " << seed;
    }
}

// The stage's first card, alone: the band may grow louder as it fills, but one character is heard as Home is.
TEST_F(LevelPlayTest, OneCharacterOnTheStageIsHeardAtHomesLevel) {
    const double music = HomesMusic();
    const auto stage =
        StatsTimes(Play("until GameBeatMenu\ndrag card slot\nwait 12\nstats\nwait 9.6\nstats\n",
                        {"--scene", "GamePlayBeat", "--wav", "stage.wav"})
                       .output);
    ASSERT_EQ(stage.size(), 2u);
    const double one = LoudnessBetween("stage.wav", stage[0], stage[1]);
    EXPECT_NEAR(one, music, 2);
    EXPECT_NEAR(one, kLevel, 2);
}

// A child may hammer at the cards and at Next, as fast as the frames go or at a hand's pace, through three
// whole mixes, the song step's loops and the win's fanfare included. Card and button sounds ring on for up to
// a second, over the tune or the song, and must not heap up past the ceiling.
TEST_F(LevelPlayTest, TapsThroughTheMixStepsNeverPassTheCeiling) {
    PlayFile("first_mix");
    // Frames from one tap to the next, less the two that a tap takes itself: 2 to 8, or 20 to 40.
    for (const auto& [pace, least, most] : {std::tuple{"fast", 0, 6}, {"a hand's pace", 18, 38}}) {
        std::string script = "until btnNext\n";
        int tap = 0;
        const auto next = [&](const std::string& button) {
            const int frames = least + tap++ * 5 % (most - least + 1);
            script += fmt::format("tap {}\nwait {}\n", button, frames / 60.0);
        };
        for (int mix = 0; mix < 3; ++mix) {
            for (int step = 0; step < 6; ++step) {
                for (int card = 0; card < 2 + (mix + step) % 4; ++card)
                    next(fmt::format("btnSelect#{}", (tap * 3) % 4));
                next("btnNext");
            }
            script += "tap btnOneMore\nuntil btnNext\n";
        }
        Play(script, {"--scene", "ModeMixMonter", "--wav", "taps.wav"});
        EXPECT_LE(TruePeak(Samples(PathOf("taps.wav"))), kCeiling) << pace;
    }
}

// How far the loudness of the last 3 s strays over a cycle of the band: EBU R128's short-term loudness, every
// tenth of a second, from a cycle that repeats the one before it.
double ShortTermSwing(std::span<const float> twoCycles) {
    const std::size_t cycle = twoCycles.size() / 2, hop = 2 * 4800, window = 2 * 144000;
    double least = 0, most = -100;
    for (std::size_t end = cycle; end + hop <= twoCycles.size(); end += hop) {
        const double loudness = Loudness(twoCycles.subspan(end - window, window));
        least = std::min(least, loudness);
        most = std::max(most, loudness);
    }
    return most - least;
}

// A full stage stays at the phone's level, well under -12 LUFS, never passes the ceiling, and swings no more
// than its seven loops summed plainly do: the band is turned down as a whole, and never pumps.
TEST_F(LevelPlayTest, AFullStageStaysUnderTheCeilingWithoutPumping) {
    const std::string script =
        Files::Read(BOPPLET_SCRIPTS "/full_stage.txt") + "wait 12\nstats\nwait 19.2\nstats\n";
    const auto stage = StatsTimes(Play(script, {"--scene", "GamePlayBeat", "--wav", "full.wav"}).output);
    ASSERT_EQ(stage.size(), 2u);
    const double full = LoudnessBetween("full.wav", stage[0], stage[1]);
    EXPECT_LT(full, -12);
    EXPECT_NEAR(full, kLevel, 2);
    EXPECT_LE(TruePeak(Between("full.wav", 0, stage[1])), kCeiling);

    // The seven that the script puts on the stage. Their peaks leave room under the ceiling, so together they
    // sound no smaller than the loudest of them alone.
    std::vector<float> plain;
    double loudest = -100;
    for (const char* key : {"MarimboBeatHorror", "ThumpoBeatNormal", "WubbBeatNormal", "KeevaBeatNormal",
                            "SnixBeatNormal", "BrassicaBeatNormal", "TikkaBeatNormal"}) {
        const std::vector<float> loop = Samples(Resources::Path(fmt::format("audio/{}.ogg", key)));
        loudest = std::max(loudest, Loudness(loop));
        plain.resize(2 * loop.size());
        for (std::size_t i = 0; i < plain.size(); ++i) plain[i] += loop[i % loop.size()];
    }
    EXPECT_GE(full, loudest - 1);
    EXPECT_LE(ShortTermSwing(Between("full.wav", stage[0], stage[1])), ShortTermSwing(plain) + 1);
}

// A child may tap at the stage's buttons at a steady pace, and a tap's sound rings for 0.2 s on top of the
// band, whose peaks come close to the ceiling. The band gives way where the two would pass it, for just as
// long as that takes: it must neither pass the ceiling nor pump, so the band heard under the taps, the
// recording less the taps' sounds alone, keeps within 1 LU of its level without them over every 3 s.
TEST_F(LevelPlayTest, TapsAtASteadyPaceOnAFullStageStayUnderTheCeilingAndLeaveTheBandAtItsLevel) {
    const long settled = PlayTheBand();
    for (const double pace : {0.27, 0.37}) {
        // The tabs of the tray keep the band as it is.
        std::vector<std::pair<std::string, long>> taps;
        for (int tap = 0; tap * pace < 2 * kCycleSeconds - 0.3; ++tap)
            taps.emplace_back(tap % 2 ? "btnCustom" : "btnTrending",
                              settled + 1 + std::lround(tap * pace * 60));
        const std::string tapping = TapsPressedAt(settled, taps) + "wait 1\n";
        Play(FullStage() + tapping, {"--scene", "GamePlayBeat", "--wav", "taps.wav"});
        EXPECT_LE(TruePeak(Samples(PathOf("taps.wav"))), kCeiling) << pace;

        // The same taps on an empty stage, with the tray in the same state.
        const std::vector<long> alone =
            StatsFrames(Play("until GameBeatMenu\ntap btnTrending\nwait 2\nstats\n" + tapping,
                             {"--scene", "GamePlayBeat", "--wav", "alone.wav"})
                            .output);
        ASSERT_EQ(alone.size(), taps.size() + 1);
        const long span = 2 * kCycleFrames;
        const std::span<const float> tapped = Frames("taps.wav", settled, span),
                                     sounds = Frames("alone.wav", alone.front(), span);
        std::vector<float> under(tapped.begin(), tapped.end());
        for (std::size_t i = 0; i < under.size(); ++i) under[i] -= sounds[i];
        const std::span<const float> band = Frames("full.wav", settled, span);
        double most = 0;
        for (long end = 180; end <= span; end += 15) {
            const std::size_t from = 2 * (end - 180) * kFrameSamples, length = 2 * 180 * kFrameSamples;
            const double strays =
                Loudness(std::span(under).subspan(from, length)) - Loudness(band.subspan(from, length));
            most = std::max(most, std::abs(strays));
        }
        EXPECT_LE(most, 1) << pace;
    }
}

// A tap whose sound falls on the band's loudest moment, a frame either way, and a creature unmuted there.
TEST_F(LevelPlayTest, ATapOrAnUnmuteOnAFullStagesLoudestMomentStaysUnderTheCeiling) {
    const long settled = PlayTheBand();
    const long loudest = LoudestFrame(settled);
    std::vector<std::pair<std::string, long>> taps;
    long cycle = loudest + kCycleFrames;
    for (const long early : {2, 1, 0}) {
        taps.emplace_back("btnTrending", cycle - early);
        cycle += kCycleFrames;
    }
    for (const int creature : {0, 1, 4}) {
        const std::string sound = fmt::format("soundBtn#{}", creature);
        taps.emplace_back(sound, cycle - 200);
        taps.emplace_back(sound, cycle - 1);
        cycle += kCycleFrames;
    }
    const std::vector<long> pressed =
        StatsFrames(Play(FullStage() + TapsPressedAt(settled, taps) + "wait 1\n",
                         {"--scene", "GamePlayBeat", "--wav", "peak.wav"})
                        .output);
    ASSERT_EQ(pressed.size(), taps.size() + 1);
    for (std::size_t tap = 0; tap < taps.size(); ++tap) EXPECT_EQ(pressed[tap + 1], taps[tap].second + 2);
    for (std::size_t tap = 0; tap < taps.size(); ++tap) {
        const long at = taps[tap].second;
        EXPECT_LE(TruePeak(Frames("peak.wav", at - 2, 30)), kCeiling) << taps[tap].first << " at " << at;
    }
}

}  // namespace
