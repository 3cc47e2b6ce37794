/*
 * Turns the command line into AppOptions. The caller takes an option from Arguments and passes it
 * to AppOptions::Read, which takes the option's value, if it has one, from the same Arguments. Bad
 * input ends in a runtime_error that names the option or the text at fault.
 */
#include "scenes/app_options.h"

#include <algorithm>
#include <sstream>

namespace {

Vec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char times = 0;
    // Reading the height must reach the end of the text, so 540x960 passes and 540x960px does not.
    // The limits themselves, 64 and 8192, are allowed.
    const bool read = stream >> width >> times >> height && stream.eof() && times == 'x';
    if (!read || std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
        throw std::runtime_error("--size wants WxH, each from 64 to 8192, not " + text);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::string Arguments::Take() {
    // The exchange stores the tail and returns the old span, whose front is the argument taken.
    // There must be one left: callers check Empty first.
    return std::exchange(left_, left_.subspan(1)).front();
}

std::string Arguments::TakeValueOf(const std::string& option) {
    if (Empty() || *left_.front() == '\0') throw std::runtime_error(option + " wants a value");
    return Take();
}

void AppOptions::Read(const std::string& option, Arguments& arguments) {
    if (option == "--data") {
        engine.dataFolder = arguments.TakeValueOf(option);
    } else if (option == "--scene") {
        scene = arguments.TakeValueOf(option);
    } else if (option == "--services") {
        servicesFile = arguments.TakeValueOf(option);
    } else if (option == "--size") {
        windowSize = ParseSize(arguments.TakeValueOf(option));
    } else if (option == "--editor") {
        engine.editor = true;
    } else if (option == "--help" || option == "-h") {
        help = true;
    } else {
        throw std::runtime_error("unknown option " + option + "; try --help");
    }
}
