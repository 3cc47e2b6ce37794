#pragma once

#include <optional>

#include "engine/engine.h"
#include "scenes/app_options.h"

// The whole game, put together and ready for its first frame: engine, stand-in services and scenes.
class App {
public:
    // Throws on an unknown scene, an unreadable services file or an unusable data folder.
    explicit App(AppOptions options);
    ~App();

    Engine& GetEngine() { return *engine_; }

private:
    std::optional<Engine> engine_;
};
