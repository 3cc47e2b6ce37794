/*
 * Tests sound from clip files through sources, mixer and speaker to the output. Most tests use the
 * loopback output, whose recorder collects each sample in `heard`, so timing, level and clicks are
 * read from plain numbers. Others run without output, drive a Speaker directly, or use a real
 * driver in a process of their own, where two hooks on the sound library count opened devices and
 * started voices. The expected figures rest on 60 frames and 48000 samples a second, so a frame is
 * 800 samples.
 */
#include "engine/audio/audio.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/speaker.h"
#include "engine/platform/files.h"
#include "engine/routine/threads.h"
#include "engine/routine/time.h"
#include "support/engine_test.h"
#include "support/own_process.h"
#include "support/sound_server.h"

namespace {

// The speakers that have tried to open the default device, and the voices started on any.
std::atomic<int> devicesOpened = 0;
std::atomic<int> voicesStarted = 0;

}  // namespace

// The linker sends the engine's calls to the sound library through here.
extern "C" void* alcOpenDevice(const char* name) {
    // Counted before the call, so attempts that fail count as well.
    ++devicesOpened;
    using Open = void* (*)(const char*);
    // RTLD_NEXT skips this definition and finds the library's own; plain dlsym could return this
    // very function and recurse. Being static, it is looked up once.
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "alcOpenDevice"));
    return open(name);
}

extern "C" void alSourcePlayv(int count, const unsigned* voices) {
    voicesStarted += count;
    using Play = void (*)(int, const unsigned*);
    static const auto play = reinterpret_cast<Play>(dlsym(RTLD_NEXT, "alSourcePlayv"));
    play(count, voices);
}

namespace {

constexpr int kRate = Audio::kSampleRate;

class AudioTest : public EngineTest {
protected:
    AudioTest() { options.audio = AudioOutput::Loopback; }

    void SetUp() override { Open(); }

    // Tests that change the options call this again, as these take effect with a new engine, which
    // then needs its recorder set.
    void Open() {
        Restart();
        Audio::SetRecorder([this](std::span<const float> stereo) {
            // The samples alternate between left and right. The left ones are enough, since
            // MakeClip writes the same value to both.
            for (std::size_t i = 0; i < stereo.size(); i += 2) heard.push_back(stereo[i]);
        });
    }

    AudioClip MakeClip(double seconds, const std::function<float(int)>& sampleAt) {
        // A new name for each clip, so that equal sounds still come from separate files.
        const std::string path = fmt::format("{}/{}.wav", options.dataFolder, ++clips_);
        std::vector<float> stereo;
        for (int i = 0; i < seconds * kRate; ++i) stereo.insert(stereo.end(), 2, sampleAt(i));
        SoundFile::CreateWav(path).Write(stereo);
        return AudioClip::FromFile(path);
    }

    // Starts and ends on a crest, as a loop with a wrapped tail may.
    AudioClip Tone(double hertz = 100) {
        // A whole number of cycles fits in the second, so the loop has no seam. As it begins at
        // 0.5, a start without a fade would be a step of that size.
        return MakeClip(1, [=](int i) { return 0.5f * std::cos(2 * std::numbers::pi * hertz * i / kRate); });
    }

    AudioSource& Looping(AudioClip clip) {
        AudioSource& source = SpawnWith<AudioSource>();
        source.loop = true;
        source.SetClip(clip);
        source.Play();
        return source;
    }

    // The peak of the last frame, once any fade is over.
    float SettledLevel() {
        RunFrames(3);
        // A cycle of the 100 Hz tone is 480 samples, so the 800 hold at least one crest. The
        // frames run just before make sure that there are enough samples.
        return std::ranges::max(std::span(heard).last(800));
    }

    float LargestStep() const {
        float largest = 0;
        for (std::size_t i = 1; i < heard.size(); ++i)
            largest = std::max(largest, std::abs(heard[i] - heard[i - 1]));
        return largest;
    }

