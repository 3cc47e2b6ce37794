#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

[[noreturn]] void Fail(const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path);
}

// The lock's file, made if need be; -1 when something else stands in its place. A link is not followed, so
// the lock makes nothing outside the folder.
int OpenLock(const std::string& path, int flags) {
    flags |= O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = open(path.c_str(), flags | O_RDWR, 0666);
    // A folder that has been played in and then made read-only is played on, its saves failing: a lock
    // needs no writing.
    if (descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int error = errno;
        descriptor = open(path.c_str(), (flags & ~(O_CREAT | O_EXCL)) | O_RDONLY);
        if (descriptor < 0 && errno == ENOENT) errno = error;
    }
    if (descriptor < 0) {
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO) return -1;
        Fail(path);
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        Fail(path, error);
    }
    if (S_ISREG(status.st_mode)) return descriptor;
    close(descriptor);
    return -1;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::filesystem::create_directories(folder);
    // A folder that may not be read would fail every read in it one by one, each with its own story.
    const int listing = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) Fail(folder);
    close(listing);
    if (faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) != 0) Fail(folder);

    const std::string path = folder + "/" + std::string(kName);
    descriptor_ = OpenLock(path, O_CREAT);
    if (descriptor_ < 0) {
        Log::Error("The data folder's lock is made anew, since something else stood in its place");
        Files::SetAside(path);
        descriptor_ = OpenLock(path, O_CREAT);
        if (descriptor_ < 0) Fail(path, EEXIST);
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EWOULDBLOCK) {
        close(descriptor_);
        throw Held(folder + " is held by another game");
    }
    // Some network and card layers have no locks: the game is played as it was before there were any.
    if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL) {
        Log::Warning("The data folder cannot be locked, so nothing keeps a second game off it: {}",
                     std::system_error(error, std::generic_category(), path).what());
        return;
    }
    close(descriptor_);
    Fail(path, error);
}

FolderLock::~FolderLock() {
    close(descriptor_);
}
