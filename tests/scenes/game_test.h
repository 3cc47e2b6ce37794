#pragma once

#include "engine/platform/files.h"
#include "scenes/app.h"
#include "support/engine_test.h"

// The whole game inside the test's process, for tests that play with Drive and then look at the components.
class GameTest : public EngineTest {
protected:
    void SetUp() override {}

    // Once per test. `scene` opens in place of Home, and `services` overrides the stand-ins' set-up.
    void Start(const std::string& scene = "", const std::string& services = "{}") {
        const std::string servicesFile = options.dataFolder + "/services.json";
        Files::Write(servicesFile, services);
        const auto app = std::make_shared<App>(
            AppOptions{.engine = options, .scene = scene, .servicesFile = servicesFile});
        engine = {app, &app->GetEngine()};
    }
};
