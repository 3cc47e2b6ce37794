#pragma once

#include "drive/objects.h"
#include "engine/platform/files.h"
#include "game/start/scene_load_manager.h"
#include "scenes/app.h"
#include "support/engine_test.h"

// The whole game inside the test's process, for tests that play with Drive and then look at the components.
class GameTest : public EngineTest {
protected:
    void SetUp() override {}

    // Once per test. `scene` opens in place of Home, and `services` overrides the stand-ins' set-up.
    void Start(const std::string& scene = "", const std::string& services = "{}") {
        ASSERT_FALSE(engine) << "for a restart, use a PlayTest";
        Files::Write(ServicesFile(), services);
        StartOnServicesFile(scene);
    }

    std::string ServicesFile() const { return options.dataFolder + "/services.json"; }
    void StartOnServicesFile(const std::string& scene = "") {
        const auto app = std::make_shared<App>(
            AppOptions{.engine = options, .scene = scene, .servicesFile = ServicesFile()});
        engine = {app, &app->GetEngine()};
    }

    void StartAtHome(const std::string& services = "{}") {
        Start("", services);
        Drive("until HomeMenu\nwait 0.2");
    }

    void RevisitHome(int daysLater = 0) {
        Calendar::SetNow(Calendar::Now().AddDays(daysLater));
        SceneLoadManager::Instance()->LoadSceneHome();
        RunSeconds(0.5);
    }
};
