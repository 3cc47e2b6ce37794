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

// As the device makes them.
constexpr std::size_t kIdLength = 32;

Json Decode(const std::string& bytes, const std::string& id) {
    return Json::Parse(SaveFile::ToByte(bytes, id)).At("value");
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
            !Device::Settled() || std::ranges::count(*unread, save->key)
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

SaveFile::Found SaveFile::Look(const std::string& path, const std::string& id,
                               const std::function<void(const Json&)>& take) {
    try {
        const std::optional<std::string> bytes = Files::ReadOwn(path);
        if (!bytes) return {};
        try {
            take(Decode(*bytes, id));
            return {Stands::Sound, "", bytes};
        } catch (const JsonError& error) {
            return {Stands::Damaged, error.what(), bytes};
        }
    } catch (const Files::Unfit& error) {
        return {Stands::Damaged, error.what()};
    } catch (const std::system_error& error) {
        return {Stands::Unread, error.what()};
    }
}

void SaveFile::Read(eData filename, const Json& fallback, const std::function<void(const Json&)>& take) {
    const std::string path = PathOf(filename);
    const Found save = Look(path, GetUDID(), take);
    if (save.stands == Stands::Sound) return;
    // Written under another identifier, the file may be another's, and what was set aside ours. What decodes
    // there is kept until it comes back, whatever befalls the file meanwhile; it plays wherever it is.
    const std::string aside = path + std::string(Files::kSetAside);
    std::optional<Json> earlier;
    const Found keepsake = Look(aside, GetUDID(), [&](const Json& value) {
        take(value);
        earlier = value;
    });
    // Until the identifier is settled, nothing of the player's is written into the folder.
    if (!Device::Settled()) return unread->push_back(filename);

    // What the save and its keepsake lead to. What cannot be read may well be sound, so its key is left as
    // it is until the next start reads it again; else a sound keepsake comes back, and a damage goes aside.
    enum class Then { Default, Restore, BringBack, SetAside, Leave };
    // clang-format off
    static constexpr Then kThen[3][4] = {
        //                    keepsake: Nothing         Damaged         Unread       Sound
        /* save: Nothing */ {Then::Default,  Then::Default,  Then::Leave, Then::Restore},
        /* save: Damaged */ {Then::SetAside, Then::SetAside, Then::Leave, Then::BringBack},
        /* save: Unread  */ {Then::Leave,    Then::Leave,    Then::Leave, Then::Leave},
    };
    // clang-format on
    const Found& unreadable = save.stands == Stands::Unread ? save : keepsake;
    try {
        switch (kThen[static_cast<int>(save.stands)][static_cast<int>(keepsake.stands)]) {
            case Then::Default:
                // A first start writes every field, and would wait for the disk each time to keep a mere
                // default.
                Write(filename, fallback, Files::Sync::Skip);
                return;
            case Then::Restore:
                if (Write(filename, *earlier))
                    return LogFailure(filename,
                                      path +
                                          " is missing; what was set aside before is sound and plays, "
                                          "and is written back with the next save");
                return LogFailure(filename,
                                  path + " is missing; what was set aside before is sound, and is back");
            case Then::BringBack:
                Files::BringBack(path, *keepsake.bytes, save.bytes);
                return LogFailure(filename,
                                  save.failure + "; what was set aside before is sound, and is back");
            case Then::SetAside:
                Files::SetAside(path);
                Write(filename, fallback);
                return LogFailure(filename, save.failure);
            case Then::Leave:
                unread->push_back(filename);
                return LogFailure(filename,
                                  unreadable.failure + "; it stays as it is until the next start" +
                                      (earlier ? ", and what was set aside before plays meanwhile" : ""));
        }
    } catch (const std::system_error& error) {
        // Then it stays where it is, to be read again at the next start.
        unread->push_back(filename);
        LogFailure(filename, save.failure + "; " + error.what());
    }
}

std::vector<std::string> SaveFile::NamedBy() {
    std::vector<std::string> ids;
    std::vector<std::string> names;
    try {
        for (const std::string& path : Files::List(Device::DataFolder(), ".dat")) {
            std::string name = path.substr(path.rfind('/') + 1);
            name.resize(name.size() - 4);
            if (std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) names.push_back(name);
        }
    } catch (const std::system_error&) {
        // Then the names tell nothing.
    }
    // Each byte of a name is a letter of the key's name under a character of the identifier, so a key as long
    // as the identifier spans it whole. Its decimal digits can be cut in more than one way: each cut that
    // gives an identifier of ours is one to try.
    for (const eData key : EnumValues<eData>()) {
        const std::string letters = EnumName(key);
        if (letters.size() < kIdLength) continue;
        for (const std::string& name : names) {
            std::string id(kIdLength, '\0');
            const std::function<void(std::size_t, std::size_t)> cut = [&](std::size_t letter,
                                                                          std::size_t at) {
                if (letter == letters.size()) {
                    if (at == name.size() && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
                    return;
                }
                int value = 0;
                for (std::size_t digits = 1; digits <= 3 && at + digits <= name.size(); ++digits) {
                    value = value * 10 + (name[at + digits - 1] - '0');
                    if (value > 255 || (digits > 1 && name[at] == '0')) break;
                    const char c = static_cast<char>(letters[letter] ^ value);
                    char& slot = id[letter % kIdLength];
                    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) || (slot && slot != c)) continue;
                    const char before = slot;
                    slot = c;
                    cut(letter + 1, at + digits);
                    slot = before;
                }
            };
            cut(0, 0);
        }
    }
    return ids;
}

}  // namespace Vantrel::SaveData
