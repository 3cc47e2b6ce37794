#pragma once

#include <map>

#include "engine/assets/json.h"
#include "engine/routine/random.h"
#include "scenes/game_test.h"

// The whole game in the monkey's hands, watched frame by frame. A fault ends the test with an exception.
// The long runs come from tests/soak/run, which sets BOPPLET_SEED and BOPPLET_FRAMES.
class SoakTest : public GameTest {
protected:
    SoakTest();
    // Prints the frames played and how many of them showed each landmark.
    void TearDown() override;

    static int Seed();
    static int Frames(int inTheShortForm);
    static Json AllAds();

    bool OneIn(int cases) { return random.Range(0, cases) == 0; }

    // Lets the monkey play.
    void Roam(int frames);
    // By taps alone, and until Home runs and sounds. False behind a guard that is meant to stay.
    bool GoHome();
    // From Home, which has no button for the quizzes.
    void Open(const std::string& scene);
    int FramesPlayed() const { return frames_; }

    RandomGenerator random;

private:
    void Step();
    void Look();
    void TapAWayOut();
    // Some things put themselves right a moment later; this fails when one has not for that long.
    void Require(bool holds, double withinSeconds, const std::string& fault);
    [[noreturn]] void Fail(const std::string& fault) const;

    int frames_ = 0;
    std::map<std::string, int, std::less<>> seen_;
    std::map<std::string, int> wrongSince_;
};
