#include "scenes/app.h"

#include <system_error>

#include "engine/assets/resources.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "game/start/launch.h"
#include "game/start/scene_load_manager.h"
#include "player/save_game_data.h"
#include "scenes/ads/native_ad_templates.h"
#include "scenes/ads/sdk_ad_overlay.h"
#include "scenes/beat/beat_scene.h"
#include "scenes/home/home_scene.h"
#include "scenes/mix/mix_scene.h"
#include "scenes/popups/popups.h"
#include "scenes/quiz/quiz_scenes.h"
#include "scenes/start/start_scene.h"
#include "services/local/stand_ins.h"

namespace {

void RegisterScenes() {
    RegisterStartScene();
    RegisterHomeScene();
    RegisterMixScene();
    RegisterBeatScene();
    RegisterQuizScenes();
    RegisterPopups();
}

void RegisterTemplates() {
    RegisterNativeAdTemplates();
    RegisterSdkAdOverlay();
}

StandInSettings ReadStandInSettings(const std::string& overridesPath) {
    StandInSettings settings;
    // The defaults come first and the overrides are read into the same settings, so a key in the
    // second file replaces the default and the others keep theirs. Without an overrides file its
    // path is empty and is skipped.
    for (const std::string& path : {Resources::Path("services/default.json"), overridesPath}) {
        if (path.empty()) continue;
        try {
            Json::Parse(Files::Read(path)).Read(settings);
        } catch (const JsonError& error) {
            throw std::runtime_error(path + ": " + error.what());
        }
    }
    return settings;
}

}  // namespace

App::App(AppOptions options) {
    RegisterScenes();
    RegisterTemplates();
    // The lookup finds only registered scenes, so this has to follow RegisterScenes.
    if (!options.scene.empty() && !Scenes::Exists(options.scene))
        throw std::runtime_error("unknown scene " + options.scene + "; try --help");
    Launch::firstScene = options.scene;
    const StandInSettings standIns = ReadStandInSettings(options.servicesFile);

    // A reference, so that the default filled in below reaches the engine with its options. The
    // hint must be worked out before that, while an empty folder still means that the player chose
    // none.
    std::string& folder = options.engine.dataFolder;
    // The player who did not choose the folder may not know that another can be.
    const std::string elsewhere = folder.empty() ? "; name another with --data FOLDER" : "";
    if (folder.empty()) {
        try {
            folder = Device::DefaultDataFolder();
        } catch (const std::runtime_error& error) {
            throw DataFolderError(error.what() + elsewhere);
        }
    }
    // Part of the engine's options, so it must be set before the engine is built.
    options.engine.idWitness = Vantrel::SaveData::SaveGameData::IdWitness();
    try {
        engine_.emplace(options.engine);
    } catch (const FolderLock::Held&) {
        throw DataFolderError("the game is already open on the data folder " + folder +
                              ": close that one before starting it again");
    } catch (const std::system_error& error) {
        throw DataFolderError("cannot use the data folder " + folder + ": " + error.code().message() +
                              elsewhere);
    }
    Screen::SetWindowSize(options.windowSize);
    ProvideStandIns(standIns);
    // The remote records say whether the log is wanted, and they arrive well into the start.
    Log::DeferInfo();
    // The scene asked for is not loaded here: it waits in Launch::firstScene, and the start runs
    // as usual.
    Scenes::Load(SceneLoadManager::nameSceneSpl);
}

App::~App() {
    // If they never arrived, the lines of the start show how far it got.
    Log::SetEnabled(Log::Enabled());
}
