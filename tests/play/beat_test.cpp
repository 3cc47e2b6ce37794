#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <span>

#include <fmt/ranges.h>

#include "engine/assets/resources.h"
#include "engine/audio/mix_level.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/files.h"
#include "game/beat/stage_gain.h"
#include "play/play_test.h"
#include "player/audio_names.h"
#include "player/type_mix_model.h"
#include "support/loudness.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Loops = std::vector<std::string>;

constexpr int kSecond = 48000;
constexpr int kFrame = kSecond / 60;
constexpr int kLoop = 460800;

// The loops played together from their first samples.
std::vector<float> Band(const Loops& loops) {
    std::vector<float> band(kLoop);
    for (const std::string& loop : loops) {
        SoundFile file = SoundFile::Open(Resources::Path("audio/" + loop + ".ogg"));
        const int channels = file.Channels();
        std::vector<float> samples(kLoop * channels);
        file.Read(samples);
        for (std::size_t i = 0; i < samples.size(); ++i) band[i / channels] += samples[i] / channels;
    }
    return band;
}

// How the sound compares with those loops, each played once, from the frame in which they fit it best.
struct Likeness {
    // The share of the sound's energy that the loops leave unexplained.
    double unexplained = 1;
    // The furthest that the sound's level strays from theirs in any 20 ms, in decibels.
    double strays = 0;
};

// The stage turns a band down as a whole, by the gain that its different loops played together call for.
float GainOf(const Loops& loops) {
    std::vector<std::string> paths;
    for (const std::string& loop : std::set(loops.begin(), loops.end()))
        paths.push_back(Resources::Path("audio/" + loop + ".ogg"));
    return BoppletBeat::BandGain(MixLevel::Of(paths));
}

Likeness Compare(std::span<const float> sound, const Loops& loops) {
    std::vector<float> band = Band(loops);
    const float gain = GainOf(loops);
    for (float& sample : band) sample *= gain;
    Likeness likeness;
    int best = 0;
    // The speaker starts a loop on its second sample, which makes it fade in.
    for (int start = 1; start < kLoop; start += kFrame) {
        double both = 0, soundEnergy = 1e-9, bandEnergy = 1e-9;
        for (std::size_t i = 0; i < sound.size(); i += 23) {
            const double expected = band[(start + i) % kLoop];
            both += sound[i] * expected;
            soundEnergy += sound[i] * sound[i];
            bandEnergy += expected * expected;
        }
        const double unexplained = 1 - both * both / (soundEnergy * bandEnergy);
        if (unexplained < likeness.unexplained) likeness.unexplained = unexplained, best = start;
    }
    constexpr int kBlock = kSecond / 50;
    for (std::size_t block = 0; block + kBlock <= sound.size(); block += kBlock) {
        double heard = 1e-12, expected = 0;
        for (std::size_t i = block; i < block + kBlock; ++i) {
            heard += sound[i] * sound[i];
            expected += band[(best + i) % kLoop] * band[(best + i) % kLoop];
        }
        // Below -60 dB there is no level to keep.
        if (expected < kBlock * 1e-6) continue;
        likeness.strays = std::max(likeness.strays, std::abs(10 * std::log10(heard / expected)));
    }
    return likeness;
}

double Unexplained(std::span<const float> sound, const Loops& loops) {
    return Compare(sound, loops).unexplained;
}

std::vector<float> Stereo(const std::string& path) {
    SoundFile file = SoundFile::Open(path);
    std::vector<float> samples(file.Frames() * file.Channels());
    file.Read(samples);
    return samples;
}

float Peak(std::span<const float> samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    return std::max(-least, most);
}

// The forty that a stage may play.
Loops StageLoops() {
    Loops loops;
    for (const eSoundName name : EnumValues<eSoundName>()) {
        std::string key = EnumName(name);
        if (key.ends_with("BeatNormal") || key.ends_with("BeatHorror")) loops.push_back(std::move(key));
    }
    return loops;
}

class BeatPlayTest : public PlayTest {
protected:
    Outcome PlayStage(const std::string& script, Options options = {}) {
        options.insert(options.end(), {"--scene", "GamePlayBeat"});
        return Play(script, options);
    }
    Outcome PlayFullStage(const std::string& script, const Options& options = {}) {
        return PlayStage(Files::Read(BOPPLET_SCRIPTS "/full_stage.txt") + script, options);
    }

