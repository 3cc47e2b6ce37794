#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/platform/files.h"
#include "player/data_field.h"

namespace Vantrel::SaveData {

// One key's file: the JSON {"value":...}, with name and content scrambled by the device's identifier.
class SaveFile {
public:
    // What stands at a key's place as a read finds it: a file that the key's record takes, one that it does
    // not or no file of ours, or one that fails to be read at this start. In the order of Read's table.
    enum class Stands { Nothing, Damaged, Unread, Sound };

    // The identifier that the device read from this data folder.
    static const std::string& GetUDID();
    // Scrambling is its own inverse.
    static std::string ToByte(std::string input);
    static std::string ToByte(std::string input, const std::string& id);
    static std::string ByteToString(std::string data) { return ToByte(std::move(data)); }
    // Each byte's decimal value, joined.
    static std::string ByteString(std::string_view data);
    static std::string PathOf(eData filename);
    static std::string PathOf(eData filename, const std::string& id);
    // What failed to be saved, at last; each key is written with its latest value. Nothing, or why the one
    // wanted failed.
    static std::optional<std::string> WriteHeld(eData wanted = eData::None);
    // The identifiers that the saves' names in the data folder were made with.
    static std::vector<std::string> NamedBy();

protected:
    struct Found {
        Stands stands = Stands::Nothing;
        std::string failure;
        // As read, when it could be.
        std::optional<std::string> bytes;
    };
    // Reads and decodes it under the identifier: Sound once `take` has taken the value without a JsonError.
    static Found Look(const std::string& path, const std::string& id,
                      const std::function<void(const Json&)>& take);

    // A failure is logged, leaves the old file whole and is held, to be written again with the next save;
    // then the error says why. What failed before goes first.
    static std::optional<std::string> Write(eData filename, const Json& value,
                                            Files::Sync sync = Files::Sync::Wait);
    // A missing file is replaced by the fallback. A damaged one, or what is no file of ours, is set aside
    // beside the fallback, unless what an earlier damage set aside reads as sound: that comes back, and the
    // damaged one takes its place aside; it comes back for a missing file too. Where the file or what was set
    // aside cannot be read, the key is left as it is for this run, which plays the fallback, or what was set
    // aside if that is sound, and holds every save of it; so does every key while the identifier is
    // unsettled.
    static void Read(eData filename, const Json& fallback, const std::function<void(const Json&)>& take);
};

// The file of a key that holds a T.
template <class T>
class SaveUtility : public SaveFile {
public:
    T value{};

    // Nothing, or why it failed.
    std::optional<std::string> SaveData(eData filename, const T& vl) {
        value = vl;
        return Write(filename, Json::From(value));
    }

    // The variable changes only when the whole file is sound.
    void LoadData(eData filename, T& vl) {
        Read(filename, Json::From(vl), [&](const Json& stored) { vl = value = stored.As<T>(); });
    }

    // How the key's file reads under an identifier, decoded as a load would.
    static Stands Weigh(eData filename, const std::string& id) {
        return Look(PathOf(filename, id), id, [](const Json& stored) { (void)stored.As<T>(); }).stands;
    }
};

}  // namespace Vantrel::SaveData
