#include <algorithm>
#include <span>

#include "engine/assets/resources.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/files.h"
#include "play/play_test.h"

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

// The share of the sound's energy that those loops leave unexplained, in whichever frame they began.
double Unexplained(std::span<const float> sound, const Loops& loops) {
    const std::vector<float> band = Band(loops);
    double best = 1;
    // The speaker starts a loop on its second sample, which makes it fade in.
    for (int start = 1; start < kLoop; start += kFrame) {
        double both = 0, soundEnergy = 1e-9, bandEnergy = 1e-9;
        for (std::size_t i = 0; i < sound.size(); i += 23) {
            const double expected = band[(start + i) % kLoop];
            both += sound[i] * expected;
            soundEnergy += sound[i] * sound[i];
            bandEnergy += expected * expected;
        }
        best = std::min(best, 1 - both * both / (soundEnergy * bandEnergy));
    }
    return best;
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
};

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

    const std::vector<float> sound = Recording("stage.wav");
    for (int i = 0; i < std::ssize(steps); ++i) {
        const auto heard =
            std::span(sound).last((std::ssize(steps) - i) * 2 * kSecond - kSecond).first(kSecond / 2);
        EXPECT_LT(Unexplained(heard, steps[i].second), 1e-4) << "step " << i;
        EXPECT_GT(Unexplained(heard, steps[i].second == all ? withoutBass : all), 1e-2) << "step " << i;
    }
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
