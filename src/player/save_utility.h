#pragma once

#include <functional>
#include <string>

#include "engine/assets/json.h"
#include "engine/platform/files.h"
#include "player/data_field.h"

namespace Vantrel::SaveData {

// One key's file: the JSON {"value":...}, with name and content scrambled by the device's identifier.
class SaveFile {
public:
    static const std::string& GetUDID();
    // Scrambling is its own inverse.
    static std::string ToByte(std::string input);
    static std::string ByteToString(std::string data) { return ToByte(std::move(data)); }
    // Each byte's decimal value, joined.
    static std::string ByteString(std::string_view data);
    static std::string PathOf(eData filename);

protected:
    // A failure is logged and leaves the old file whole.
    static void Write(eData filename, const Json& value, Files::Sync sync = Files::Sync::Wait);
    // A missing or damaged file, or what is no file of ours, is replaced by the fallback; a file that cannot
    // be read is left as it is.
    static void Read(eData filename, const Json& fallback, const std::function<void(const Json&)>& take);

private:
    static inline std::string sDeviceUDID;
};

// The file of a key that holds a T.
template <class T>
class SaveUtility : public SaveFile {
public:
    T value{};

    void SaveData(eData filename, const T& vl) {
        value = vl;
        Write(filename, Json::From(value));
    }

    // The variable changes only when the whole file is sound.
    void LoadData(eData filename, T& vl) {
        Read(filename, Json::From(vl), [&](const Json& stored) { vl = value = stored.As<T>(); });
    }
};

}  // namespace Vantrel::SaveData
