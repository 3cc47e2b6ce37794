#include "player/save_utility.h"

#include <system_error>

#include "engine/platform/device.h"
#include "engine/platform/log.h"

namespace Vantrel::SaveData {
namespace {

void LogFailure(eData filename, const std::exception& error) {
    Log::Error("{} : {}", EnumName(filename), error.what());
}

}  // namespace

const std::string& SaveFile::GetUDID() {
    if (sDeviceUDID.empty()) sDeviceUDID = Device::UniqueId();
    if (sDeviceUDID.empty()) throw std::logic_error("saves need the device's identifier");
    return sDeviceUDID;
}

std::string SaveFile::ToByte(std::string input) {
    const std::string& key = GetUDID();
    for (std::size_t i = 0; i < input.size(); ++i) input[i] ^= key[i % key.size()];
    return input;
}

std::string SaveFile::ByteString(std::string_view data) {
    std::string text;
    for (const unsigned char byte : data) text += std::to_string(byte);
    return text;
}

std::string SaveFile::PathOf(eData filename) {
    return Device::DataFolder() + "/" + ByteString(ToByte(EnumName(filename))) + ".dat";
}

void SaveFile::Write(eData filename, const Json& value, Files::Sync sync) {
    try {
        Files::Write(PathOf(filename), ToByte(Json(Json::Members{{"value", value}}).Dump()), sync);
    } catch (const std::system_error& error) {
        LogFailure(filename, error);
    }
}

void SaveFile::Read(eData filename, const Json& fallback, const std::function<void(const Json&)>& take) {
    const auto replace = [&](const std::exception& error) {
        Log::Info("{}", EnumName(filename));
        Write(filename, fallback);
        LogFailure(filename, error);
    };
    try {
        const auto bytes = Files::ReadOwn(PathOf(filename));
        // A first start writes every field, and would wait for the disk each time to keep a mere default.
        if (!bytes) return Write(filename, fallback, Files::Sync::Skip);
        take(Json::Parse(ByteToString(*bytes)).At("value"));
    } catch (const JsonError& error) {
        replace(error);
    } catch (const Files::Unfit& error) {
        replace(error);
    } catch (const std::system_error& error) {
        LogFailure(filename, error);
    }
}

}  // namespace Vantrel::SaveData
