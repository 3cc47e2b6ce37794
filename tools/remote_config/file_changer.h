#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::FirebaseService::FileChanger {

// Replaces the six marked regions of a source file. Throws, leaving the file as it was, when it cannot be
// read or written or lacks a marker.
void WriteFile(const std::string& filePath, const std::string& createClass,
               const std::string& createPublicValue, const std::string& createSetDefaultString,
               const std::string& createGetDataString, const std::string& createValidateString,
               const std::string& initDefaultValue);

std::int64_t CountLinesInFile(const std::string& filePath);

// Carries the file's second line over into a copy of another file. That file and its copy have no paths
// yet, so it always throws.
void Main(const std::string& filePath);

}  // namespace Vantrel::FirebaseService::FileChanger
