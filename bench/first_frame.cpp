// Preloaded into an SDL program: once its first frame is shown, prints the time in nanoseconds and ends it.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(void* renderer) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    dprintf(STDOUT_FILENO, "%ld%09ld\n", now.tv_sec, now.tv_nsec);
    _exit(0);
}
