#include "engine/platform/preferences.h"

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

std::string Path() {
    return Device::DataFolder() + "/preferences.json";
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
    try {
        if (const auto text = Files::ReadOwn(Path())) values = Json::Parse(*text).AsMembers();
    } catch (const std::system_error& error) {
        unread = true;
        Log::Error("The preferences cannot be read, and are kept as they are until the next start: {}",
                   error.what());
    } catch (const std::exception& error) {
        Log::Error("The preferences cannot be read: {}", error.what());
    }
}

void Save() {
    if (!changed || unread) return;
    try {
        Files::Write(Path(), values.Dump());
        changed = false;
    } catch (const std::exception& error) {
        Log::Error("The preferences cannot be saved: {}", error.what());
    }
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
