#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/platform/log.h"

namespace Files {
namespace {

// Workers write too: the watch is only ever called, set or cleared under the lock.
std::mutex syncWatchMutex;
std::function<void(const std::string&)> syncWatch;

[[noreturn]] void Fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
public:
    OpenFile(std::string path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0) Fail(path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile(OpenFile&& other) noexcept
        : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    std::string ReadAll(std::size_t maxBytes = SIZE_MAX) {
        std::string content;
        char block[16384];
        while (const ssize_t count = read(descriptor_, block, sizeof block)) {
            if (count < 0 && errno != EINTR) Fail(path_);
            if (count > 0) content.append(block, count);
            if (content.size() > maxBytes) TooLarge(maxBytes);
        }
        return content;
    }

    // Whole, or the rest of the file when that is shorter.
    std::size_t ReadAt(char* into, std::size_t count, off_t offset) {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t got = pread(descriptor_, into + done, count - done, offset + done);
            if (got < 0 && errno != EINTR) Fail(path_);
            if (got == 0) break;
            if (got > 0) done += got;
        }
        return done;
    }

    bool Truncate(off_t size) { return ftruncate(descriptor_, size) == 0; }

    struct stat Status() {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) Fail(path_);
        return status;
    }

    [[noreturn]] void TooLarge(std::size_t maxBytes) {
        throw Unfit(path_ + " is over " + std::to_string(maxBytes) + " bytes");
    }

    void WriteAll(std::string_view content) {
        while (!content.empty()) {
            const ssize_t count = write(descriptor_, content.data(), content.size());
            if (count < 0 && errno != EINTR) Fail(path_);
            if (count > 0) content.remove_prefix(count);
        }
    }

    void Sync() {
        if (fdatasync(descriptor_) != 0) Fail(path_);
        const std::lock_guard lock(syncWatchMutex);
        if (syncWatch) syncWatch(path_);
    }

    void Close() {
        if (close(std::exchange(descriptor_, -1)) != 0) Fail(path_);
    }

private:
    std::string path_;
    int descriptor_;
};

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

// Without waiting for a FIFO that nobody reads or a device that is not there.
OpenFile OpenRegular(const std::string& path, int flags) {
    try {
        OpenFile file(path, flags | O_NONBLOCK);
        if (!S_ISREG(file.Status().st_mode)) throw Unfit(path + " is no regular file");
        return file;
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::is_a_directory &&
            error.code() != std::errc::no_such_device_or_address &&
            error.code() != std::errc::too_many_symbolic_link_levels)
            throw;
        throw Unfit(path + " is no regular file");
    }
}

}  // namespace

SyncWatch::SyncWatch(std::function<void(const std::string& path)> watch) {
    const std::lock_guard lock(syncWatchMutex);
    syncWatch = std::move(watch);
}

