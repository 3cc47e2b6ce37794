#pragma once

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
