#pragma once

#include <chrono>

// When a request gives up, as a phone's HTTP client does: on a connection that does not come, and on an
// answer that has stalled, however little it has sent.
struct HttpLimits {
    // Finding the host, connecting and the secure handshake.
    std::chrono::seconds connect{15};
    // Under kStalledBytesPerSecond for this long, counted afresh from each moment it is faster.
    std::chrono::seconds stall{30};

    static constexpr long kStalledBytesPerSecond = 100;
};
