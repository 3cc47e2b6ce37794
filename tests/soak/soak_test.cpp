/*
 * Plays the game with random touches and ends the test when the game throws, or stays frozen,
 * silenced or without its sound for too long. Step moves the game by one frame, for the monkey in
 * Roam and between the taps of GoHome. On every tenth counted frame it calls Look, which adds to
 * seen_ and passes its findings to Require. That dates a fault in wrongSince_ and throws through
 * Fail once it has lasted too long, while GoHome takes an empty wrongSince_ as the sign that all
 * is well.
 */
#include "soak/soak_test.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "drive/monkey.h"
#include "drive/objects.h"
#include "engine/assets/resources.h"
#include "engine/platform/input.h"
#include "engine/routine/time.h"
#include "game/beat/character_beat_ui_controller.h"
#include "game/start/scene_load_manager.h"
#include "kit/audio/audio_manager.h"
#include "player/game_data.h"
#include "player/play_mode.h"

namespace {

constexpr int kFramesPerLook = 10;
// 5400 frames, or 90 seconds of game time.
constexpr int kPatienceInFrames = 90 * 60;

// The ads and guards under which the game stands still.
constexpr const char* kCovers[] = {"TestAdInterstitial",     "TestAdAppOpen",     "TestAdRewarded",
                                   "TestAdNativeFullScreen", "FullScreenAdsFake", "loadingObj",
                                   "TestConsentForm",        "noInternetPopup",   "newVersionUpdatePopup"};
// With the covers, what a long run must come across.
constexpr const char* kLandmarks[] = {"HomeMenu",
                                      "SelectMixMonter",
                                      "MixTutorial",
                                      "DailyReward",
                                      "SettingPopup",
                                      "RatePopup",
                                      "ModeMixMonter",
                                      "objWin",
                                      "GameBeatMenu",
                                      "controlObj",
                                      "objTutorial",
                                      "GuessVoiceGameMenu",
                                      "GuessVoiceCorrectPopup",
                                      "GuessVoiceLosePopup",
                                      "GuessEmojiGameMenu",
                                      "GuessEmojiCorrectPopup",
                                      "GuessEmojiLosePopup",
                                      "TestAdBanner",
                                      "TestAdCollapsed",
                                      "TestAdExpanded",
                                      "TestAdImmersive",
                                      "BannerAdsFake",
                                      "MoregameFull",
                                      "moregameStrip",
                                      "pubScaleSlot"};
// The first of these that a touch reaches brings Home nearer.
constexpr const char* kWaysOut[] = {"btnCloseAd",   "btnCollapseAd", "closeButton",      "btnDoNotConsent",
                                    "retryButton",  "laterBtn",      "oneToFourStarBtn", "closeBtn",
                                    "btnClose",     "btnHome",       "backHomeBtn",      "nextQuestionBtn",
                                    "playAgainBtn", "btnMixBeat"};

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// Parents come before their children, and an inactive object hides its whole branch. The pointers
// are borrowed from the scene, so a list is not kept over a step.
void Collect(const Object& object, std::vector<const Object*>& active) {
    if (!object.ActiveInHierarchy()) return;
    active.push_back(&object);
    for (const Object* child : object.Children()) Collect(*child, active);
}

std::vector<const Object*> ActiveObjects() {
    std::vector<const Object*> active;
    for (const Object* root : Scenes::Roots()) Collect(*root, active);
    return active;
}

bool CanTap(const Object* object) {
    return object && ObstacleAt(CenterOf(*object), *object).empty();
}

// Playing is not enough: a volume of 0.5 under a group gain of 0.01 makes 0.005, which counts as
// silent.
bool IsHeard(const AudioSource& source) {
    return source.IsPlaying() && !source.mute &&
           source.volume * AudioMixer::Main().Gain(source.group) > 0.01f;
}

// The order matters, for the later terms read through slot. An empty slot, a muted one and a beat
// without a clip may all be silent.
bool IsSilentSinger(const Object* object) {
    const auto* slot = object->Get<BoppletBeat::CharacterBeatUIController>();
    return slot && slot->HaveBeat() && !slot->isMute &&
           AudioManager::Instance()->GetAudioClip(slot->currentSelectBeatItemUI->typeMixModer.songname, 0) &&
           !IsHeard(*slot->audioObjectController->audioSource);
}

// Home has its music and a stage with a character on it has a loop, unless the player has switched them off.
bool LacksItsSound(const std::vector<const Object*>& active) {
    const Ref<GameData> player = GameData::Instance();
    if (!player || player->MasterVolume() != 1) return false;
    if (Scenes::ActiveRoot().Name() == SceneLoadManager::nameSceneHome)
        return player->MusicVolume() == 1 && !IsHeard(*AudioManager::Instance()->musicSpeaker());
    // A scene with no character slots has no silent singer, so it passes.
    return player->SoundFXVolume() == 1 && std::ranges::any_of(active, IsSilentSinger);
}

}  // namespace

