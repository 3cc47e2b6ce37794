#include "engine/platform/device.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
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

// Exactly as NewId makes them. Anything else would scramble the saves with another key, and one cut short
// would even find the files of the shorter names, and fail to read them.
bool IsAnId(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Nothing when there is no such file; nothing, after an error line, when something else stands there,
// which is then set aside.
std::optional<std::string> ReadId(const std::string& path, bool& damaged) {
    damaged = true;
    try {
        const auto text = Files::ReadOwn(path, 1024);
        damaged = text && !IsAnId(*text);
        if (!damaged) return text;
        Log::Error("The device's identifier is unreadable: {} holds no identifier", path);
    } catch (const Files::Unfit& error) {
        Log::Error("The device's identifier is unreadable: {}", error.what());
    } catch (const std::system_error& error) {
        Log::Error("The device's identifier is unreadable: {}", error.what());
    }
    if (Files::Exists(path)) {
        try {
            Files::SetAside(path);
        } catch (const std::system_error& error) {
            Log::Error("{}", error.what());
        }
    }
    return std::nullopt;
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

    // What a stop between a draft and its rename left behind: the file itself is whole, old or new. A pipe or a
    // link is no draft either. A folder stays until a write needs its place.
    try {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().native().ends_with(".tmp") && !is_directory(entry.symlink_status()))
                Files::Remove(entry.path());
        }
    } catch (const std::system_error& error) {
        Log::Error("A draft that a stop left behind stays: {}", error.what());
    }

    // The saves are scrambled with the identifier, so it is kept twice: either copy brings back the other.
    const std::string paths[] = {folder + "/device-id", folder + "/device-id.copy"};
    bool damaged[2];
    const std::optional<std::string> copies[] = {ReadId(paths[0], damaged[0]), ReadId(paths[1], damaged[1])};
    const bool made = !copies[0] && !copies[1];
    uniqueId = made ? NewId() : copies[0].value_or(copies[1].value_or(""));
    if (copies[0] && copies[1] && copies[0] != copies[1])
        Log::Error("The device's identifier differs from its copy, which now follows it");
    if (!copies[0] && copies[1] && !damaged[0]) Log::Error("The device's identifier was missing");
    if (made && (damaged[0] || damaged[1]))
        Log::Error("The device has a new identifier: the saves made under the old one stay, unread");
    // Only a new folder has to be writable. In one that has been played in, a failed save is just logged.
    for (int copy = 0; copy < 2; ++copy) {
        if (copies[copy] == uniqueId) continue;
        try {
            Files::Write(paths[copy], uniqueId);
        } catch (const std::system_error& error) {
            if (made && copy == 0) throw;
            Log::Error("The device's identifier cannot be kept: {}", error.what());
        }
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