SyncWatch::~SyncWatch() {
    const std::lock_guard lock(syncWatchMutex);
    syncWatch = nullptr;
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadIfExists(const std::string& path) {
    if (!Exists(path) && errno == ENOENT) return std::nullopt;
    return Read(path);
}

std::string Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> ReadOwn(const std::string& path, std::size_t maxBytes) {
    if (!Exists(path) && errno == ENOENT) return std::nullopt;
    OpenFile file = OpenRegular(path, O_RDONLY);
    if (static_cast<std::size_t>(file.Status().st_size) > maxBytes) file.TooLarge(maxBytes);
    return file.ReadAll(maxBytes);
}

void Write(const std::string& path, std::string_view content, Sync sync) {
    const std::string draft = path + ".tmp";
    ClearDraft(draft);
    try {
        // Made anew, so that nothing that appears meanwhile can hold the open or lead it elsewhere.
        OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
        file.WriteAll(content);
        if (sync == Sync::Wait) file.Sync();
        file.Close();
        if (rename(draft.c_str(), path.c_str()) != 0) {
            // No rename replaces a folder: it goes aside.
            if (errno != EISDIR) Fail(path);
            SetAside(path);
            if (rename(draft.c_str(), path.c_str()) != 0) Fail(path);
        }
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    if (sync == Sync::Skip) return;
    // Until the folder is on the disk too, a power cut can still bring back the old file, or none. Yet the
    // new content is in place, and whoever wrote it has nothing left to do about it.
    try {
        OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        Log::Warning("{} is written, but its folder may not be on the disk yet: {}", path, error.what());
    }
}

void Append(const std::string& path, std::string_view content) {
    // A link is not followed: it would take the write out of the data folder.
    OpenFile file = OpenRegular(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    const off_t before = file.Status().st_size;
    try {
        file.WriteAll(content);
    } catch (const std::system_error& error) {
        // Shortening works on a full disk too.
        if (!file.Truncate(before))
            throw std::system_error(errno, std::generic_category(),
                                    path + " ends torn, after: " + error.what());
        throw;
    }
    file.Close();
}

void CutAfterLast(const std::string& path, char end) {
    if (!Exists(path) && errno == ENOENT) return;
    OpenFile file = OpenRegular(path, O_RDWR | O_NOFOLLOW);
    const off_t size = file.Status().st_size;
    off_t kept = size;
    char block[4096];
    while (kept > 0) {
        const off_t start = std::max<off_t>(0, kept - off_t{sizeof block});
        const std::string_view tail(block, file.ReadAt(block, kept - start, start));
        if (const std::size_t last = tail.rfind(end); last != std::string_view::npos) {
            kept = start + last + 1;
            break;
        }
        kept = start;
    }
    if (kept != size && !file.Truncate(kept)) Fail(path);
    file.Close();
}

void ClearDraft(const std::string& draft) {
    if (unlink(draft.c_str()) == 0 || errno == ENOENT) return;
    if (errno != EISDIR && errno != EPERM) Fail(draft);
    SetAside(draft);
}

void Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path);
}

void SetAside(const std::string& path) {
    const std::string aside = path + std::string(kSetAside);
    if (rename(path.c_str(), aside.c_str()) == 0 || errno == ENOENT) return;
    // A rename replaces a file with a file and an empty folder with a folder; the last damage alone is kept.
    if (errno != EISDIR && errno != ENOTDIR && errno != ENOTEMPTY && errno != EEXIST) Fail(aside);
    std::error_code error;
    std::filesystem::remove_all(aside, error);
    if (error) throw std::system_error(error, aside);
    if (rename(path.c_str(), aside.c_str()) != 0) Fail(aside);
}

bool Exchange(const std::string& path, const std::string& other) {
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) return false;
        Fail(path);
    }
    try {
        OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        Log::Warning("{} and {} are swapped, but their folder may not be on the disk yet: {}", path, other,
                     error.what());
    }
    return true;
}

void BringBack(const std::string& path, std::string_view setAside,
               const std::optional<std::string>& displaced) {
    const std::string aside = path + std::string(kSetAside);
    if (Exchange(path, aside)) return;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        // A write replaces what stands there at once, and only then is what was set aside no longer needed.
        Write(path, setAside);
        if (displaced) Write(aside, *displaced);
        return;
    }
    // No rename puts a folder in a file's place, and setting it aside would take the keepsake's place before
    // the path holds what it kept. So the folder waits where the keepsake's own draft would go, which no
    // start clears.
    const std::string waiting = aside + ".tmp";
    ClearDraft(waiting);
    if (rename(path.c_str(), waiting.c_str()) != 0) Fail(path);
    Write(path, setAside);
    Remove(aside);
    if (rename(waiting.c_str(), aside.c_str()) != 0) Fail(aside);
}

std::vector<std::string> List(const std::string& folder, std::string_view ending) {
    std::vector<std::string> paths;
    if (!Exists(folder)) return paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // A link that leads nowhere, or round in a loop, is no file.
        std::error_code unreachable;
        if (entry.path().native().ends_with(ending) && entry.is_regular_file(unreachable))
            paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Files
