/*
 * Loads and unloads scenes in the background and decides when a loaded scene may take over. Each
 * request has a record in listSceneInfo, shared with the routine that loads it. The routine holds
 * the scene back until the record's conditionActiveScene is true, so a scene can be loaded in
 * advance and let in later through SetActiveScene. The record leaves the list when the load is
 * done.
 */
#include "game/start/scene_load_manager.h"

#include <algorithm>

#include "analytics/tracking_manager_custom.h"
#include "core/event_dispatcher.h"
#include "engine/platform/log.h"
#include "engine/tween/tween.h"
#include "kit/skeleton/mix_skin_manager.h"
#include "player/game_data.h"

namespace {

// The progress a load must reach before its scene may be let in.
constexpr float kLoadedProgress = 0.9f;

auto Matching(const std::string& name) {
    // Part of a scene's name is enough to match. The lambda refers to the caller's string, so it
    // must be used while that string lives.
    return [&name](const auto& info) { return info->sceneName.find(name) != std::string::npos; };
}

}  // namespace

const SceneLoadManager::Options SceneLoadManager::kAtOnce;

void SceneLoadManager::LoadSceneWithName(const std::string& name, Options options) {
    const auto load = [this, name, options](bool condition) {
        SetConditionActiveScene(name, condition);
        LoadAsyncScene(name, options.loadSceneMode, options.delayTimeCallbackEndLoadScene);
    };
    // With the transition the scene is let in as soon as it is ready, whatever
    // conditionActiveScene says in the options.
    if (options.useTransitionFX) return ActiveTransitionLoadScene(WhileAlive([load] { load(true); }));
    load(options.conditionActiveScene);
}

void SceneLoadManager::LoadSceneLevel(int level, Options options) {
    LoadSceneWithName(nameSceneLevel + std::to_string(level), options);
}

void SceneLoadManager::LoadCurrentScene(Options options) {
    const std::string name = Scenes::ActiveRoot().Name();
    SetConditionActiveScene(name, options.conditionActiveScene);
    LoadSceneWithName(name, options);
}

void SceneLoadManager::ActiveSceneStart() {
    SetActiveScene(startScene);
    TrackingManagerCustom::TrackingGameScreenAutoOpen(TrackingManagerCustom::ScreenName::MenuHome);
}

void SceneLoadManager::SetActiveScene(const std::string& nameScene) {
    // A name without a record is ignored; otherwise a record would be made that no load belongs
    // to.
    if (GetSceneInfo(nameScene)) SetConditionActiveScene(nameScene, true);
}

void SceneLoadManager::SetConditionActiveScene(const std::string& nameScene, bool conditionActiveScene) {
    // The old scene's state is cleared when the new scene gets its permission, which can be well
    // before it has loaded.
    if (conditionActiveScene) SetBeforeActiveScene();
    auto info = GetSceneInfo(nameScene);
    if (!info) {
        info = listSceneInfo.emplace_back(std::make_shared<SceneInfo>());
        info->sceneName = nameScene;
    }
    // On an existing record this is the switch that a waiting load watches, so changing it here
    // lets the scene in.
    info->conditionActiveScene = conditionActiveScene;
    if (conditionActiveScene) info->callbackEndLoadScene = [this] { SetAfterActiveScene(); };
}

std::shared_ptr<SceneLoadManager::SceneInfo> SceneLoadManager::GetSceneInfo(
    const std::string& nameScene) const {
    const auto found = std::ranges::find_if(listSceneInfo, Matching(nameScene));
    return found == listSceneInfo.end() ? nullptr : *found;
}

void SceneLoadManager::RemoveSceneInfo(const std::string& nameScene) {
    const auto last = std::find_if(listSceneInfo.rbegin(), listSceneInfo.rend(), Matching(nameScene));
    // The search runs backwards to take the newest match. base() points one past the match in
    // forward order, so for a match at index 1 it gives index 2 and prev leads back to 1.
    if (last != listSceneInfo.rend()) listSceneInfo.erase(std::prev(last.base()));
}

bool SceneLoadManager::IsLoading() const {
    return std::ranges::any_of(listSceneInfo, [](const auto& info) {
        return info->loadingOperation && !info->loadingOperation->isDone;
    });
}

void SceneLoadManager::LoadAsyncScene(const std::string& name, LoadSceneMode mode,
                                      float delayTimeCallbackEndLoadScene) {
    const auto info = GetSceneInfo(name);
    // A record that already has an operation is being loaded, so a repeated request changes its
    // settings without starting a second load.
    if (info && !info->loadingOperation)
        StartRoutine(WaitLoadAsyncScene(name, mode, delayTimeCallbackEndLoadScene));
}

Routine SceneLoadManager::WaitLoadAsyncScene(std::string name, LoadSceneMode mode,
                                             float delayTimeCallbackEndLoadScene) {
    // This shared pointer keeps the record alive after it leaves the list, for the end callback
    // still to come.
    const auto info = GetSceneInfo(name);
    Log::Info("Scene {} is loading...", name);
    const auto operation = Scenes::Load(name, mode);
    // The record stays without an operation, so a later request for the scene can try again.
    if (!operation) {
        Log::Error("Scene {} is Null", name);
        co_return;
    }
    info->loadingOperation = operation;
    operation->allowActivation = false;
    info->callbackStartLoadScene();

    while (!operation->isDone) {
        // Both conditions are checked every frame, so permission may come before or after the
        // loading reaches the mark.
        if (operation->progress >= kLoadedProgress && info->conditionActiveScene)
            operation->allowActivation = true;
        co_await NextFrame();
    }
    // Before the delay: a finished load must not swallow the next request for its scene.
    std::erase(listSceneInfo, info);
    // Counted in real time, so a frozen game clock does not hold up the end callback.
    co_await RealSeconds(delayTimeCallbackEndLoadScene);
    info->callbackEndLoadScene();
}

void SceneLoadManager::SetBeforeActiveScene() {
    Tweens::KillAll();
    // The managers are touched only if they exist, since a scene change can happen without them.
    if (MixSkinManager::IsInstanceValid()) MixSkinManager::Instance()->StopRoutines();
    if (GameData::IsInstanceValid()) GameData::Instance()->SetDataFake();
    PostEvent(this, EventID::ResetTime);
}

void SceneLoadManager::UnloadAsyncScene(const std::string& name, Callback<> callBack) {
    // A scene that is not loaded is only logged, and the callback is not called.
    if (!Scenes::IsLoaded(name)) return Log::Error("Scene {} does not exist or has been activated", name);
    StartRoutine(WaitUnloadAsyncScene(name, std::move(callBack)));
}

Routine SceneLoadManager::WaitUnloadAsyncScene(std::string name, Callback<> callBack) {
    // Dropped before the unload begins, so a new request for the scene starts with a fresh record.
    RemoveSceneInfo(name);
    const auto operation = Scenes::Unload(name);
    if (!operation) {
        Log::Error("Scene {} is Null", name);
        co_return;
    }
    // Capturing by reference works here because the operation lives in the routine's own frame
    // while it waits.
    co_await Until([&] { return operation->isDone; });
    callBack();
    Log::Info("Scene {} is unloaded!!!", name);
}
