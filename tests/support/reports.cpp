/*
 * Reads a file of one JSON value a line when constructed, and answers from that copy, so later
 * reports need a new object. An event line carries "event" and "params", a property line
 * "property" and "value". Lines without the member asked for are passed over.
 */
#include "support/reports.h"

#include <sstream>

#include "engine/platform/device.h"
#include "engine/platform/files.h"

namespace {

bool Has(const Json& line, std::string_view member, std::string_view text) {
    const Json* found = line.Find(member);
    return found && found->AsString() == text;
}

}  // namespace

Reports::Reports(const std::string& file) {
    // A file that does not exist yet counts as no reports.
    std::istringstream text(Files::ReadIfExists(Device::DataFolder() + "/" + file).value_or(""));
    for (std::string line; std::getline(text, line);) lines_.push_back(Json::Parse(line));
}

std::vector<std::string> Reports::EventNames() const {
    std::vector<std::string> names;
    for (const Json& line : lines_) {
        if (const Json* name = line.Find("event")) names.push_back(name->AsString());
    }
    return names;
}

std::vector<Json> Reports::Events(std::string_view name) const {
    std::vector<Json> events;
    for (const Json& line : lines_) {
        if (Has(line, "event", name)) events.push_back(line.At("params"));
    }
    return events;
}

std::vector<std::string> Reports::Values(std::string_view name, std::string_view parameter) const {
    std::vector<std::string> values;
    for (const Json& event : Events(name)) {
        if (const Json* value = event.Find(parameter)) {
            // A string goes in bare, anything else as Dump() writes it. An event without the
            // parameter adds nothing, so the list can be shorter than Events(name).
            values.push_back(value->IsString() ? value->AsString() : value->Dump());
        }
    }
    return values;
}

std::optional<std::string> Reports::Property(std::string_view name) const {
    std::optional<std::string> value;
    for (const Json& line : lines_) {
        // The search goes on to the end, so that a later line replaces an earlier one.
        if (Has(line, "property", name)) value = line.At("value").AsString();
    }
    return value;
}

void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}
