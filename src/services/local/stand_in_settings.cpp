/*
 * Applies a JSON object to the settings key by key. Absent keys keep their current values, so
 * several objects can be laid over one another and the last one wins. An error stops the reading,
 * but the keys applied before it stay changed.
 */
#include "services/local/stand_in_settings.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The names stand in the order of the enum's values.
template <class Enum>
Enum Choose(const Json& value, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, value.AsString());
    if (found == names.end()) throw JsonError("unknown value " + value.Dump());
    // The position is the enum's value: "show-fails" is at index 2, which is Ads::ShowFails.
    // Reordering either the names or the enum alone would silently pick wrong modes.
    return static_cast<Enum>(found - names.begin());
}

void ReadKey(StandInSettings& settings, std::string_view key, const Json& value) {
    if (key == "network") {
        value.Read(settings.network);
    } else if (key == "remoteConfig") {
        // Replaces the whole set; remote keys from an earlier object are not merged in.
        settings.remoteConfig = value.AsMembers();
    } else if (key == "remoteConfigUrl") {
        value.Read(settings.remoteConfigUrl);
    } else if (key == "consentRequired") {
        value.Read(settings.consentRequired);
    } else if (key == "mainManager") {
        settings.mainManager = Choose<StandInSettings::MainManager>(value, {"admob", "levelplay"});
    } else if (key == "ads") {
        settings.ads =
            Choose<StandInSettings::Ads>(value, {"fill", "no-fill", "show-fails", "no-reward", "chaos"});
    } else if (key == "adAutoCloseSeconds") {
        value.Read(settings.adAutoCloseSeconds);
    } else {
        throw JsonError("unknown key");
    }
}

}  // namespace

void StandInSettings::FromJson(const Json& json) {
    for (const auto& [key, value] : json.AsMembers()) {
        try {
            ReadKey(*this, key, value);
        } catch (const JsonError& error) {
            throw JsonError(key + ": " + error.what());
        }
    }
}
