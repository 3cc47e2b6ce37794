#include "engine/platform/device.h"

#include <atomic>
#include <filesystem>
#include <random>

#include <SDL.h>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl.h"
#include "engine/process_state.h"

namespace Device {
namespace {

std::string folder;
std::string uniqueId;
bool isEditor = false;
std::atomic<bool> networkReachable = true;
Fresh<int> targetFrameRate{60};

// An app starts online, as far as it knows, until the phone says otherwise.
const ProcessState::Starter reachableStarts([] { networkReachable = true; });

// Not from the game's generator: drawing it would make a first run differ from a replay.
std::string NewId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

std::string DefaultDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "BoppletBeat"), SDL_free);
    if (!path) ThrowSdlError("cannot make a data folder");
    return path.get();
}

void Open(const std::string& dataFolder, bool editor) {
    isEditor = editor;
    folder = dataFolder;
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    std::filesystem::create_directories(folder);

    // Only a new folder has to be writable. In one that has been played in, a failed save is just logged.
    const std::string idPath = folder + "/device-id";
    uniqueId.clear();
    try {
        uniqueId = Files::ReadOwn(idPath).value_or("");
    } catch (const Files::Unfit& error) {
        Log::Error("The device's identifier is unreadable: {}", error.what());
    }
    uniqueId.erase(uniqueId.find_last_not_of(" \t\r\n") + 1);
    if (uniqueId.empty()) {
        uniqueId = NewId();
        Files::Write(idPath, uniqueId);
    }
}

const std::string& DataFolder() {
    return folder;
}

const std::string& UniqueId() {
    return uniqueId;
}

std::string AppVersion() {
    return BOPPLET_VERSION;
}

bool IsEditor() {
    return isEditor;
}

bool NetworkReachable() {
    return networkReachable;
}

void SetNetworkReachable(bool reachable) {
    networkReachable = reachable;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

}  // namespace Device
