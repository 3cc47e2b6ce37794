#pragma once

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

// While it lives, no file of this process grows past that size, as if the disk were full there: a write
// past it fails rather than ending the process. Both are given back however the test ends.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 5) {
        if (getrlimit(RLIMIT_FSIZE, &usual_) != 0) throw std::runtime_error("no file size limit to read");
        const rlimit full{bytes, usual_.rlim_max};
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &full) != 0) {
            std::signal(SIGXFSZ, signal_);
            throw std::runtime_error("cannot limit the file size");
        }
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit usual_{};
    void (*signal_)(int) = SIG_DFL;
};
