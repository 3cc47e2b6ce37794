/*
 * Expands the field list into one setter per field, which stores the value in Data before saving
 * it.
 */
#include "player/saved_fields.h"

#include "player/save_game_data.h"

namespace Vantrel::SaveData {

#define SETTER(Type, Name, ...)                         \
    void SavedFields::Set##Name(const Type& value) {    \
        Data.Name = value;                              \
        SaveGameData::SaveData(eData::Name, Data.Name); \
    }
SAVED_FIELDS(SETTER)
#undef SETTER

}  // namespace Vantrel::SaveData
