// Preloaded into a game that a test runs, this makes the disk fail under the game's saves, as a worn card
// or a folder that the player may no longer read would. FAILING_READS names the error: EIO lets the opens
// through and fails every read of them; EACCES refuses the opens, as the mode bits would for anyone but root.
// It touches only files opened for reading whose names end with one of FAILING_READS_ENDING, endings
// parted by ':', ".dat" when unset.
// FAILING_EXCHANGE=EINVAL makes a file system that cannot swap two paths in one step. FAILING_KILL_AT=N kills
// the game as it is about to make its Nth change to a path that holds FAILING_KILL_NAME: an open for writing,
// a rename, a removal or a new folder.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr int kMostDescriptors = 4096;
std::atomic<bool> failing[kMostDescriptors];

int Error() {
    const char* name = std::getenv("FAILING_READS");
    if (!name) return 0;
    if (std::string_view(name) == "EIO") return EIO;
    if (std::string_view(name) == "EACCES") return EACCES;
    return 0;
}

bool Touched(const char* path, int flags) {
    if (!path || (flags & O_ACCMODE) != O_RDONLY || (flags & O_DIRECTORY)) return false;
    const char* set = std::getenv("FAILING_READS_ENDING");
    std::string_view endings = set ? set : ".dat";
    while (!endings.empty()) {
        const std::size_t end = std::min(endings.find(':'), endings.size());
        if (end > 0 && std::string_view(path).ends_with(endings.substr(0, end))) return true;
        endings.remove_prefix(std::min(end + 1, endings.size()));
    }
    return false;
}

std::atomic<int> changes{0};

// Before a change to the path.
void MayBeKilled(const char* path, const char* other = nullptr) {
    const char* at = std::getenv("FAILING_KILL_AT");
    const char* name = std::getenv("FAILING_KILL_NAME");
    if (!at || !name) return;
    const auto holds = [name](const char* p) { return p && std::strstr(p, name); };
    if ((holds(path) || holds(other)) && ++changes == std::atoi(at)) raise(SIGKILL);
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int Opened(const char* path, int flags, int descriptor) {
    if (descriptor >= 0 && descriptor < kMostDescriptors) failing[descriptor] = Touched(path, flags);
    return descriptor;
}

// The opens that the game makes, with their mode when they create.
template <class F, class... Before>
int Open(const char* name, const char* path, int flags, mode_t mode, Before... before) {
    if ((flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT)) MayBeKilled(path);
    const int error = Error();
    if (error == EACCES && Touched(path, flags)) {
        errno = EACCES;
        return -1;
    }
    const int descriptor = Next<F>(name)(before..., path, flags, mode);
    return error == EIO ? Opened(path, flags, descriptor) : descriptor;
}

bool Fails(int descriptor) {
    return descriptor >= 0 && descriptor < kMostDescriptors && failing[descriptor];
}

mode_t ModeOf(int flags, va_list& rest) {
    return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = ModeOf(flags, rest);
    va_end(rest);
    return Open<int (*)(const char*, int, mode_t)>("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = ModeOf(flags, rest);
    va_end(rest);
    return Open<int (*)(const char*, int, mode_t)>("open64", path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = ModeOf(flags, rest);
    va_end(rest);
    return Open<int (*)(int, const char*, int, mode_t)>("openat", path, flags, mode, folder);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = ModeOf(flags, rest);
    va_end(rest);
    return Open<int (*)(int, const char*, int, mode_t)>("openat64", path, flags, mode, folder);
}

ssize_t read(int descriptor, void* into, size_t count) {
    if (Fails(descriptor)) {
        errno = EIO;
        return -1;
    }
    return Next<ssize_t (*)(int, void*, size_t)>("read")(descriptor, into, count);
}

ssize_t pread(int descriptor, void* into, size_t count, off_t offset) {
    if (Fails(descriptor)) {
        errno = EIO;
        return -1;
    }
    return Next<ssize_t (*)(int, void*, size_t, off_t)>("pread")(descriptor, into, count, offset);
}

int rename(const char* from, const char* to) {
    MayBeKilled(from, to);
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    MayBeKilled(from, to);
    return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    MayBeKilled(from, to);
    const char* exchange = std::getenv("FAILING_EXCHANGE");
    if ((flags & RENAME_EXCHANGE) && exchange && std::string_view(exchange) == "EINVAL") {
        errno = EINVAL;
        return -1;
    }
    return Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from,
                                                                                    toFolder, to, flags);
}

int unlink(const char* path) {
    MayBeKilled(path);
    return Next<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags) {
    MayBeKilled(path);
    return Next<int (*)(int, const char*, int)>("unlinkat")(folder, path, flags);
}

int rmdir(const char* path) {
    MayBeKilled(path);
    return Next<int (*)(const char*)>("rmdir")(path);
}

int remove(const char* path) {
    MayBeKilled(path);
    return Next<int (*)(const char*)>("remove")(path);
}

int mkdir(const char* path, mode_t mode) {
    MayBeKilled(path);
    return Next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int close(int descriptor) {
    if (descriptor >= 0 && descriptor < kMostDescriptors) failing[descriptor] = false;
    return Next<int (*)(int)>("close")(descriptor);
}

}  // extern "C"
