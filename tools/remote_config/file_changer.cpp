/*
 * Rewrites marked regions of a source file and leaves the rest of its lines in place. The text is
 * read into memory, the regions are replaced one after another, and the file is written only after
 * the last one, so a missing marker throws before the disk is touched. The markers themselves are
 * put back, which lets the next run find them.
 */
#include "remote_config/file_changer.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/platform/files.h"

namespace Vantrel::FirebaseService::FileChanger {
namespace {

using Lines = std::vector<std::string>;

// Drops the carriage return of Windows line ends; since JoinLines ends every line with a bare
// newline, a rewritten file has Unix line ends and a newline after its last line.
Lines ReadLines(const std::string& path) {
    Lines lines;
    std::istringstream stream(Files::Read(path));
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string JoinLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// Runs a read or a write, says on standard output how it ended, and passes a failure on.
void Reported(const auto& step) {
    std::exception_ptr failure;
    try {
        step();
    } catch (const std::exception& error) {
        fmt::print("Exception: {}\n", error.what());
        failure = std::current_exception();
    }
    fmt::print("Executing finally block.\n");
    if (failure) std::rethrow_exception(failure);
}

// Both searches start at the top of the text, so an end marker that first occurs before the start
// marker is an error even if another follows.
void ReplaceRegion(std::string& text, const std::string& startMarker, const std::string& endMarker,
                   const std::string& content) {
    const std::size_t start = text.find(startMarker);
    const std::size_t end = text.find(endMarker);
    if (start == text.npos) throw std::runtime_error("the source lacks the marker " + startMarker);
    if (end == text.npos || end < start) throw std::runtime_error(endMarker + " must follow " + startMarker);

    // The old region includes both markers and the padding between them, so repeated runs do not
    // pile up blank lines. Exact repeats of it further down are erased as well, and one new region
    // goes in where the first one stood.
    const std::string old = text.substr(start, end + endMarker.size() - start);
    for (std::size_t at; (at = text.find(old, start)) != text.npos;) text.erase(at, old.size());
    text.insert(start, startMarker + content + "\n \n " + endMarker);
}

}  // namespace

void WriteFile(const std::string& filePath, const std::string& createClass,
               const std::string& createPublicValue, const std::string& createSetDefaultString,
               const std::string& createGetDataString, const std::string& createValidateString,
               const std::string& initDefaultValue) {
    std::string text;
    Reported([&] { text = JoinLines(ReadLines(filePath)); });
    ReplaceRegion(text, "//CreateClassContructorStart", "//CreateClassContructorEnd", createPublicValue);
    ReplaceRegion(text, "//CreateClassStart", "//CreateClassEnd", " \n " + createClass);
    ReplaceRegion(text, "//adddefaultstart", "//adddefaultend", " \n" + createSetDefaultString);
    ReplaceRegion(text, "//getremotedatastart", "//getremotedataend", " \n" + createGetDataString);
    ReplaceRegion(text, "//updateonvalidatestart", "//updateonvalidateend", " \n" + createValidateString);
    ReplaceRegion(text, "//initdefaultstart", "//initdefaultend", " \n" + initDefaultValue);
    Reported([&] { Files::Write(filePath, text); });
}

// A newline at the very end adds no line: "a\nb" and "a\nb\n" both give 2.
std::int64_t CountLinesInFile(const std::string& filePath) {
    return std::ssize(ReadLines(filePath));
}

void Main(const std::string& filePath) {
    const std::string original;
    const std::string copy;

    const Lines source = ReadLines(filePath);
    if (source.size() < 2) throw std::runtime_error("Line does not exist in source.txt");
    Lines lines = ReadLines(original);
    if (lines.size() >= 2) lines[1] = source[1];
    Files::Write(copy, JoinLines(lines));
}

}  // namespace Vantrel::FirebaseService::FileChanger