    // For a real device: frames at their real pace, for that long or until done.
    bool PlayInRealTime(
        double seconds, const std::function<bool()>& done = [] { return false; }) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asks once more after the loop, so running out of time gives false unless the condition
        // has come true meanwhile.
        return done();
    }

    std::vector<float> heard;

private:
    int clips_ = 0;
};

TEST_F(AudioTest, SevenSourcesBeginOnOneSampleThoughSomeHadToBeDecoded) {
    options.lockstep = false;
    Open();
    // A single sample of 0.1, a twentieth of a second in. Seven that coincide add up to 0.7, while
    // a source that is off by even one sample leaves a second peak.
    const auto tick = [](int i) { return i == 2400 ? 0.1f : 0.f; };
    std::vector<AudioClip> clips;
    for (const double seconds : {1, 1, 1, 10, 10, 10, 10}) clips.push_back(MakeClip(seconds, tick));
    clips[0].Preload();
    // Also fills `heard`, as std::ranges::max may not be given an empty range.
    RunFrames(10);

    for (const AudioClip clip : clips) Looping(clip);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::max(heard) > 0.05f; }, 600));
    // Long enough to catch a source that comes in late, yet short of the second round of the
    // one-second clips, whose tick would come a second after the first.
    RunSeconds(0.5);

    EXPECT_NEAR(std::ranges::max(heard), 0.7f, 0.01f);
    EXPECT_EQ(std::ranges::count_if(heard, [](float sample) { return sample > 0.01f; }), 1);
}

TEST_F(AudioTest, NoChangeOfStateClicks) {
    const AudioClip tone = Tone();
    // Lives outside the cases, because one function of the hold case takes it and the other gives
    // it back.
    Hold hold;
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> off;
        std::function<void(AudioSource&)> on;
    };
    const std::vector<Case> cases{
        {"stop", &AudioSource::Stop, &AudioSource::Play},
        {"pause", &AudioSource::Pause, &AudioSource::UnPause},
        {"mute", [](auto& s) { s.mute = true; }, [](auto& s) { s.mute = false; }},
        {"clear", [](auto& s) { s.SetClip(nullptr); }, [&](auto& s) { s.SetClip(tone), s.Play(); }},
        {"disable", [](auto& s) { s.SetEnabled(false); }, [](auto& s) { s.SetEnabled(true), s.Play(); }},
        {"hold", [&](auto&) { hold = Audio::Silence(); }, [&](auto&) { hold.Release(); }},
        {"background", [&](auto&) { engine->SetFocused(false); }, [&](auto&) { engine->SetFocused(true); }},
        {"play out", [&](auto& s) { s.loop = false, RunSeconds(1); },
         [](auto& s) { s.loop = true, s.Play(); }},
    };
    AudioSource& source = Looping(tone);
    for (const auto& [name, off, on] : cases) {
        SCOPED_TRACE(name);
        RunFrames(2);
        off(source);
        // Checks that each way of turning the source off leads to full silence, so a case cannot
        // pass just by doing nothing.
        EXPECT_EQ(SettledLevel(), 0);
        on(source);
        EXPECT_NEAR(SettledLevel(), 0.5f, 0.01f);
        // Off and on again with no frame between, so a fade out is reversed before it has begun.
        off(source);
        on(source);
        EXPECT_NEAR(SettledLevel(), 0.5f, 0.01f);
        // The tone itself moves by up to 0.0065 a sample.
        ASSERT_LT(LargestStep(), 0.01f);
    }
}

TEST_F(AudioTest, ARestartLeavesNoGapAndNoSwell) {
    // A constant level shows any fault of a fade directly: a gap falls below 0.5 and two copies at
    // full level rise above it.
    const AudioClip level = MakeClip(1, [](int) { return 0.5f; });
    AudioSource& source = Looping(level);
    RunFrames(20);
    // Drops the fade in of the first start, which is not at the set level.
    heard.clear();
    source.SetClip(nullptr);
    source.SetClip(level);
    source.Play();
    // Runs past the one-second end of the clip, so the seam of the loop is checked too.
    RunSeconds(1.5);

    EXPECT_THAT(heard, testing::Each(testing::FloatNear(0.5f, 0.005f)));
}

