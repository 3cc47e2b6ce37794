#pragma once

#include <optional>

#include "engine/routine/random.h"
#include "services/local/stand_in_settings.h"
#include "services/local/test_ads/test_ad_card.h"

// What all test ads share: the canvas above the whole game, the clock of their reports and their luck.
class TestAdStage : public Component {
public:
    // Made on first use and kept across scene loads; null while the engine shuts down.
    static TestAdStage* Get();

    // On unscaled time, never in this frame. Equal delays keep their order.
    void After(float seconds, std::function<void()> action);
    TestAdCard& AddCard(TestAdFormat format, const std::string& network);

    // Whether a request meets that mode's trouble: always in the mode itself, now and then in chaos.
    bool Suffers(StandInSettings::Ads trouble);
    // No time at all, except in chaos.
    float Lag(float mostSeconds);

private:
    RandomGenerator& Dice();

    Ref<Object> views_;
    Ref<Object> fullScreens_;
    std::optional<RandomGenerator> dice_;
};
