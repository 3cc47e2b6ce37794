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

void GameDataControl::LoadAllData() {
    ForEachField(GameData::Instance()->Data,
                 [](eData key, auto& field) { SaveGameData::LoadData(key, field); });
}

void GameDataControl::SaveAllData() {
    ForEachField(GameData::Instance()->Data,
                 [](eData key, auto& field) { SaveGameData::SaveData(key, field); });
}

// What damages set aside goes too, or a later damage would bring back what was cleared.
void SaveGameManager::DeleteAllSave() {
    for (const std::string& ending : {std::string(".dat"), ".dat" + std::string(Files::kSetAside)})
        for (const std::string& path : Files::List(Device::DataFolder(), ending)) Files::Remove(path);
}

}  // namespace Vantrel::SaveData
