// Preloaded into the windowed game by a test: a message box waits for no one, and what it would show goes to
// standard output, for the test to read as the player would.
#include <unistd.h>

#include <cstdio>

extern "C" int SDL_ShowSimpleMessageBox(unsigned int /*flags*/, const char* title, const char* message,
                                        void* /*window*/) {
    dprintf(STDOUT_FILENO, "%s: %s\n", title, message);
    return 0;
}
