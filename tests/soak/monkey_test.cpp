#include <chrono>
#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "game/start/scene_load_manager.h"
#include "soak/soak_test.h"
#include "support/own_process.h"
#include "support/sound_server.h"

namespace {

class MonkeyTest : public SoakTest {
protected:
    static Json Chaos(const char* mainManager) {
        Json services = AllAds();
        services["ads"] = "chaos";
        services["mainManager"] = mainManager;
        return services;
    }

    // What all-ads.json cannot switch on together with the rest.
    void Vary(Json& services) {
        Json& remote = services["remoteConfig"];
        if (OneIn(2)) {
            remote["ApiInfor"]["ShowAppOpenSplash"] = false;
            remote["ApiInfor"]["ShowInterSplash"] = random.Range(0, 3);
        }
        if (OneIn(3)) {
            for (const char* interval :
                 {"InterstitialInterval", "AdmobInterstitialInterval", "AppOpenInterval"})
                remote["ApiInfor"][interval] = 2;
            remote["ApiInfor"]["AppOpenAfterAds"] = true;
        }
        if (OneIn(3))
            remote["YandexAdConfig"] = Json::Parse(
                R"({"ShowAppOpenYandex": true, "ListUnitIdAppOpen": ["a", "b"], "TimeIntervalAppOpen": 20})");
        if (OneIn(2)) remote["NativeBannerConfig"]["CanShow"] = false;
        if (OneIn(4)) remote["StoreConfig"]["ListVersion"] = Json::Array{"99"};
        if (OneIn(4)) services["consentRequired"] = true;
        remote["RateConfig"] =
            Json::Parse(R"({"CanShow": true, "CountShowGuessEmojiMode": 1, "CountShowGuessVoiceMode": 1})");
    }

    // In rounds that each end at Home, while the days pass, the network drops and the window changes.
    void Play(const Json& services, const std::string& firstScene = "") {
        // The featured game shows from the second start on.
        if (OneIn(2)) Files::Write(options.dataFolder + "/preferences.json", R"({"FirstOpenMoreGame": 1})");
        if (Seed() % 8 == 0 && !soundServer) options.audio = AudioOutput::Loopback;
        Start(firstScene, services.Dump());

        for (const int frames = Frames(1500); FramesPlayed() < frames;) {
            Roam(std::min(random.Range(300, 4000), frames - FramesPlayed()));
            Device::SetNetworkReachable(true);
            ASSERT_TRUE(GoHome());

            if (soundServer && OneIn(2)) StopOrStartTheSoundServer();
            if (OneIn(3)) Calendar::SetNow(Calendar::Now().AddDays(1));
            if (OneIn(12)) Device::SetNetworkReachable(false);
            if (OneIn(4)) Screen::SetWindowSize({random.Range(400.f, 760.f), 960});
            // Left to itself it would spend its days on the Mix screen.
            const char* scenes[] = {SceneLoadManager::nameSceneGameBeat, SceneLoadManager::nameSceneGameBeat,
                                    SceneLoadManager::nameSceneGameGuessVoice,
                                    SceneLoadManager::nameSceneGameGuessEmoji};
            if (OneIn(2)) Open(scenes[random.Range(0, 4)]);
        }
    }

    void StopOrStartTheSoundServer() {
        soundServerUp = !soundServerUp && soundServer->Start();
        if (!soundServerUp) soundServer->Stop();
        // The game looks for its device once a second, and frames here take no time: a look to open one and a
        // look to find it open.
        for (int look = 0; look < 2; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            RunFrames();
        }
    }

    // Between rounds it may stop or start again, as when a speaker drops out and comes back.
    SoundServer* soundServer = nullptr;
    bool soundServerUp = true;
};

TEST_F(MonkeyTest, Admob) {
    Play(Chaos("admob"));
}

TEST_F(MonkeyTest, LevelPlay) {
    Play(Chaos("levelplay"));
}

TEST_F(MonkeyTest, Editor) {
    options.editor = true;
    Json services = Chaos(OneIn(2) ? "admob" : "levelplay");
    if (OneIn(2)) Vary(services);
    Play(services);
}

TEST_F(MonkeyTest, OtherAdSettings) {
    Json services = Chaos(OneIn(2) ? "admob" : "levelplay");
    Vary(services);
    Play(services, OneIn(2) ? SceneLoadManager::nameSceneGameGuessEmoji : "");
}

TEST_F(MonkeyTest, ASoundDeviceThatComesAndGoes) {
    if (!OwnProcess::Enter()) return;
    SoundServer server;
    if (!server.Start()) GTEST_SKIP() << "pulseaudio does not start here:\n" << server.Log();
    for (const auto& [name, value] : server.Environment()) setenv(name.c_str(), value.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "pulse", 1);
    options.audio = AudioOutput::Device;
    soundServer = &server;
    Play(Chaos("admob"));
    if (soundServerUp) StopOrStartTheSoundServer();
    StopOrStartTheSoundServer();
    EXPECT_GT(Logged("sound device has gone"), 0);
    EXPECT_EQ(Logged("sound device is back"), Logged("sound device has gone"));
}

TEST_F(MonkeyTest, OutOfTheBoxWithConsent) {
    Play(Json::Parse(R"({"consentRequired": true})"),
         OneIn(2) ? SceneLoadManager::nameSceneGameGuessEmoji : "");
}

}  // namespace
