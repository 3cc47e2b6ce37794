#include "player/save_utility.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/process_state.h"

namespace Vantrel::SaveData {
namespace {

// A save that failed, with the latest value of its key. It is written again before anything newer, and
// then at every save, pause and quit until it lands.
struct Held {
    eData key;
    Json value;
    Files::Sync sync;
    bool failed = false;
};

Fresh<std::vector<Held>> held{};

void LogFailure(eData filename, std::string_view error) {
    Log::Error("{} : {}", EnumName(filename), error);
}

std::optional<std::string> WriteNow(const Held& save) {
    try {
        Files::Write(SaveFile::PathOf(save.key),
                     SaveFile::ToByte(Json(Json::Members{{"value", save.value}}).Dump()), save.sync);
        return std::nullopt;
    } catch (const std::system_error& error) {
        return error.what();
    }
}

// How many saves of the data folder read as sound under an identifier: the device asks when its copies
// disagree. Nothing is moved meanwhile, not even a folder in a save's place.
int SoundSavesUnder(const std::string& id) {
    int sound = 0;
    for (const eData key : EnumValues<eData>()) {
        const std::string path = SaveFile::PathOf(key, id);
        std::error_code unreachable;
        if (key == eData::None || !std::filesystem::is_regular_file(path, unreachable)) continue;
        try {
            const std::optional<std::string> bytes = Files::ReadOwn(path);
            if (bytes && Json::Parse(SaveFile::ToByte(*bytes, id)).Find("value")) ++sound;
        } catch (const std::exception&) {
            // Then it is not among them.
        }
    }
    return sound;
}

const Device::IdWitness savesWitness(SoundSavesUnder);

}  // namespace

const std::string& SaveFile::GetUDID() {
    const std::string& id = Device::UniqueId();
    if (id.empty()) throw std::logic_error("saves need the device's identifier");
    return id;
}

std::string SaveFile::ToByte(std::string input) {
    return ToByte(std::move(input), GetUDID());
}

std::string SaveFile::ToByte(std::string input, const std::string& id) {
    for (std::size_t i = 0; i < input.size(); ++i) input[i] ^= id[i % id.size()];
    return input;
}

std::string SaveFile::ByteString(std::string_view data) {
    std::string text;
    for (const unsigned char byte : data) text += std::to_string(byte);
    return text;
}

std::string SaveFile::PathOf(eData filename) {
    return PathOf(filename, GetUDID());
}

std::string SaveFile::PathOf(eData filename, const std::string& id) {
    return Device::DataFolder() + "/" + ByteString(ToByte(EnumName(filename), id)) + ".dat";
}

std::optional<std::string> SaveFile::Write(eData filename, const Json& value, Files::Sync sync) {
    const auto same = std::ranges::find(*held, filename, &Held::key);
    if (same == held->end()) {
        held->push_back({filename, value, sync});
    } else {
        same->value = value;
        if (sync == Files::Sync::Wait) same->sync = sync;
    }
    return WriteHeld(filename);
}

std::optional<std::string> SaveFile::WriteHeld(eData wanted) {
    std::optional<std::string> result;
    for (auto save = held->begin(); save != held->end();) {
        const std::optional<std::string> error = WriteNow(*save);
        if (save->key == wanted) result = error;
        if (!error) {
            if (save->failed) Log::Info("{} is saved at last", EnumName(save->key));
            save = held->erase(save);
            continue;
        }
        // Once is enough: on a full disk every save would say it again.
        if (!save->failed) LogFailure(save->key, *error);
        save->failed = true;
        ++save;
    }
    return result;
}

void SaveFile::Read(eData filename, const Json& fallback, const std::function<void(const Json&)>& take) {
    const std::string path = PathOf(filename);
    const auto decode = [&](const std::string& bytes) { take(Json::Parse(ByteToString(bytes)).At("value")); };
    std::optional<std::string> bytes;
    std::string failure;
    try {
        bytes = Files::ReadOwn(path);
        // A first start writes every field, and would wait for the disk each time to keep a mere default.
        if (!bytes) {
            Write(filename, fallback, Files::Sync::Skip);
            return;
        }
        return decode(*bytes);
    } catch (const JsonError& error) {
        failure = error.what();
    } catch (const Files::Unfit& error) {
        failure = error.what();
        bytes.reset();
    } catch (const std::system_error& error) {
        failure = error.what();
        bytes.reset();
    }
    Log::Info("{}", EnumName(filename));

    // Written under another identifier, the file may be another's, and what was set aside ours.
    const std::string aside = path + std::string(Files::kSetAside);
    std::optional<std::string> earlier;
    if (bytes) {
        try {
            earlier = Files::ReadOwn(aside);
            if (earlier) decode(*earlier);
        } catch (const std::exception&) {
            earlier.reset();
        }
    }
    try {
        if (earlier) {
            Files::Write(path, *earlier);
            Files::Write(aside, *bytes);
            LogFailure(filename, failure + "; what was set aside before is sound, and is back");
            return;
        }
        Files::SetAside(path);
    } catch (const std::system_error& error) {
        // Then it stays where it is, to be read again at the next start.
        LogFailure(filename, failure + "; " + error.what());
        return;
    }
    Write(filename, fallback);
    LogFailure(filename, failure);
}

}  // namespace Vantrel::SaveData
