#pragma once

#include <cstdint>
#include <functional>

class Engine;
class RandomGenerator;

// Plays that many frames at random, each through `runFrame`. Leaves the app in the foreground, untouched.
void RunMonkey(std::int64_t frames, Engine& engine, RandomGenerator& random,
               const std::function<void()>& runFrame);
