#pragma once

#include "engine/platform/device.h"
#include "player/save_utility.h"

// The save layer's fronts. They work on the record of the GameData instance, which is their only user.
namespace Vantrel::SaveData {

namespace SaveGameData {

// Starts from the defaults, loads every key and tells GameData.
void LoadAllData();
void OnAllDataLoaded();
void SaveAllData();
// What failed to be saved, such as on a full disk: for the pause and the quit.
void SaveHeldData();
// Back to a new player's files.
void ClearData();
// What tells the device which identifier the saves were made with, to be handed over where the engine is
// set up.
Device::IdWitness IdWitness();

template <class T>
void SaveData(eData filename, const T& value) {
    SaveUtility<T>().SaveData(filename, value);
}

template <class T>
void LoadData(eData filename, T& variable) {
    SaveUtility<T>().LoadData(filename, variable);
}

}  // namespace SaveGameData

// Key by key, in order.
namespace GameDataControl {

void LoadAllData();
void SaveAllData();

}  // namespace GameDataControl

namespace SaveGameManager {

void DeleteAllSave();

}  // namespace SaveGameManager
}  // namespace Vantrel::SaveData
