/*
 * Each entry clears the path, then puts there something that is not an ordinary small file.
 */
#include "support/not_a_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Whatever was there before goes.
void Clear(const std::string& path) {
    // Removes a link itself and not its target, and accepts a path where nothing stands.
    std::filesystem::remove_all(path);
}

}  // namespace

const NotAFile kNotFiles[4] = {
    {"a folder",
     [](const std::string& path) {
         Clear(path);
         std::filesystem::create_directories(path + "/inside");
     }},
    {"a FIFO",
     [](const std::string& path) {
         Clear(path);
         if (mkfifo(path.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), path);
     }},
    {"a link to /dev/zero",
     [](const std::string& path) {
         Clear(path);
         std::filesystem::create_symlink("/dev/zero", path);
     }},
    {"100 MB",
     [](const std::string& path) {
         Clear(path);
         // Creates the empty file that resize_file() needs, which then grows to 104,857,600 bytes.
         std::ofstream{path};
         std::filesystem::resize_file(path, 100 << 20);
     }},
};
