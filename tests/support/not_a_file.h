#pragma once

#include <string>

// What can stand in the data folder where the game keeps a file, none of which it may wait for or hold
// whole: a FIFO, a link to /dev/zero, 100 MB of zeros, a folder with something in it.
struct NotAFile {
    const char* what;
    void (*put)(const std::string& path);
};

extern const NotAFile kNotFiles[4];
