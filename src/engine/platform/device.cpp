#include "engine/platform/device.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include <sys/stat.h>

#include <SDL.h>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl.h"
#include "engine/process_state.h"

namespace Device {
namespace {

std::string folder;
std::string uniqueId;
bool settled = true;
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

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// What stands at one place of the identifier: a copy, or what a damage set aside.
struct Place {
    std::string path;
    bool present = false;
    // It stands there, but fails to be read at this start: it may well be sound.
    bool unread = false;
    // Its content, when it is a regular file of the size of ours.
    std::optional<std::string> text;

    bool Sound() const { return text && IsAnId(*text); }
    // What a damage that only added blanks round it has left readable.
    std::optional<std::string> Readable() const {
        if (!text) return std::nullopt;
        std::string_view id = *text;
        while (!id.empty() && IsBlank(id.front())) id.remove_prefix(1);
        while (!id.empty() && IsBlank(id.back())) id.remove_suffix(1);
        if (!IsAnId(id)) return std::nullopt;
        return std::string(id);
    }
};

// Changes nothing: what is damaged is dealt with once the identifier is chosen. A copy that is damaged is
// logged, a link that leads nowhere included.
Place Look(const std::string& path, bool copy) {
    Place place{path};
    struct stat status {};
    place.present = lstat(path.c_str(), &status) == 0 || errno != ENOENT;
    if (!place.present) return place;
    std::string damage;
    try {
        place.text = Files::ReadOwn(path, 1024);
        if (!place.text) throw Files::Unfit(path + " leads nowhere");
        if (!place.Sound()) damage = path + " holds no identifier";
    } catch (const Files::Unfit& error) {
        damage = error.what();
    } catch (const std::system_error& error) {
        place.unread = true;
        if (copy) Log::Error("The device's identifier cannot be read at this start: {}", error.what());
        return place;
    }
    if (copy && !damage.empty()) Log::Error("The device's identifier is unreadable: {}", damage);
    return place;
}

// What the identifier of a start is, and whether it may be kept.
struct Choice {
    std::optional<std::string> id;
    // Where something that would tell cannot be read at this start, the identifier is only for this run.
    bool settled = true;
    // It comes from the saves' own names.
    bool named = false;
};

// The identifier of the copies when they agree, or of the one sound copy, unless the saves' names were all
// made with others; else the one under which most saves read, of those that the copies, what was set aside
// from them and the saves' names hold; else the first copy's, as long as it is sound. Nothing, when a new one
// is needed.
Choice Choose(const Place (&copies)[2], const Place (&asides)[2], const IdWitness& witness) {
    std::vector<std::string> candidates;
    const auto offer = [&](const std::optional<std::string>& id) {
        if (id && std::ranges::find(candidates, *id) == candidates.end()) candidates.push_back(*id);
    };
    for (const Place& copy : copies) offer(copy.Sound() ? copy.text : std::nullopt);
    const std::size_t sound = candidates.size();
    for (const Place& copy : copies) offer(copy.Readable());
    const bool unread = std::ranges::any_of(copies, &Place::unread);
    const std::vector<std::string> named = witness.namedBy ? witness.namedBy() : std::vector<std::string>();
    if (sound == 1 && candidates.size() == 1 &&
        (named.empty() || std::ranges::find(named, candidates[0]) != named.end()))
        return {candidates[0]};
    for (const Place& aside : asides) offer(aside.Readable());
    const std::size_t held = candidates.size();
    for (const std::string& id : named) offer(id);
    if (!witness.weigh) return {sound > 0 ? std::optional(candidates[0]) : std::nullopt, !unread};

    // A save that stands under an identifier but cannot be read may well be sound: then the identifier is
    // chosen for this run alone.
    Choice choice{.settled = !unread};
    int most = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const SavesUnder saves = witness.weigh(candidates[i]);
        if (saves.unread > 0) choice.settled = false;
        if (const int count = saves.sound + saves.unread; count > most) {
            most = count;
            choice.id = candidates[i];
            choice.named = i >= held;
        }
    }
    if (!choice.id && sound > 0) choice.id = candidates[0];
    return choice;
}

// An identifier that can be read in a copy and is not the chosen one goes aside, as does a damage when
// nothing readable was set aside before it; any other damage is only replaced, so that what was set aside
// stays. Then the copy holds the identifier. Throws when it cannot be written.
void Mend(const Place& copy, const Place& aside, const std::string& id) {
    if (copy.Sound() && *copy.text == id) return;
    const std::optional<std::string> held = copy.Readable(), kept = aside.Readable();
    // Else a folder there goes aside as the write finds it, as in any file's place.
    if (copy.present && (!kept || (held && held != id && held != kept))) Files::SetAside(copy.path);
    Files::Write(copy.path, id);
}

}  // namespace

