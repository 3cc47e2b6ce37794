/*
 * Reads the command line, then builds the app and its window and runs the engine in it. The exit
 * code is 0 after a normal run or the help, and 2 after an exception.
 */
#include <iostream>
#include <random>

#include "engine/assets/resources.h"
#include "engine/platform/allocator.h"
#include "engine/platform/url.h"
#include "engine/platform/window.h"
#include "scenes/app.h"

int main(int count, char** values) try {
    Allocator::SetUp();
    AppOptions options;
    // Read also gets the remaining arguments, so an option can take its value from them.
    for (Arguments arguments(count, values); !arguments.Empty();) options.Read(arguments.Take(), arguments);
    if (options.help) {
        std::cout << "Usage: bopplet [options]\n\nBopplet Beat, a music game. The mouse is your finger and "
                     "Escape the "
                     "back key.\n\n"
                  << AppOptions::kHelp;
        return 0;
    }

    // Set after the parsing, so these replace whatever the options held.
    options.engine.seed = std::random_device()();
    options.engine.audio = AudioOutput::Device;
    SetUrlsLaunch(true);
    // Declared before the window, so it is destroyed after it.
    App app(options);
    Window window(Window::Kind::OnScreen, options.windowSize);
    window.SetIcon(Resources::Path("sprites/ui/app_icon@2.png"));
    window.Run(app.GetEngine());
    return 0;
} catch (const DataFolderError& error) {
    std::cerr << "bopplet: " << error.what() << '\n';
    // This error is also told in a window, for a player without a terminal.
    Window::TellWhyNot(error.what());
    return 2;
} catch (const std::exception& error) {
    std::cerr << "bopplet: " << error.what() << '\n';
    return 2;
}