TEST_F(AudioTest, ALoopRestartedJustEarlyOrLateKeepsItsBeatAndANewOneFallsIn) {
    const auto tick = [](int i) { return i == 1200 ? 0.1f : 0.f; };
    // The clip lasts 120 frames, so the restart comes two frames early, on time or three frames
    // late.
    for (const int frames : {118, 120, 123}) {
        Open();
        heard.clear();
        AudioSource& source = Looping(MakeClip(2, tick));
        RunFrames(frames);
        source.Play();
        Looping(MakeClip(2, tick));
        // Brings each round to 270 frames, or 4.5 seconds. The ticks fall at 0.025, 2.025 and
        // 4.025 seconds, hence three.
        RunFrames(270 - frames);

        std::vector<int> ticks;
        for (int i = 0; i < std::ssize(heard); ++i) {
            if (heard[i] > 0.01f) ticks.push_back(i);
        }
        ASSERT_EQ(ticks.size(), 3u) << frames;
        // Exactly two loops apart, to the sample. Had the late restart begun from the top, the
        // last tick would be 3 * 800 = 2400 samples later.
        EXPECT_EQ(ticks[2] - ticks[0], 4 * kRate) << frames;
        // Both sources tick on the same sample, 0.1 + 0.1. A newcomer out of step would have added
        // ticks of its own to the count.
        EXPECT_NEAR(heard[ticks[2]], 0.2f, 0.005f) << frames;
    }
}

TEST_F(AudioTest, GroupsAndTheListenerScaleTheLevelAndOneShotsAddUp) {
    const AudioClip tone = Tone();
    AudioSource& source = Looping(tone);
    source.group = AudioGroup::Music;
    // Must leave the source alone, which is in the Music group.
    AudioMixer::Main().SetParameter("SoundFX", -80);
    // This many decibels halve the level: 0.5 becomes 0.25. Master and the listener halve it once
    // more each, giving 0.0625.
    AudioMixer::Main().SetParameter("Music", -6.0206f);
    EXPECT_NEAR(SettledLevel(), 0.25f, 0.005f);
    AudioMixer::Main().SetParameter("Master", -6.0206f);
    Audio::SetListenerVolume(0.5f);
    EXPECT_NEAR(SettledLevel(), 0.0625f, 0.002f);

    source.Stop();
    source.PlayOneShot(tone);
    source.PlayOneShot(tone, 0.5f);
    // The two shots start together, so their crests add up: 1 + 0.5 times the scaled level.
    EXPECT_NEAR(SettledLevel(), 0.0625f * 1.5f, 0.002f);
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsThatShareALevelOverlapNoLouderThanOneAndComeBackUpAsOthersEnd) {
    const AudioClip tone = Tone();
    const AudioClip shorter =
        MakeClip(0.25, [](int i) { return 0.5f * std::cos(2 * std::numbers::pi * 100 * i / kRate); });
    AudioSource& source = SpawnWith<AudioSource>();
    source.oneShotsShareLevel = true;
    source.PlayOneShot(tone);
    source.PlayOneShot(shorter, 0.5f);
    // Both crests fall on the same samples, so the sum is 0.75, shared between two shots. When the
    // shorter one ends, after a quarter of a second, the other returns to its full 0.5.
    EXPECT_NEAR(SettledLevel(), (0.5f + 0.25f) / 2, 0.005f);
    RunSeconds(0.3);
    EXPECT_NEAR(SettledLevel(), 0.5f, 0.005f);
}

TEST_F(AudioTest, PitchSpeedsUpTheSound) {
    Looping(Tone()).pitch = 2;
    RunSeconds(1);
    int rises = 0;
    // Counts the upward crossings of zero, one for each cycle: 100 Hz at double pitch gives 200 in
    // a second.
    for (std::size_t i = 1; i < heard.size(); ++i) rises += heard[i - 1] < 0 && heard[i] >= 0;
    EXPECT_NEAR(rises, 200, 1);
}

