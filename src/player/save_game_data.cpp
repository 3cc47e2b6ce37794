#include "player/save_game_data.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "player/game_data.h"

namespace Vantrel::SaveData {
namespace {

template <class Visit>
void ForEachField(DataField& record, Visit visit) {
#define VISIT(Type, Name, ...) visit(eData::Name, record.Name);
    SAVED_FIELDS(VISIT)
#undef VISIT
}

}  // namespace

void SaveGameData::LoadAllData() {
    GameData::Instance()->Data = {};
    GameDataControl::LoadAllData();
    OnAllDataLoaded();
}

void SaveGameData::OnAllDataLoaded() {
    GameData::Instance()->OnAllDataLoaded();
}

void SaveGameData::SaveAllData() {
    GameDataControl::SaveAllData();
}

void SaveGameData::SaveHeldData() {
    SaveFile::WriteHeld();
}

void SaveGameData::ClearData() {
    SaveGameManager::DeleteAllSave();
    GameData::Instance()->Data = {};
    SaveAllData();
}

Device::IdWitness SaveGameData::IdWitness() {
    const auto weigh = [](const std::string& id) {
        Device::SavesUnder saves;
        DataField scratch;
        ForEachField(scratch, [&](eData key, auto& field) {
            const SaveFile::Stands stands = SaveUtility<std::decay_t<decltype(field)>>::Weigh(key, id);
            saves.sound += stands == SaveFile::Stands::Sound;
            saves.unread += stands == SaveFile::Stands::Unread;
        });
        return saves;
    };
    return {weigh, SaveFile::NamedBy};
}

void GameDataControl::LoadAllData() {
    ForEachField(GameData::Instance()->Data,
                 [](eData key, auto& field) { SaveGameData::LoadData(key, field); });
}

void GameDataControl::SaveAllData() {
    ForEachField(GameData::Instance()->Data,
                 [](eData key, auto& field) { SaveGameData::SaveData(key, field); });
}

// What damages set aside goes too, or a later damage would bring back what was cleared. Until the identifier
// is settled, nothing of the player's goes.
void SaveGameManager::DeleteAllSave() {
    if (!Device::Settled()) return;
    for (const std::string& ending : {std::string(".dat"), ".dat" + std::string(Files::kSetAside)})
        for (const std::string& path : Files::List(Device::DataFolder(), ending)) Files::Remove(path);
}

}  // namespace Vantrel::SaveData
