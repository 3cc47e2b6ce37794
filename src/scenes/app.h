#pragma once

#include <optional>
#include <stdexcept>

#include "engine/engine.h"
#include "scenes/app_options.h"

// The data folder cannot be used, or another game holds it: said so that the player can act on it.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole game, put together and ready for its first frame: engine, stand-in services and scenes.
// One per process: the flags of the start-up are statics that never go back, so a second game would take its
// remote records for fetched while they are still empty.
class App {
public:
    // Throws on an unknown scene or an unreadable services file, and DataFolderError.
    explicit App(AppOptions options);
    ~App();

    Engine& GetEngine() { return *engine_; }

private:
    std::optional<Engine> engine_;
};