    // Replaces the saved mixes of a game that has been started before.
    void SaveMixes(const std::string& list) {
        const std::string key = Files::Read(DataFolder() + "/device-id");
        const auto scramble = [&](std::string text) {
            for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
            return text;
        };
        std::string path = DataFolder() + "/";
        for (const unsigned char byte : scramble("ListTypeMixModel")) path += std::to_string(byte);
        ASSERT_TRUE(Files::ReadIfExists(path + ".dat"));
        Files::Write(path + ".dat", scramble(R"({"value":)" + list + "}"));
    }

    // Saves a mix of each loop and drops them on the stage in that order. The stage plays them all from the
    // second cycle on, which the last seconds of the recording hold.
    std::string FillStageWith(const Loops& loops) {
        std::vector<TypeMixModel> mixes;
        for (const std::string& loop : loops)
            mixes.push_back({.songname = ParseEnum<eSoundName>(loop).value()});
        SaveMixes(Json::From(mixes).Dump());
        std::string script = "until GameBeatMenu\n";
        for (int i = 0; i < std::ssize(loops); ++i) script += fmt::format("drag card#{0} slot#{0}\n", i);
        return script + "wait 8\n";
    }
};

// The saves are named and scrambled by the device's id. Whatever befalls it, the player's mix is still on the
// stage at the next start; and once the saves have no id left to be read by, putting it back brings them
// back.
TEST_F(BeatPlayTest, ADamagedDeviceIdLosesNoMix) {
    const auto cards = [&] {
        const std::string tree = PlayStage("until GameBeatMenu\nwait 1\ntree").output;
        int count = 0;
        for (std::size_t at = 0; (at = tree.find(" card\n", at)) != std::string::npos; ++at) ++count;
        return count;
    };
    // The new mix on a podium, with its song playing.
    const auto stage = [&] {
        PlayStage(
            "until GameBeatMenu\ndrag SelectBeatItemUIController#1 CharacterBeatUIController#5\n"
            "until soundBtn\nwait 1\nshot stage.png");
        return Files::Read(PathOf("stage.png"));
    };
    PlayFile("first_mix");
    ASSERT_EQ(cards(), 2);
    const std::string played = stage();
    const std::string path = DataFolder() + "/device-id";
    const std::string id = Files::Read(path);
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"empty", [](const std::string& file) { Files::Write(file, ""); }},
        {"scrawled", [&](const std::string& file) { Files::Write(file, "\x01sc\xffrawl\n" + id); }},
        {"cut short", [&](const std::string& file) { Files::Write(file, id.substr(0, 16)); }},
        {"a pipe",
         [](const std::string& file) {
             std::filesystem::remove_all(file);
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         }},
        {"a folder",
         [](const std::string& file) {
             std::filesystem::remove_all(file);
             std::filesystem::create_directories(file + "/inside");
         }},
    };
    for (const auto& [what, damage] : damages) {
        damage(path);
        EXPECT_EQ(cards(), 2) << what;
        EXPECT_TRUE(stage() == played) << what;
        EXPECT_EQ(Files::Read(path), id) << what;
    }
    // Both copies at once: the saves' own names bring the id back.
    for (const auto& [what, damage] : damages) {
        damage(path);
        damage(path + ".copy");
        EXPECT_EQ(cards(), 2) << what;
        EXPECT_TRUE(stage() == played) << what;
        EXPECT_EQ(Files::Read(path), id) << what;
        EXPECT_EQ(Files::Read(path + ".copy"), id) << what;
    }
}

TEST_F(BeatPlayTest, SevenLoopsPlayAsOneAndFollowMuteAndSolo) {
    const Loops all{"MarimboBeatHorror", "ThumpoBeatNormal",   "WubbBeatNormal", "KeevaBeatNormal",
                    "SnixBeatNormal",    "BrassicaBeatNormal", "TikkaBeatNormal"};
    Loops withoutBass = all;
    std::erase(withoutBass, "WubbBeatNormal");
    const std::vector<std::pair<std::string, Loops>> steps{
        {"soundBtn#2", withoutBass}, {"headphoneBtn#3", {"KeevaBeatNormal"}}, {"headphoneBtn#3", all}};
    // Each tap is followed by two seconds, of which the click has left the last in peace.
    std::string script;
    for (const auto& [button, loops] : steps) script += "tap " + button + "\nwait 2\n";
    PlayFullStage(script, {"--wav", "stage.wav"});
    // Each change of band is heard at once, and its level worked out afterwards: not a moment passes the
    // ceiling.
    EXPECT_LE(TruePeak(Stereo(PathOf("stage.wav"))), -1);

    const std::vector<float> sound = Recording("stage.wav");
    for (int i = 0; i < std::ssize(steps); ++i) {
        const auto heard =
            std::span(sound).last((std::ssize(steps) - i) * 2 * kSecond - kSecond).first(kSecond / 2);
        EXPECT_LT(Unexplained(heard, steps[i].second), 1e-4) << "step " << i;
        EXPECT_GT(Unexplained(heard, steps[i].second == all ? withoutBass : all), 1e-2) << "step " << i;
    }
}