TEST_F(AudioTest, WithoutOutputSourcesKeepTimeAndGiveTheirSpectrum) {
    options.audio = AudioOutput::Silent;
    Open();
    // Sources must advance even while game time stands still.
    const Hold frozen = Time::Freeze();
    AudioSource& source = Looping(Tone(3750));
    RunSeconds(1.5);
    // 1.5 seconds into a loop of one second.
    EXPECT_NEAR(source.Position(), 0.5f, 0.02f);

    std::array<float, 64> bands;
    source.GetSpectrum(bands);
    // 64 bands share the 24000 Hz below half the sample rate, 375 Hz each, and 3750 / 375 = 10.
    EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), 10);
    EXPECT_NEAR(bands[10], 0.18f, 0.01f);
    EXPECT_LT(bands[20], 0.001f);

    source.Pause();
    RunSeconds(0.2);
    source.GetSpectrum(bands);
    EXPECT_EQ(bands[10], 0);
    source.UnPause();
    source.loop = false;
    // The pause held the position at 0.5, so this reaches 0.95, just short of the end. The next
    // 0.1 passes it, and without the loop the source stops.
    RunSeconds(0.45);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADamagedClipHoldsUpNothing) {
    const std::string path = options.dataFolder + "/damaged.ogg";
    Files::Write(path, "OggS and then rubbish");
    AudioSource& damaged = Looping(AudioClip::FromFile(path));
    Looping(Tone());
    // The healthy tone starts although a clip asked for before it cannot be decoded.
    EXPECT_NEAR(SettledLevel(), 0.5f, 0.01f);
    EXPECT_FALSE(damaged.IsPlaying());
    EXPECT_GT(Logged("Unreadable sound"), 0);
}

// The sound library's side on its own, with a budget of a few seconds of sound.
class SpeakerBudgetTest : public AudioTest {
protected:
    // The bytes of one second decoded: two channels of 16-bit samples.
    static constexpr std::size_t kSecond = kRate * 2 * sizeof(std::int16_t);

    SpeakerBudgetTest() { options.audio = AudioOutput::Silent; }

    // As a frame would: asked for, then tidied once it is decoded.
    void Want(AudioClip clip) {
        while (!speaker.Prepare(clip)) Worker::SettleAll();
        speaker.Tidy(0.02);
    }

    // Whether the clip is still decoded, which asking for it again tells at once. Asked only of a clip that should
    // be, since one that is not would be decoded anew.
    bool Kept(AudioClip clip) { return speaker.Prepare(clip); }

    AudioClip Silence(double seconds) {
        return MakeClip(seconds, [](int) { return 0.f; });
    }

    // Room for five and a half seconds of decoded sound.
    Speaker speaker{true, 5 * kSecond + kSecond / 2};
};

TEST_F(SpeakerBudgetTest, TheDecodedClipsKeepToOneSizeWhateverPlays) {
    const AudioClip music = Silence(2);
    std::vector<AudioClip> loops;
    for (int i = 0; i < 6; ++i) loops.push_back(Silence(1));
    std::vector<AudioClip> taps;
    for (int i = 0; i < 4; ++i) taps.push_back(Silence(0.25));

    Want(music);
    for (const AudioClip& loop : loops) {
        Want(loop);
        EXPECT_LE(speaker.DecodedBytes(), 5 * kSecond + kSecond / 2);
    }
    // A loop took the place of the oldest loop each time, and the music, longer than any, stayed.
    EXPECT_EQ(speaker.DecodedBytes(), 5 * kSecond);
    // Filled by the two-second music and the last three loops, 3, 4 and 5. A further loop would
    // make 6 seconds, over the 5.5 allowed.
    EXPECT_TRUE(Kept(music));

    // Short sounds push out only short ones.
    for (const AudioClip& tap : taps) Want(tap);
    // Two taps fill the last half second. The third and fourth push out the first two, so taps 2
    // and 3 remain.
    EXPECT_EQ(speaker.DecodedBytes(), 5 * kSecond + kSecond / 2);
    EXPECT_TRUE(Kept(music));
    EXPECT_TRUE(Kept(loops[5]) && Kept(loops[4]));

    // What plays stays, and the idle make room for what joins it.
    for (const AudioClip& loop : {loops[4], loops[5]}) speaker.Cue(loop, 0, false, {.loop = true});
    speaker.StartCued();
    for (const AudioClip& loop : {loops[1], loops[2], loops[3]}) {
        Want(loop);
        EXPECT_LE(speaker.DecodedBytes(), 5 * kSecond + kSecond / 2);
        EXPECT_TRUE(Kept(loops[4]) && Kept(loops[5]));
    }
    // Each took the place of the idle loop, not of the short sounds.
    EXPECT_EQ(speaker.DecodedBytes(), 5 * kSecond + kSecond / 2);

    // With all but the music playing, a loop passes the budget rather than push out the longer music.
    for (const AudioClip& playing : {loops[3], taps[2], taps[3]}) speaker.Cue(playing, 0, false, {});
    speaker.StartCued();
    Want(loops[0]);
    // The 5.5 seconds held before and one more loop. Nothing that could be dropped was short
    // enough to give way.
    EXPECT_EQ(speaker.DecodedBytes(), 6 * kSecond + kSecond / 2);
    EXPECT_TRUE(Kept(music));
}

