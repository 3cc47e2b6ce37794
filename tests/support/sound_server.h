#pragma once

#include <sys/types.h>

#include <string>

#include "support/child_process.h"

// A real PulseAudio server of the test's own, in a private folder, with one null sink whose monitor can be
// recorded. Whatever is to play on it runs with its Environment().
class SoundServer {
public:
    using Variables = ChildProcess::Variables;

    SoundServer();
    ~SoundServer();

    // False when it does not take clients, or cannot be recorded, within a few seconds; Log() then says why.
    bool Start();
    // At once, as when the server crashes or is restarted.
    void Stop();

    Variables Environment() const;
    // Over that long of what the sink plays from now on: the root mean square, full scale at 1.
    float Level(double seconds) const;
    std::string Log() const;

private:
    bool TakesClients() const;
    bool Record();

    std::string folder_;
    pid_t server_ = -1;
    pid_t recorder_ = -1;
};