// Copies of a loop begin on one sample, so each one that is heard would add the whole loop again.
TEST_F(BeatPlayTest, CopiesOfTheLoudestLoopSoundAsOneThroughMuteAndSolo) {
    std::string loudest;
    float most = 0;
    for (const std::string& loop : StageLoops()) {
        const float peak = Peak(Stereo(Resources::Path("audio/" + loop + ".ogg")));
        if (loop.ends_with("BeatNormal") && peak > most) most = peak, loudest = loop;
    }
    // The first slot's copy is muted, then all but the fourth, then none.
    const std::vector<std::string> steps{"", "tap soundBtn\n", "tap headphoneBtn#3\n",
                                         "tap headphoneBtn#3\n"};
    PlayStage("until GameBeatMenu");
    std::string script = FillStageWith(Loops(7, loudest));
    for (const std::string& step : steps) script += step + "wait 2\n";
    PlayStage(script, {"--wav", "stage.wav"});

    EXPECT_LT(Peak(Stereo(PathOf("stage.wav"))), 0.99f);
    const std::vector<float> sound = Recording("stage.wav");
    for (int i = 0; i < std::ssize(steps); ++i) {
        const auto heard =
            std::span(sound).last((std::ssize(steps) - i) * 2 * kSecond - kSecond).first(kSecond / 2);
        const Likeness likeness = Compare(heard, {loudest});
        EXPECT_LT(likeness.unexplained, 1e-4) << loudest << " step " << i;
        EXPECT_LT(likeness.strays, 0.5) << loudest << " step " << i;
    }
}

TEST_F(BeatPlayTest, SevenRandomLoopsWithRepeatsStayClearOfFullScaleAndKeepTheirLevel) {
    const std::vector<std::string> all = StageLoops();
    std::mt19937 random(15);
    PlayStage("until GameBeatMenu");
    for (int stage = 0; stage < 10; ++stage) {
        // One to six loops, each in one slot or more.
        Loops loops, once;
        std::ranges::sample(all, std::back_inserter(once), std::uniform_int_distribution(1, 6)(random),
                            random);
        loops = once;
        while (loops.size() < 7) loops.push_back(once[random() % once.size()]);
        std::ranges::shuffle(loops, random);
        SCOPED_TRACE(fmt::format("{}", fmt::join(loops, " ")));

        // The last three seconds lie within the second cycle, the first that all seven play in.
        PlayStage(FillStageWith(loops) + "wait 5\n", {"--wav", "stage.wav"});
        EXPECT_LE(TruePeak(Stereo(PathOf("stage.wav"))), -1);
        const std::vector<float> sound = Recording("stage.wav");
        const Likeness likeness = Compare(std::span(sound).last(3 * kSecond), once);
        EXPECT_LT(likeness.unexplained, 1e-4);
        EXPECT_LT(likeness.strays, 0.5);
    }
}

