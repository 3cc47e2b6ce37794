#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/signal.h"

// Every change of scene goes through here, so that tweens, counters and time are put straight before it.
// A scene asked for with `conditionActiveScene` false loads, and waits for SetActiveScene.
class SceneLoadManager : public SingletonComponent<SceneLoadManager> {
public:
    static constexpr const char* nameSceneSpl = "SPL";
    static constexpr const char* nameSceneGamePlay = "GamePlay";
    static constexpr const char* nameSceneHome = "Home";
    static constexpr const char* nameSceneLevel = "Level_";
    static constexpr const char* nameSceneGameBeat = "GamePlayBeat";
    static constexpr const char* nameSceneGameGuessEmoji = "GamePlayGuessEmoji";
    static constexpr const char* nameSceneGameGuessVoice = "GamePlayGuessVoice";
    static constexpr const char* nameSceneMonterMix = "ModeMixMonter";

    // The defaults are what the game always asks for.
    struct Options {
        bool conditionActiveScene = true;
        LoadSceneMode loadSceneMode = LoadSceneMode::Single;
        // There is no transition yet, so a request for one loads nothing.
        bool useTransitionFX = false;
        // In real seconds.
        float delayTimeCallbackEndLoadScene = 0;
    };
    static const Options kAtOnce;

    // A load that has been asked for and has not finished.
    struct SceneInfo {
        std::string sceneName;
        bool conditionActiveScene = false;
        std::shared_ptr<SceneOperation> loadingOperation;
        Callback<> callbackStartLoadScene;
        Callback<> callbackEndLoadScene;
    };

    void LoadSceneWithName(const std::string& name, Options options = kAtOnce);
    void LoadSceneHome(Options options = kAtOnce) { LoadSceneWithName(nameSceneHome, options); }
    void LoadSceneGamePlay(Options options = kAtOnce) { LoadSceneWithName(nameSceneGamePlay, options); }
    void LoadSceneMonterMix(Options options = kAtOnce) { LoadSceneWithName(nameSceneMonterMix, options); }
    void LoadSceneGameBeat(Options options = kAtOnce) { LoadSceneWithName(nameSceneGameBeat, options); }
    void LoadSceneGameGuessEmoji(Options options = kAtOnce) {
        LoadSceneWithName(nameSceneGameGuessEmoji, options);
    }
    void LoadSceneGameGuessVoice(Options options = kAtOnce) {
        LoadSceneWithName(nameSceneGameGuessVoice, options);
    }
    void LoadSceneLevel(int level, Options options = kAtOnce);
    void LoadCurrentScene(Options options = kAtOnce);

    // The scene that follows the splash is loaded early and let in when the start ad is done.
    void LoadSceneStart() { LoadSceneWithName(startScene, {.conditionActiveScene = false}); }
    void ActiveSceneStart();

    // A name matches any entry whose scene name contains it.
    void SetActiveScene(const std::string& nameScene);
    void SetConditionActiveScene(const std::string& nameScene, bool conditionActiveScene);
    std::shared_ptr<SceneInfo> GetSceneInfo(const std::string& nameScene) const;
    void RemoveSceneInfo(const std::string& nameScene);
    // True from a request until its scene has taken over.
    bool IsLoading() const;

    void LoadAsyncScene(const std::string& name, LoadSceneMode mode, float delayTimeCallbackEndLoadScene);
    void SetBeforeActiveScene();
    void SetAfterActiveScene() {}
    // An unknown scene shows up when it is loaded, not here.
    bool HaveScene(const std::string& /*name*/) const { return true; }
    void ActiveTransitionLoadScene(Callback<> /*callBack*/) {}
    void DisableTransitionLoadScene(Callback<> /*callBack*/) {}

    void UnloadSceneWithName(const std::string& name, Callback<> callBack = nullptr) {
        UnloadAsyncScene(name, std::move(callBack));
    }
    void UnloadAsyncScene(const std::string& name, Callback<> callBack);

    std::string startScene = nameSceneHome;

private:
    Routine WaitLoadAsyncScene(std::string name, LoadSceneMode mode, float delayTimeCallbackEndLoadScene);
    Routine WaitUnloadAsyncScene(std::string name, Callback<> callBack);

    // Shared with the load routines, which may outlive an entry's place in the list.
    std::vector<std::shared_ptr<SceneInfo>> listSceneInfo;
};