// Against a real sound server, stopped and started again as when it is restarted or a speaker drops out.
class SoundServerThreadsTest : public AudioTest {
protected:
    void SetUp() override {
        // The variables set below hold for the whole process, so the test runs in one of its own.
        // They must be set before AudioTest::SetUp opens the engine, and with it the sound
        // library.
        if (!OwnProcess::Enter()) return;
        if (!server.Start()) GTEST_SKIP() << "pulseaudio does not start here:\n" << server.Log();
        for (const auto& [name, value] : server.Environment()) setenv(name.c_str(), value.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "pulse", 1);
        options.audio = AudioOutput::Device;
        options.lockstep = false;
        AudioTest::SetUp();
    }

    SoundServer server;
};

TEST_F(SoundServerThreadsTest, TheNewDeviceSoundsAsTheOldOneDid) {
    // Returning early from SetUp does not keep the body from running, so the body has to check for
    // itself.
    if (!OwnProcess::IsCopy()) return;
    // It swells from 0.1 to 0.9 of full scale, so its level on the sink tells where in the loop the sink is.
    constexpr double kSeconds = 16;
    constexpr float kGain = 0.25f;  // of -12 dB
    const AudioClip swell = MakeClip(kSeconds, [](int i) {
        return static_cast<float>((0.1 + 0.8 * i / (kSeconds * kRate)) *
                                  std::cos(2 * std::numbers::pi * i / 480));
    });
    const auto lagOfSink = [&](const AudioSource& source) {
        // Read before the level, since measuring that takes half a second. The level then stands
        // for the middle of that time, hence the 0.25 added below.
        const double position = source.Position();
        // Undoes the gain of the mixer and turns the mean level of a sine wave into its crest. A
        // crest of 0.2, for example, lies (0.2 - 0.1) / 0.8 * 16 = 2 seconds into the loop.
        const double amplitude = server.Level(0.5) / kGain * std::numbers::sqrt2;
        return position + 0.25 - (amplitude - 0.1) / 0.8 * kSeconds;
    };

    AudioMixer::Main().SetParameter("Music", -12);
    AudioSource& source = SpawnWith<AudioSource>([](AudioSource& each) { each.group = AudioGroup::Music; });
    source.loop = true;
    source.SetClip(swell);
    source.Play();
    PlayInRealTime(2);
    const double lag = lagOfSink(source);
    EXPECT_NEAR(lag, 0, 0.3) << "as loud, and as far into the loop, as the source";

    server.Stop();
    // The source keeps its time while there is no server, so the new device has to join it further
    // on and not where the sound broke off.
    PlayInRealTime(2);
    // Taken while there is no device, so the new one has to learn of it when it opens.
    std::optional<Hold> silence = Audio::Silence();
    ASSERT_TRUE(server.Start()) << server.Log();
    EXPECT_TRUE(PlayInRealTime(5, [&] { return Logged("sound device is back") > 0; }));
    PlayInRealTime(1);
    EXPECT_LT(server.Level(0.5), 0.005f) << "the listener was to stay silent";
    silence.reset();
    PlayInRealTime(0.5);
    // Compared with the lag measured at the start, not with 0, so a steady delay of the server
    // does not count.
    EXPECT_NEAR(lagOfSink(source), lag, 0.3) << "as loud, and as far into the loop, as the source";
    EXPECT_EQ(Logged(Log::Level::Warning, "sound device has gone"), 1);
    EXPECT_EQ(Logged("sound device is back"), 1);
}

class NoSoundDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        if (!OwnProcess::Enter()) return;
        // No driver has this name, so the sound library finds no device to open.
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        options.audio = AudioOutput::Device;
        AudioTest::SetUp();
    }
};

TEST_F(NoSoundDeviceTest, WarnsOnceAndPlaysOn) {
    if (!OwnProcess::IsCopy()) return;
    AudioSource& source = SpawnWith<AudioSource>();
    source.loop = true;
    source.SetClip(AudioClip::Load("BGM"));
    source.Play();
    RunFrames(10);
    // Sources keep time without a device.
    EXPECT_GT(source.Position(), 0);
    EXPECT_THAT(LogLines(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

TEST_F(NoSoundDeviceTest, LooksForOneEverySecondWhateverPlaysOrStops) {
    if (!OwnProcess::IsCopy()) return;
    const auto looping = [&] {
        AudioSource& source = SpawnWith<AudioSource>();
        source.loop = true;
        source.SetClip(AudioClip::Load("BGM"));
        source.Play();
        return &source;
    };
    AudioSource* kept = looping();
    AudioSource* stopped = looping();
    RunFrames(3);
    // The first look has been made by now, so a higher count below means another one.
    const int looked = devicesOpened;
    ASSERT_TRUE(PlayInRealTime(5, [&] { return devicesOpened > looked; })) << "no second look";
    // Just after the next device was looked for.
    stopped->Stop();
    RunFrames(3);
    EXPECT_GT(kept->Position(), 0);
    EXPECT_FALSE(stopped->IsPlaying());
    // The later looks failed as well, but the warning is not repeated.
    EXPECT_THAT(LogLines(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

// ALSA reads its settings again when they change, so a device can be made to appear.
class AppearingSoundDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        if (!OwnProcess::Enter()) return;
        // An empty configuration defines no device. It has to be there before the engine starts
        // and the library first reads it.
        Files::Write(settings, "");
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", settings.c_str(), 1);
        options.audio = AudioOutput::Device;
        options.lockstep = false;
        AudioTest::SetUp();
    }

    // Members are set up after the base class, so the data folder is already known here.
    const std::string settings = options.dataFolder + "/asound.conf";
};

TEST_F(AppearingSoundDeviceTest, IsTakenUpWithinAFewSeconds) {
    if (!OwnProcess::IsCopy()) return;
    AudioSource& source = SpawnWith<AudioSource>();
    source.loop = true;
    source.SetClip(AudioClip::Load("BGM"));
    source.Play();
    ASSERT_TRUE(PlayInRealTime(5, [&] { return Logged("No sound device") > 0; }));
    // Long enough for further looks that fail. No voice may be started on a device that did not
    // open.
    PlayInRealTime(2.5);
    EXPECT_EQ(voicesStarted, 0);
    // It takes whatever it is given at once, so nothing can be heard on it.
    Files::Write(settings, "pcm.!default { type null }\n");
    EXPECT_TRUE(PlayInRealTime(5, [&] { return Logged("sound device is back") > 0; }));
    EXPECT_TRUE(PlayInRealTime(1, [&] { return voicesStarted > 0; }))
        << "the music goes on on the new device";
    // The failed looks while waiting added no second warning.
    EXPECT_EQ(Logged("No sound device"), 1);
}

}  // namespace