// The seven of the cast with the highest peaks together: both loops of Snix, Bongle and Shusha, and
// Brassica's spooky one. A band that the ceiling holds down is quieter than the phone's level, but never
// louder than it. Its peaks leave no room for a tap's sound, so where one falls on them the band gives way.
TEST_F(BeatPlayTest, TheLoudestSevenThatCanMeetStayUnderTheCeiling) {
    const Loops loudest{"SnixBeatNormal",   "SnixBeatHorror",   "BongleBeatNormal",  "BongleBeatHorror",
                        "ShushaBeatNormal", "ShushaBeatHorror", "BrassicaBeatHorror"};
    PlayStage("until GameBeatMenu");
    const std::string band = FillStageWith(loudest) + "wait 19.2\nstats\n";
    const long end = StatsFrames(PlayStage(band, {"--wav", "stage.wav"}).output).at(0);
    const std::vector<float> stereo = Stereo(PathOf("stage.wav"));
    EXPECT_LE(TruePeak(stereo), -1);
    EXPECT_LT(Loudness(std::span(stereo).last(2 * 2 * kLoop)), -16);
    const std::vector<float> sound = Recording("stage.wav");
    EXPECT_LT(Compare(std::span(sound).last(3 * kSecond), loudest).strays, 0.5);

    // Taps whose sounds fall on the loudest moment of the last cycle, and a frame before it, in the cycles
    // after.
    const auto last = std::span(sound).last(kLoop);
    const long loudestFrame =
        end - kLoop / kFrame +
        (std::ranges::max_element(last, {}, [](float sample) { return std::abs(sample); }) - last.begin()) /
            kFrame;
    const std::vector<std::pair<std::string, long>> taps{
        {"btnTrending", loudestFrame + kLoop / kFrame - 2},
        {"btnTrending", loudestFrame + 2 * kLoop / kFrame - 1},
        {"btnTrending", loudestFrame + 3 * kLoop / kFrame}};
    const std::vector<long> pressed =
        StatsFrames(PlayStage(band + TapsPressedAt(end, taps) + "wait 1\n", {"--wav", "taps.wav"}).output);
    ASSERT_EQ(pressed.size(), taps.size() + 1);
    const std::vector<float> tapped = Stereo(PathOf("taps.wav"));
    for (std::size_t tap = 0; tap < taps.size(); ++tap) {
        EXPECT_EQ(pressed[tap + 1], taps[tap].second + 2);
        const auto around = std::span(tapped).subspan(2 * (taps[tap].second - 2) * kFrame, 2 * 30 * kFrame);
        EXPECT_LE(TruePeak(around), -1) << "tap " << tap;
    }
    EXPECT_LE(TruePeak(tapped), -1);
}

TEST_F(BeatPlayTest, ReplayClearsTheStageAndFreesTheCards) {
    const std::string tree = PlayFullStage("tap replayBeatBtn\nwait 2\ntree", {"--wav", "stage.wav"}).output;
    EXPECT_THAT(tree, Not(HasSubstr("objCharacter")));
    EXPECT_THAT(tree, Not(HasSubstr("tick")));
    const std::vector<float> sound = Recording("stage.wav");
    EXPECT_TRUE(
        std::ranges::all_of(std::span(sound).last(kSecond), [](float s) { return std::abs(s) < 1e-3; }));
}

TEST_F(BeatPlayTest, TheHandShowsUntilTheFirstDrop) {
    // A miss counts too.
    const std::string missed = PlayStage("until objtut\ndrag card settingBtn\ntree").output;
    EXPECT_THAT(missed, Not(HasSubstr("objtut")));
    EXPECT_THAT(missed, Not(HasSubstr("objCharacter")));
    EXPECT_THAT(PlayStage("until GameBeatMenu\nwait 2\ntree").output, Not(HasSubstr("objtut")));
}

TEST_F(BeatPlayTest, ATapOnAStarAnswersTheRating) {
    const Options askAtOnce{
        "--services",
        ServicesFile(R"({"remoteConfig": {"RateConfig": {"CanShow": true, "CountShowGuessVoiceMode": 1}}})")};
    const std::string answered =
        PlayFullStage("until RatePopup\ntap star#2\nwait 12\ntree", askAtOnce).output;
    EXPECT_THAT(answered, Not(HasSubstr("RatePopup")));
    std::vector<std::string> taps;
    for (const Json& screen : Events("game_screen")) taps.push_back(screen.At("button").AsString());
    EXPECT_THAT(taps, testing::Contains("BtnOneToFourStar"));
    EXPECT_THAT(taps, Not(testing::Contains("BtnFiveStar")));
}

TEST_F(BeatPlayTest, OddSavedMixesLeaveTheStagePlayable) {
    PlayStage("until GameBeatMenu");
    const std::string playFeatured = "tap btnTrending\ndrag card slot#6\nwait 1\ntap soundBtn\n";

    SaveMixes("[]");
    EXPECT_THAT(PlayStage("until GameBeatMenu\nwait 2\ntree\n" + playFeatured).output,
                Not(HasSubstr("card")));

    SaveMixes(R"([{"idHead": 999, "idEye": -4, "idSong": 999, "stateSelect": 99, "songname": 999},
                  {"idSong": -1, "songname": -1, "rectEye": {"x": 1e30, "y": -1e30}}, {}])");
    PlayStage("drag card slot\ndrag card#1 slot#1\ndrag card#2 slot#2\n" + playFeatured +
              "tap soundBtn#3\nshot odd.png\ntap replayBeatBtn\ntap backHomeBtn\nuntil HomeMenu");
}

}  // namespace
