#pragma once

#include "engine/process_state.h"
#include "engine/scene/component.h"
#include "player/analytic_id.h"

// The play mode, kept below analytics and advertising, which report it. The level-flow base derives from
// SingletonComponent<GameManager, PlayMode>.
class PlayMode : public Component {
public:
    // The mode chosen on the home screen.
    static inline Fresh<AnalyticID::GameModeName> gameModeSelect{AnalyticID::GameModeName::beat_normal};

    // The gameMode of the live mode manager; none in a scene without one.
    static AnalyticID::GameModeName Current() {
        return live_ ? live_->gameMode : AnalyticID::GameModeName::none;
    }

    // The mode of this scene.
    AnalyticID::GameModeName gameMode = AnalyticID::GameModeName::none;

    void OnCreate() override { live_ = this; }

private:
    static inline Ref<PlayMode> live_;
};