SoakTest::SoakTest() : random(Seed()) {
    // Each test of a seed plays another game.
    for (const char letter : std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name()))
        random = RandomGenerator(random.Next() + letter);
    // Drawn from the same stream, and before SetUp makes the engine from these options.
    options.seed = random.Next();
    // A garbled link may name any host.
    for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
    // Naming a key makes its count 0, so a landmark that never shows is still printed, and Look
    // counts just the names entered here.
    for (const char* name : kCovers) seen_[name];
    for (const char* name : kLandmarks) seen_[name];
}

void SoakTest::TearDown() {
    GameTest::TearDown();
    std::cout << "frames played " << frames_ << '\n';
    for (const auto& [name, frames] : seen_) std::cout << "frames " << name << ' ' << frames << '\n';
}

int SoakTest::Seed() {
    return FromEnvironment("BOPPLET_SEED", 1);
}

int SoakTest::Frames(int inTheShortForm) {
    return FromEnvironment("BOPPLET_FRAMES", inTheShortForm);
}

Json SoakTest::AllAds() {
    return Json::Parse(Files::Read(Resources::Path("services/all-ads.json")));
}

void SoakTest::Roam(int frames) {
    RunMonkey(frames, *engine, random, [this] { Step(); });
}

bool SoakTest::GoHome() {
    // Frames in the background do not add to frames_ and so do not use up the patience.
    for (const int start = frames_; frames_ - start < kPatienceInFrames;) {
        for (int frame = 0; frame < kFramesPerLook; ++frame) Step();
        // Without its later button the popup cannot be tapped away, so waiting on would only end
        // in a failure.
        const bool forcedUpdate = FindActive("newVersionUpdatePopup") && !FindActive("laterBtn");
        if (forcedUpdate) return false;
        if (!CanTap(FindActive("btnMixNomal")) || SceneLoadManager::Instance()->IsLoading()) {
            TapAWayOut();
        } else if (wrongSince_.empty()) {
            // Ten counted frames hold exactly one look, so an empty map is a fresh verdict. While
            // a fault is still open nothing is tapped, and it either clears or runs out of time in
            // Require.
            return true;
        }
    }
    Fail("Home cannot be reached");
}

// The order of the names outranks the order in the scene: with closeBtn and btnHome both in reach,
// closeBtn is pressed. A call makes one tap at most, and GoHome then runs more frames before it
// judges again.
void SoakTest::TapAWayOut() {
    const auto active = ActiveObjects();
    for (const char* name : kWaysOut) {
        for (const Object* object : active) {
            if (object->Name() != name || !CanTap(object)) continue;
            Input::Press(CenterOf(*object));
            return Input::Release(CenterOf(*object));
        }
    }
}

void SoakTest::Open(const std::string& scene) {
    using enum AnalyticID::GameModeName;
    GameData::stateSelect = StateGame::Nomal;
    PlayMode::gameModeSelect = scene == SceneLoadManager::nameSceneGameGuessVoice   ? guess_voice
                               : scene == SceneLoadManager::nameSceneGameGuessEmoji ? guess_emoji
                                                                                    : beat_normal;
    SceneLoadManager::Instance()->LoadSceneWithName(scene);
}

void SoakTest::Step() {
    // The game switches its log off, and a failure wants it.
    Log::SetEnabled(true);
    // A step in the background is neither counted nor watched.
    if (!engine->Focused()) return engine->StepInBackground(kFrame);
    // Comparing with the count before the step blames just this frame. Fail runs before frames_ is
    // raised, so a throw in the first step is reported as frame 0.
    const int exceptions = Log::ExceptionCount();
    engine->Step(kFrame);
    if (Log::ExceptionCount() > exceptions) Fail("the game threw");
    if (++frames_ % kFramesPerLook == 0) Look();
}

void SoakTest::Look() {
    const auto active = ActiveObjects();
    const auto shows = [&](std::string_view name) {
        return std::ranges::count(active, name, &Object::Name) > 0;
    };
    // A look stands for ten frames: a name seen at three looks counts 30, however many objects
    // bear it.
    for (auto& [name, frames] : seen_) frames += shows(name) ? kFramesPerLook : 0;

    // An ad may take half a second to open after the game has stopped for it.
    const bool covered = std::ranges::any_of(kCovers, shows);
    Require(covered || Time::Scale() > 0, 1, "the game is frozen with nothing over it");
    Require(covered || Audio::ListenerVolume() > 0, 1, "the game is silenced with nothing over it");
    // A loop waits for the next cycle.
    Require(covered || !LacksItsSound(active), 10, "the screen lacks its sound");
}

// emplace keeps a frame already stored, so the time runs from the first bad look, and one good
// look clears it. A fault first seen at frame 100 with a limit of 1 second throws at frame 170,
// after 70 / 60 or about 1.17 seconds. The text is the key, so each check needs its own.
void SoakTest::Require(bool holds, double withinSeconds, const std::string& fault) {
    if (holds) {
        wrongSince_.erase(fault);
    } else if ((frames_ - wrongSince_.emplace(fault, frames_).first->second) * kFrame > withinSeconds) {
        Fail(fault);
    }
}

void SoakTest::Fail(const std::string& fault) const {
    PrintTree(std::cerr);
    throw std::runtime_error(fmt::format("{}: seed {}, frame {}", fault, Seed(), frames_));
}
