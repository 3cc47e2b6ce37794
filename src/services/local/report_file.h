#pragma once

#include <string>

#include "engine/assets/json.h"

// A file in the data folder with one JSON report on each line. When it is full it becomes NAME.1, in place
// of the one before.
class ReportFile {
public:
    static constexpr std::size_t kMaxBytes = 5'000'000;

    explicit ReportFile(const std::string& name);

    // A failure is logged and costs only this report, which lands whole or not at all. Something else in the
    // file's place is set aside.
    void Append(const Json& report);

private:
    void AppendLine(const std::string& line);

    std::string path_;
    bool mended_ = false;
};
