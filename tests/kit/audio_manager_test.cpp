/*
 * Drives one AudioManager through saved settings, fades, clip lookup, events and the tune's gain,
 * and reads the results from the main mixer, the speakers and the log. GameData and the
 * AudioPlayer with its speakers are spawned once for each test, while the manager can be replaced
 * on its own, so a test can tell what is saved from what ends with a manager. Fades and gains move
 * as frames run, so most checks on them follow a RunFrames or RunSeconds.
 */
#include "kit/audio/audio_manager.h"

#include "engine/assets/resources.h"
#include "engine/routine/time.h"
#include "kit/audio/audio_object_controller.h"
#include "player/game_data.h"
#include "support/engine_test.h"

namespace {

class AudioManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SpawnWith<GameData>();
        SpawnWith<AudioPlayer>([](AudioPlayer& player) {
            player.mixerAudioManager = player.GetObject().Add<MixerAudioManager>();
            player.musicSpeaker = player.GetObject().Add<AudioSource>();
            player.soundSpeaker = player.GetObject().Add<AudioSource>();
        });
        // Comes last because a manager takes its volumes from the saved data as it starts and
        // plays through the player's speakers.
        NewManager();
    }

    // As a scene change brings.
    void NewManager(const std::function<void(AudioManager&)>& wire = nullptr) {
        // On the first call the reference is still empty and nothing is destroyed. The frame run
        // before the spawn keeps the old and the new manager from sharing a frame.
        if (manager) manager->GetObject().Destroy();
        RunFrames();
        manager = SpawnWith<AudioManager>(wire);
        RunFrames();
    }

    static float Decibels(const char* parameter) { return AudioMixer::Main().Parameter(parameter).value(); }

    Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, VolumesAreSavedAndSetInDecibels) {
    // The level is 20 * log10(volume), so 0.5 gives -6.0206. A volume of 1.5 is held at 1, which
    // is 0 dB. Zero has no logarithm and is set to -80, yet that is no floor: 1e-5 goes down to
    // -100.
    for (const auto& [volume, decibels] :
         {std::pair(0.f, -80.f), {1.5f, 0.f}, {1e-5f, -100.f}, {0.5f, -6.0206f}}) {
        manager->SetMusicVolume(volume);
        EXPECT_NEAR(Decibels("Music"), decibels, 1e-3);
    }
    // This getter does not give back the 0.5 that was set. It places the decibels on a straight
    // line from -80 to 0: (80 - 6.0206) / 80 = 0.9247.
    EXPECT_NEAR(manager->mixerAudioManager()->GetMusicVolumn(), 0.9247f, 1e-4);
    manager->SetSFX(false);
    manager->Mute(true);
    EXPECT_TRUE(GameData::Instance()->MuteAll());

    // With the mixer reset, the levels checked below can come only from what the new manager reads
    // out of the saved data and sets as it starts.
    AudioMixer::Main().Reset();
    NewManager();
    EXPECT_NEAR(Decibels("Music"), -6.0206f, 1e-3);
    EXPECT_EQ(Decibels("SoundFX"), -80);
    EXPECT_EQ(Decibels("Master"), -80);
}

TEST_F(AudioManagerTest, AFadeToZeroKeepsTheSettingsOffTheMixerForTheManagersLife) {
    manager->Fade(0, 1);
    RunSeconds(0.5);
    // Half of the one-second fade has run. The frozen second adds nothing to it, and -40 is midway
    // from 0 to -80, so the fade is even in decibels rather than in volume.
    Hold frozen = Time::Freeze();
    RunSeconds(1);
    EXPECT_NEAR(Decibels("Music"), -40, 0.1);
    frozen.Release();
    RunSeconds(1);
    manager->SetMusic(true);
    EXPECT_EQ(Decibels("Music"), -80);

    NewManager();
    EXPECT_EQ(Decibels("Music"), 0);
}

TEST_F(AudioManagerTest, MusicSwitchedOffDuringAFadeInStaysOff) {
    // Starts from silence so that the fade to 1 has a way to go. The music is switched off
    // halfway, and the two seconds at the end outlast both fades, so one that still ran would have
    // raised the level by then.
    manager->ChangeMusicVolume(0);
    manager->Fade(1, 1);
    RunSeconds(0.5);
    manager->SetMusic(false);
    manager->Fade(1, 1);
    RunSeconds(2);
    EXPECT_EQ(Decibels("Music"), -80);
}

