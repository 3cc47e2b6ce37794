#pragma once

#include <limits>

// One more, for a count that was read from a file or a server and so may be at the limit already.
constexpr int CountUp(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}