std::string DefaultDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "BoppletBeat"), SDL_free);
    if (path) return path.get();
    // Named as SDL names it on the desktop, since its error names only the part that it could not make.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (!data && !home) ThrowSdlError("cannot make a data folder");
    ThrowSdlError(fmt::format("cannot make the data folder {}/BoppletBeat/",
                              data ? std::string(data) : std::string(home) + "/.local/share"));
}

void Open(const std::string& dataFolder, bool editor, const IdWitness& witness) {
    isEditor = editor;
    folder = dataFolder;
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    std::filesystem::create_directories(folder);

    // What a stop between a draft and its rename left behind: the file itself is whole, old or new. A pipe or
    // a link is no draft either. A folder stays until a write needs its place.
    try {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().native().ends_with(".tmp") && !is_directory(entry.symlink_status()))
                Files::Remove(entry.path());
        }
    } catch (const std::system_error& error) {
        Log::Error("A draft that a stop left behind stays: {}", error.what());
    }

    // The saves are scrambled with the identifier, so it is kept twice: either copy brings back the other.
    const std::string path = folder + "/device-id";
    const Place copies[] = {Look(path, true), Look(path + ".copy", true)};
    const Place asides[] = {Look(copies[0].path + std::string(Files::kSetAside), false),
                            Look(copies[1].path + std::string(Files::kSetAside), false)};
    const Choice chosen = Choose(copies, asides, witness);
    settled = chosen.settled;
    if (!settled) {
        // Nothing is made, set aside or rewritten before the next start reads it all again.
        uniqueId = chosen.id.value_or(NewId());
        Log::Error(
            "The device's identifier cannot be settled at this start, since what would tell cannot be read: "
            "the game plays {}, and saves nothing until a start can read it",
            chosen.id ? "what can be read" : "from the defaults");
        return;
    }
    const bool made = !chosen.id;
    uniqueId = chosen.id.value_or(NewId());
    const bool damaged =
        std::ranges::any_of(copies, [](const Place& copy) { return copy.present && !copy.Sound(); });
    if (chosen.named)
        Log::Error(
            "The device's identifier is taken from the names of the saves, which read under it: what the "
            "copies held is set aside");
    else if (std::ranges::any_of(copies,
                                 [&](const Place& copy) { return copy.Sound() && *copy.text != uniqueId; }))
        Log::Error(
            "The device's identifier differs from its copy: the one that the saves read under stays, and "
            "the other is set aside");
    else if (!copies[0].present && copies[1].Sound())
        Log::Error("The device's identifier was missing");
    if (chosen.id && !chosen.named && !copies[0].Sound() && !copies[1].Sound())
        Log::Error("The device's identifier is taken from what was damaged, since the saves read under it");
    if (made && damaged)
        Log::Error("The device has a new identifier: the saves made under the old one stay, unread");
    // A copy whose keepsake holds the identifier goes last: until the other copy holds it, it stays there.
    // Only a new folder has to be writable. In one that has been played in, a failed save is just logged.
    const bool copyFirst = asides[0].Readable() == uniqueId;
    for (const int copy : {copyFirst ? 1 : 0, copyFirst ? 0 : 1}) {
        if (copies[copy].unread) continue;
        try {
            Mend(copies[copy], asides[copy], uniqueId);
        } catch (const std::system_error& error) {
            if (made && copy == 0) throw;
            Log::Error("The device's identifier cannot be kept: {}", error.what());
            break;
        }
    }
}

const std::string& DataFolder() {
    return folder;
}

const std::string& UniqueId() {
    return uniqueId;
}

bool Settled() {
    return settled;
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
