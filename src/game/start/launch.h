#pragma once

#include <string>

// What the command line asks of the start-up.
namespace Launch {

// The scene to open in place of Home; empty for Home itself.
inline std::string firstScene;

}  // namespace Launch
