#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Whole files. Every failure is thrown as a std::system_error that names the path, but for Unfit.
namespace Files {

// In place of a file that the game keeps: something else, or a file larger than any it writes.
class Unfit : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest file that the game keeps is the list of saved mixes, at some 250 bytes a mix: this holds over
// 60,000 of them, more than anyone makes by hand, and is still little to hold in memory.
constexpr std::size_t kMaxOwnBytes = 16 << 20;

bool Exists(const std::string& path);
// Nothing when there is no such file.
std::optional<std::string> ReadIfExists(const std::string& path);
std::string Read(const std::string& path);
// A file that the game keeps, in the data folder: nothing when there is none. Without waiting for a FIFO or a
// device, anything but a regular file of up to maxBytes is Unfit, a link that leads round in a loop too.
std::optional<std::string> ReadOwn(const std::string& path, std::size_t maxBytes = kMaxOwnBytes);
// Whatever happens meanwhile, the file is left with its old content or the new. Without the wait for the
// disk, a power cut is the exception: that is for what can be made again. Once the new content is in place,
// nothing more is thrown: a folder that cannot be synced is only logged. A folder in the file's place is set
// aside.
enum class Sync { Wait, Skip };
void Write(const std::string& path, std::string_view content, Sync sync = Sync::Wait);
// Tells of each wait for the disk, with the file or folder waited for, for as long as it lives. For tests;
// one at a time.
class SyncWatch {
public:
    explicit SyncWatch(std::function<void(const std::string& path)> watch);
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;
    ~SyncWatch();
};
// Lands whole, or leaves the file as it was; when even that fails, the error says that the file is torn.
// Without waiting for a FIFO or a device, anything but a regular file is Unfit, a link too: it is not
// followed out of the folder.
void Append(const std::string& path, std::string_view content);
// Cuts off what follows the last `end`, or all when there is none: what a crash left of an append. Anything
// but a regular file is Unfit, a link too.
void CutAfterLast(const std::string& path, char end);
void Remove(const std::string& path);
// Empties the place of a draft: what a stop left there, or whatever else stands there, which a write must
// neither wait for (a pipe), follow (a link) nor fail on (a folder, which is set aside).
void ClearDraft(const std::string& draft);
// Moves what stands at the path, file or folder, to the path with kSetAside after it, in place of what an
// earlier damage left there. Nothing when there is nothing.
constexpr std::string_view kSetAside = ".damaged";
void SetAside(const std::string& path);
// Swaps what stands at the two paths, files or folders, in one step: false, with nothing done, where the
// file system cannot.
bool Exchange(const std::string& path, const std::string& other);
// The content that was set aside beside the path takes the place of what stands there, which goes aside in
// its stead: at once where the file system can swap them. Else the content is written in, and what stood
// there goes aside once it stands (its content `displaced` for a file, since the write replaces it); a kill
// at any step of that leaves the content at the path or aside.
void BringBack(const std::string& path, std::string_view setAside,
               const std::optional<std::string>& displaced);
// The paths of the files directly in the folder that end so, sorted; none when there is no such folder.
std::vector<std::string> List(const std::string& folder, std::string_view ending);

}  // namespace Files
