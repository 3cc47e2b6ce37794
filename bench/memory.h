#pragma once

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

// What the process has resident now and at most, and how much of the heap is in use.
inline void PrintMemory() {
    const auto megabytes = [](const std::string& key) {
        std::ifstream status("/proc/self/status");
        double kilobytes = 0;
        for (std::string word; status >> word;) {
            if (word == key) status >> kilobytes;
        }
        return kilobytes / 1024;
    };
    const struct mallinfo2 heap = mallinfo2();
    std::printf("resident_mb=%.1f peak_mb=%.1f heap_mb=%.2f\n", megabytes("VmRSS:"), megabytes("VmHWM:"),
                (heap.uordblks + heap.hblkhd) / 1048576.0);
}
