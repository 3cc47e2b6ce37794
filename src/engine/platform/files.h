#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files. Every failure is thrown as a std::system_error that names the path.
namespace Files {

bool Exists(const std::string& path);
// Nothing when there is no such file.
std::optional<std::string> ReadIfExists(const std::string& path);
std::string Read(const std::string& path);
// Whatever happens meanwhile, the file is left with its old content or the new. Without the wait for the
// disk, a power cut is the exception: that is for what can be made again.
enum class Sync { Wait, Skip };
void Write(const std::string& path, std::string_view content, Sync sync = Sync::Wait);
// Told of each wait for the disk, with the file or folder waited for. For tests.
void WatchSyncs(std::function<void(const std::string& path)> watch);
void Append(const std::string& path, std::string_view content);
void Remove(const std::string& path);
// The paths of the files directly in the folder that end so, sorted; none when there is no such folder.
std::vector<std::string> List(const std::string& folder, std::string_view ending);

}  // namespace Files
