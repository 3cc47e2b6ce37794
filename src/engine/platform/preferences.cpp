#include "engine/platform/preferences.h"

#include <optional>
#include <system_error>

#include "engine/assets/json.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace Preferences {
namespace {

Json values = Json::Members();
bool changed = false;
// The file may well be sound when it cannot be read: nothing is written over it before the next start reads
// it again.
bool unread = false;
// What plays is the player's own: false while the defaults stand in for what could not be read.
bool known = true;

std::string Path() {
    return Device::DataFolder() + "/preferences.json";
}

// Each save leaves a keepsake beside the file, which comes back as a save's does.
std::string Keepsake() {
    return Path() + std::string(Files::kSetAside);
}

// What stands at the file's place or the keepsake's: the values when they decode.
struct Found {
    enum Stands { Nothing, Damaged, Unread, Sound } stands = Nothing;
    std::string failure;
    std::optional<std::string> text;
    Json values;
};

Found Look(const std::string& path) {
    try {
        const std::optional<std::string> text = Files::ReadOwn(path);
        if (!text) return {};
        try {
            return {Found::Sound, "", text, Json::Parse(*text).AsMembers()};
        } catch (const JsonError& error) {
            return {Found::Damaged, error.what(), text};
        }
    } catch (const Files::Unfit& error) {
        return {Found::Damaged, error.what()};
    } catch (const std::system_error& error) {
        return {Found::Unread, error.what()};
    }
}

template <class T>
T Get(std::string_view key, T fallback) {
    try {
        const Json* value = values.Find(key);
        return value ? value->As<T>() : fallback;
    } catch (const JsonError&) {
        return fallback;
    }
}

void Set(std::string_view key, Json value) {
    Json& stored = values[key];
    changed |= stored != value;
    stored = std::move(value);
}

}  // namespace

void Load() {
    values = Json::Members();
    changed = false;
    unread = false;
    known = true;
    const Found file = Look(Path());
    if (file.stands == Found::Sound) {
        values = file.values;
        return;
    }
    const Found keepsake = Look(Keepsake());
    if (keepsake.stands == Found::Sound) values = keepsake.values;
    // As for a save: what cannot be read is left as it is until the next start, and else a sound keepsake
    // comes back.
    if (file.stands == Found::Unread || keepsake.stands == Found::Unread) {
        unread = true;
        known = keepsake.stands == Found::Sound;
        Log::Error("The preferences cannot be read, and are kept as they are until the next start: {}{}",
                   (file.stands == Found::Unread ? file : keepsake).failure,
                   known ? "; what was set aside before plays meanwhile" : "");
        return;
    }
    if (file.stands == Found::Nothing && keepsake.stands != Found::Sound) return;
    if (!Device::Settled()) return;
    try {
        if (keepsake.stands != Found::Sound) {
            // Nothing sound is left of them: the next save writes over the damage.
            Log::Error("The preferences cannot be read: {}", file.failure);
        } else if (file.stands == Found::Nothing) {
            Files::Write(Path(), *keepsake.text);
            Log::Error("The preferences are missing; what was set aside before is sound, and is back");
        } else {
            Files::BringBack(Path(), *keepsake.text, file.text);
            Log::Error("The preferences cannot be read: {}; what was set aside before is sound, and is back",
                       file.failure);
            // The damage took the keepsake's place: the keepsake is kept again, before any damage to come.
            try {
                Files::Write(Keepsake(), *keepsake.text, Files::Sync::Skip);
            } catch (const std::system_error& error) {
                Log::Error("The preferences are back, but not their keepsake: {}", error.what());
            }
        }
    } catch (const std::system_error& error) {
        unread = true;
        Log::Error(
            "The preferences cannot be brought back: {}; what was set aside before plays until the next "
            "start",
            error.what());
    }
}

void Save() {
    if (!changed || unread || !Device::Settled()) return;
    const std::string text = values.Dump();
    try {
        Files::Write(Path(), text);
        changed = false;
    } catch (const std::exception& error) {
        return Log::Error("The preferences cannot be saved: {}", error.what());
    }
    // The file itself is on the disk: its keepsake needs no wait, nor the flush that a file system may make
    // of a file renamed over another.
    try {
        Files::Remove(Keepsake());
        Files::Write(Keepsake(), text, Files::Sync::Skip);
    } catch (const std::exception& error) {
        Log::Error("The preferences are saved, but not their keepsake: {}", error.what());
    }
}

bool Known() {
    return known;
}

bool Has(std::string_view key) {
    return values.Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

}  // namespace Preferences