TEST_F(AudioManagerTest, ClipsComeFromTheScenesAssetThenFromTheTable) {
    const AudioClip tick = AudioClip::Load("Tick");
    const AudioClip lose = AudioClip::Load("Lose");
    // Two rows share the key and the second has no clips. Index 1 gives the first row's second
    // clip, so the first row answers, and index 2, past its end, gives an empty clip.
    NewManager([&](AudioManager& made) {
        made.Serializers = {.soundAsset = {{.key = eSoundName::Victory, .listAudio = {tick, lose}},
                                           {.key = eSoundName::Victory}}};
    });
    EXPECT_EQ(manager->GetAudioClip(eSoundName::Victory, 1).Name(), "Lose");
    EXPECT_FALSE(manager->GetAudioClip(eSoundName::Victory, 2));
    // The scene's asset has no row for this key, so the length is that of the table's clip.
    EXPECT_FLOAT_EQ(manager->LengthOfAudioClip(eSoundName::ThumpoBeatHorror), 9.6f);

    manager->Shot(eSoundName::None);
    EXPECT_FALSE(manager->soundSpeaker()->IsPlaying());
    manager->PlayMusic(eMusicName::BGM);
    EXPECT_TRUE(manager->IsSameMusicClip(manager->GetAudioClip(eMusicName::BGM)));
    // Runs a second past the clip's end, so music that is still playing then must have looped.
    RunSeconds(manager->LengthOfAudioClip(eMusicName::BGM) + 1);
    EXPECT_TRUE(manager->musicSpeaker()->IsPlaying());
}

TEST_F(AudioManagerTest, ASoundThatIsMissingIsLeftOutOfItsKey) {
    // Missing names are dropped before the clips are numbered, so "Lose", second in the list,
    // answers to index 0. The warning is logged once for each of the two missing entries, not
    // again on the 21 lookups.
    Resources::Override("AudioTable", Json::Parse(R"({"soundTracksSerializers": [
        {"key": "Victory", "track": {"resourcePaths": ["Missing", "Lose", "Missing"]}}]})"));
    for (int pick = 0; pick < 20; ++pick)
        EXPECT_EQ(manager->GetAudioClip(eSoundName::Victory).Name(), "Lose");
    EXPECT_EQ(manager->GetAudioClip(eSoundName::Victory, 0).Name(), "Lose");
    EXPECT_EQ(Logged(Log::Level::Warning, "No sound is named Missing"), 2);
}

TEST_F(AudioManagerTest, AnObjectsLoopReplaysWhenShownAndFollowsTheBus) {
    Object& object = Spawn([](Object& made) {
        auto& starter = made.Add<SetAudioEnable>();
        starter.audioControl = made.Add<AudioObjectController>();
        starter.audioControl->audioSource = made.Add<AudioSource>();
        starter.soundName = eSoundName::WubbBeatNormal;
        starter.loop = true;
    });
    auto& control = *object.Get<AudioObjectController>();
    RunSeconds(11);
    EXPECT_TRUE(control.IsPlaying());
    // The object is reached through the events alone; nothing here calls its controller directly.
    PostEvent(manager, EventID::PauseGame);
    PostEvent(manager, EventID::Mute);
    EXPECT_FALSE(control.IsPlaying());
    EXPECT_TRUE(control.Mute());

    // A shot on a hidden object is logged. Showing the object starts the loop again from position
    // 0, although PauseGame had stopped it and no event has resumed it.
    object.SetActive(false);
    control.ShotAudioClip(eSoundName::Tick);
    EXPECT_EQ(Logged("AudioSource is Disable"), 1);
    object.SetActive(true);
    EXPECT_TRUE(control.IsPlaying());
    EXPECT_EQ(control.AudioSource()->Position(), 0);

    auto& bare = SpawnWith<AudioObjectController>();
    RunFrames();
    bare.ShotAudioClip(eSoundName::Tick);
    EXPECT_EQ(Logged("AudioSource is Null"), 2);
}

}  // namespace

namespace {

// Taps' sounds overlap, and the tune makes way for them until all are over.
TEST_F(AudioManagerTest, TheTuneGivesWayToTapsSoundsUntilTheyAreOver) {
    // At 60 frames a second the checks fall at about 0.02 s, 0.25 s, 1.05 s and 1.5 s. The gain is
    // down within one frame. At 1.05 s the 0.9 s jingle has been over for 0.15 s of the 0.4 s
    // return, so the gain is still below 1, and by 1.5 s the return is complete.
    AudioSource& music = *manager->musicSpeaker();
    AudioSource& sounds = *manager->soundSpeaker();
    manager->PlayMusic(eMusicName::BGM);
    manager->Shot(eSoundName::StepComplete);
    RunFrames();
    EXPECT_NEAR(music.gain, 0.63f, 1e-3);
    manager->Shot(eSoundName::ButtonClick);
    RunFrames(14);
    // The click is over in 0.2 s; the jingle, 0.9 s long, rings on, and the tune waits for it.
    EXPECT_TRUE(sounds.IsPlaying());
    EXPECT_NEAR(music.gain, 0.63f, 1e-3);
    RunSeconds(0.8);
    // It takes 0.4 s to come back.
    EXPECT_FALSE(sounds.IsPlaying());
    EXPECT_LT(music.gain, 1);
    RunSeconds(0.45);
    EXPECT_EQ(music.gain, 1);

    manager->Shot(eSoundName::None);
    RunFrames();
    EXPECT_EQ(music.gain, 1) << "a key without a sound leaves the tune alone";
    manager->SetSFX(false);
    manager->Shot(eSoundName::ButtonClick);
    RunFrames();
    EXPECT_EQ(music.gain, 1) << "a sound switched off leaves the tune alone";
}

}  // namespace
