#include "services/local/report_file.h"

#include <filesystem>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

ReportFile::ReportFile(const std::string& name) : path_(Device::DataFolder() + "/" + name) {}

void ReportFile::Append(const Json& report) {
    // A start that cannot tell whose the data folder is writes nothing into it, reports included.
    if (!Device::Settled()) return;
    const std::string line = report.Dump() + '\n';
    try {
        try {
            AppendLine(line);
        } catch (const Files::Unfit& error) {
            // A FIFO or a device would hold up the game or swallow every report.
            Log::Error("The reports go to a new file, since something else stood in their place: {}",
                       error.what());
            Files::SetAside(path_);
            AppendLine(line);
        }
    } catch (const std::exception& error) {
        // The file may end in a torn report, on which the next would run on.
        mended_ = false;
        Log::Error("A report was lost: {}", error.what());
    }
}

void ReportFile::AppendLine(const std::string& line) {
    // The last run may have been stopped halfway through a report, and the next would run on from it.
    if (!mended_) Files::CutAfterLast(path_, '\n');
    mended_ = true;
    if (Files::Exists(path_) && std::filesystem::file_size(path_) + line.size() > kMaxBytes) {
        std::filesystem::rename(path_, path_ + ".1");
    }
    Files::Append(path_, line);
}
