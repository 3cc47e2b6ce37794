#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "bake/error.h"
#include "bake/files.h"

namespace bake {

// A value in a JSON source that knows where it stands, so that whatever is wrong with it is reported with
// its file and key. It must not outlive the document.
class SourceNode {
public:
    SourceNode(const nlohmann::json& value, fs::path file, std::string key = {})
        : value_(&value), file_(std::move(file)), key_(std::move(key)) {}

    bool Has(const std::string& member) const;
    SourceNode operator[](const std::string& member) const;
    std::vector<std::pair<std::string, SourceNode>> Members() const;
    std::vector<SourceNode> Items() const;

    std::string Text() const;
    double Number() const;
    // A member that may be left out for false.
    bool Flag(const std::string& member) const;

    Error Fault(const std::string& message) const { return Error(file_, key_, message); }

private:
    const nlohmann::json* value_;
    fs::path file_;
    std::string key_;
};

}  // namespace bake
