#pragma once

#include <optional>
#include <string>

#include "engine/assets/json.h"

// How the stand-ins behave: the baked services/default.json, overridden key by key.
struct StandInSettings {
    enum class Ads { Fill, NoFill, ShowFails, NoReward, Chaos };
    enum class MainManager { Admob, LevelPlay };

    bool network = true;
    // What a fetch returns: remote key to record, or to raw text.
    Json remoteConfig = Json::Members();
    // When set, that same JSON is fetched from here instead.
    std::string remoteConfigUrl;
    bool consentRequired = false;
    MainManager mainManager = MainManager::Admob;
    Ads ads = Ads::Fill;
    // Full-screen cards close by themselves after this long.
    std::optional<float> adAutoCloseSeconds;

    // Takes the keys that the object has. Throws a JsonError on an unknown key or a bad value.
    void FromJson(const Json& json);
};
