#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/routine/random.h"

// A writer, forked from the test, makes step(0), step(1) and so on until it is killed, and tells the test of
// each step that has returned. The test kills it at a random moment once `first` steps have returned: within
// `pause`, or without one within as long as those steps took. Gives how many steps had returned in all.
int KillWhileWriting(RandomGenerator& random, int first, std::optional<std::chrono::microseconds> pause,
                     const std::function<void(int)>& step);
