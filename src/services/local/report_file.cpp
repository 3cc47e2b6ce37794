#include "services/local/report_file.h"

#include <filesystem>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

ReportFile::ReportFile(const std::string& name) : path_(Device::DataFolder() + "/" + name) {}

void ReportFile::Append(const Json& report) {
    const std::string line = report.Dump() + '\n';
    try {
        // The last run may have been stopped halfway through a report, and the next would run on from it.
        if (!mended_) Files::CutAfterLast(path_, '\n');
        mended_ = true;
        if (Files::Exists(path_) && std::filesystem::file_size(path_) + line.size() > kMaxBytes) {
            std::filesystem::rename(path_, path_ + ".1");
        }
        Files::Append(path_, line);
    } catch (const std::system_error& error) {
        Log::Error("A report was lost: {}", error.what());
    }
}
