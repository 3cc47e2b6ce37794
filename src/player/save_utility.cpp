#include "player/save_utility.h"

#include <algorithm>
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
// The keys whose files could not be read at this start. What they are given is held, and nothing is written
// over them before the next start reads them again.
Fresh<std::vector<eData>> unread{};

// What stands where a key is saved.
enum class Fault { Missing, Damaged, Unfit, Unread };

Json Decode(const std::string& bytes) {
    return Json::Parse(SaveFile::ByteToString(bytes)).At("value");
}

// What was set aside takes the place of what is there, and that goes aside in its stead: at once where the
// file system can swap them, else a copy of what was set aside, where no folder stands in the way.
void BringBack(const std::string& path, const std::string& earlier,
               const std::optional<std::string>& damaged) {
    const std::string aside = path + std::string(Files::kSetAside);
    if (Files::Exchange(path, aside)) return;
    Files::Write(path, earlier);
    if (damaged) Files::Write(aside, *damaged);
}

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
// disagree. Nothing is moved meanwhile.
int SoundSavesUnder(const std::string& id) {
    int sound = 0;
    for (const eData key : EnumValues<eData>()) {
        if (key == eData::None) continue;
        try {
            const std::optional<std::string> bytes = Files::ReadOwn(SaveFile::PathOf(key, id));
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
        const std::optional<std::string> error =
            std::ranges::count(*unread, save->key)
                ? std::optional(PathOf(save->key) + " could not be read at this start, and is kept as it is")
                : WriteNow(*save);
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
    std::optional<std::string> bytes;
    Fault fault = Fault::Missing;
    std::string failure;
    try {
        bytes = Files::ReadOwn(path);
        if (bytes) return take(Decode(*bytes));
    } catch (const JsonError& error) {
        fault = Fault::Damaged;
        failure = error.what();
    } catch (const Files::Unfit& error) {
        fault = Fault::Unfit;
        failure = error.what();
    } catch (const std::system_error& error) {
        fault = Fault::Unread;
        failure = error.what();
    }

    // Written under another identifier, the file may be another's, and what was set aside ours. What decodes
    // there is kept until it comes back, whatever befalls the file meanwhile.
    const std::string aside = path + std::string(Files::kSetAside);
    std::optional<std::string> earlier;
    try {
        earlier = Files::ReadOwn(aside);
        if (earlier) take(Decode(*earlier));
    } catch (const std::system_error&) {
        // Unread, it may be sound: it stays, and so does what would take its place.
        if (fault != Fault::Missing) fault = Fault::Unread;
        earlier.reset();
    } catch (const std::exception&) {
        earlier.reset();
    }
    if (fault == Fault::Missing) {
        // A first start writes every field, and would wait for the disk each time to keep a mere default.
        if (!earlier) {
            Write(filename, fallback, Files::Sync::Skip);
            return;
        }
        Write(filename, Decode(*earlier));
        LogFailure(filename, path + " is missing; what was set aside before is sound, and is back");
        return;
    }
    Log::Info("{}", EnumName(filename));
    if (fault == Fault::Unread) {
        // What cannot be read may well be sound: it is read again at the next start, and nothing is written
        // over it meanwhile.
        unread->push_back(filename);
        LogFailure(filename, failure + "; it stays as it is until the next start" +
                                 (earlier ? ", and what was set aside before plays meanwhile" : ""));
        return;
    }
    try {
        if (earlier) {
            BringBack(path, *earlier, bytes);
            LogFailure(filename, failure + "; what was set aside before is sound, and is back");
            return;
        }
        Files::SetAside(path);
    } catch (const std::system_error& error) {
        // Then it stays where it is, to be read again at the next start.
        unread->push_back(filename);
        LogFailure(filename, failure + "; " + error.what());
        return;
    }
    Write(filename, fallback);
    LogFailure(filename, failure);
}

}  // namespace Vantrel::SaveData
