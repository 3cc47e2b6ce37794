#pragma once

#include <optional>

#include "engine/engine.h"
#include "scenes/app_options.h"

// The whole game, put together and ready for its first frame: engine, stand-in services and scenes.
// One per process: the flags of the start-up are statics that never go back, so a second game would take its
// remote records for fetched while they are still empty.
class App {
public:
    // Throws on an unknown scene, an unreadable services file or an unusable data folder.
    explicit App(AppOptions options);
    ~App();

    Engine& GetEngine() { return *engine_; }

private:
    std::optional<Engine> engine_;
};
