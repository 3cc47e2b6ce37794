#pragma once

#include "services/local/stand_ins.h"
#include "services/services.h"
#include "services/startup_service.h"
#include "support/engine_test.h"

// A start-up check that ends when and how the test says.
class ScriptedStartup : public StartupService {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        if (broken) throw std::runtime_error("no library");
        checks.push_back(std::move(done));
    }
    // Ends the latest check.
    void End(DependencyStatus status) { std::function(checks.back())(status); }

    std::vector<std::function<void(DependencyStatus)>> checks;
    bool broken = false;
};

// A running engine with every stand-in provided.
class StandInTest : public EngineTest {
protected:
    void SetUp() override { Relaunch(); }

    // Restarts the engine and the stand-ins, which take those keys of a services file.
    void Relaunch(std::string_view services = "{}") {
        Restart();
        ProvideStandIns(Json::Parse(services).As<StandInSettings>());
    }

    // Puts a fake in a stand-in's place.
    template <class Interface, class Fake>
    Fake& Replace() {
        auto fake = std::make_shared<Fake>();
        Services::Provide<Interface>(fake);
        return *fake;
    }
};
